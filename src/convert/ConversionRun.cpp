#include "convert/ConversionRun.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "convert/EntryConversion.h"

#include <QDir>

#include <new>

namespace {
bool g_running = false;

struct RunningFlag {
    RunningFlag() { g_running = true; }
    ~RunningFlag() { g_running = false; }
    RunningFlag(const RunningFlag &) = delete;
    RunningFlag &operator=(const RunningFlag &) = delete;
};
} // namespace

ConversionRun::ConversionRun(ConversionHost &host) : m_host(host)
{
}

bool ConversionRun::inProgress()
{
    return g_running;
}

void ConversionRun::run()
{
    if (g_running)
        return;
    RunningFlag running;
    m_names = OutputNames(m_host.workList());
    m_report = RunReport();
    m_skipAll = false;

    m_report.outputFolder = m_host.currentSettings().outputFolder;
    const int maximum = m_host.entryCount();
    m_host.runStarted(maximum);
    int position = 0;
    try {
        while (m_host.entryCount() > 0) {
            ++position;
            m_host.entryStarted(position, maximum);
            // The host processes pending events in entryStarted, where the user may have
            // emptied the list (the Delete key on the work list) or asked the run to stop.
            if (m_host.entryCount() == 0)
                break;
            if (m_host.stopRequested()) {
                m_report.stopped = true;
                break;
            }
            const QString entry = m_host.firstEntry();
            m_names.addSource(entry); // the list may have been refilled meanwhile
            const ConversionSettings settings = m_host.currentSettings();
            m_report.outputFolder = settings.outputFolder;
            const Outcome outcome = convertEntry(entry, settings);
            if (outcome == Outcome::Stopped) {
                m_report.stopped = true;
                break;
            }
            // A cancelled entry was not converted: it stays first in the list, like the failing
            // entry of a stopped run.
            if (outcome == Outcome::Cancelled) {
                m_host.runEnded();
                m_host.runCancelled();
                return;
            }
            if (m_host.entryCount() > 0)
                m_host.removeFirstEntry();
        }
    } catch (...) {
        m_host.runEnded();
        throw;
    }
    m_host.runEnded();
    m_report.renamedToKeepSources = m_names.renamedToKeepSources();
    m_report.renamedToKeepOutputs = m_names.renamedToKeepOutputs();
    m_host.runFinished(m_report);
}

ConversionRun::Outcome ConversionRun::convertEntry(const QString &entry, const ConversionSettings &settings)
{
    EntryOutcome outcome;
    QString failure;
    try {
        outcome = ::convertEntry(m_host, entry, settings,
                                 [this](const QString &wanted) { return m_names.claim(wanted).path; });
    } catch (const RunStopped &) {
        return Outcome::Stopped;
    } catch (const AppError &e) {
        failure = e.message();
    } catch (const std::bad_alloc &) {
        failure = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(entry), Reasons::text("ReasonOutOfMemory"));
    }
    if (!failure.isEmpty())
        return goesOnAfter(failure) ? Outcome::Continue : Outcome::Stopped;
    m_report.written += outcome.output.isEmpty() ? 0 : 1;
    m_report.oversizedOutputs += outcome.oversized ? 1 : 0;
    for (const QString &warning : outcome.warnings)
        m_report.warnings << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(entry), warning);
    return outcome.result == CropResult::Cancel ? Outcome::Cancelled : Outcome::Continue;
}

bool ConversionRun::goesOnAfter(const QString &reason)
{
    m_report.notConverted << reason;
    if (m_skipAll)
        return true;
    switch (m_host.entryFailed(reason)) {
    case FailureChoice::Stop:
        return false;
    case FailureChoice::SkipAll:
        m_skipAll = true;
        break;
    case FailureChoice::Skip:
        break;
    }
    return true;
}
