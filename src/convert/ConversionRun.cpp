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
    m_oversized = 0;
    m_warnings.clear();

    const int maximum = m_host.entryCount();
    m_host.runStarted(maximum);
    int position = 0;
    try {
        while (m_host.entryCount() > 0) {
            ++position;
            m_host.entryStarted(position, maximum);
            // The host processes pending events in entryStarted, where the user may have
            // emptied the list (the Delete key on the work list); then there is nothing left.
            if (m_host.entryCount() == 0)
                break;
            const QString entry = m_host.firstEntry();
            m_names.addSource(entry); // the list may have been refilled meanwhile
            const Outcome outcome = convertEntry(entry, m_host.currentSettings());
            if (m_host.entryCount() > 0)
                m_host.removeFirstEntry();
            if (outcome == Outcome::Cancelled) {
                m_host.runEnded();
                m_host.runCancelled();
                return;
            }
        }
    } catch (const std::bad_alloc &) {
        m_host.runEnded();
        throw AppError(Reasons::text("ReasonOutOfMemory"));
    } catch (...) {
        m_host.runEnded();
        throw;
    }
    m_host.runEnded();
    m_host.runFinished(m_names.renamed(), m_oversized, m_warnings);
}

ConversionRun::Outcome ConversionRun::convertEntry(const QString &entry, const ConversionSettings &settings)
{
    const EntryOutcome outcome =
        ::convertEntry(m_host, entry, settings, [this](const QString &wanted) { return m_names.claim(wanted); });
    m_oversized += outcome.oversized ? 1 : 0;
    for (const QString &warning : outcome.warnings)
        m_warnings << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(entry), warning);
    return outcome.result == CropResult::Cancel ? Outcome::Cancelled : Outcome::Continue;
}
