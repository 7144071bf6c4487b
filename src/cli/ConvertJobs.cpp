#include "cli/ConvertJobs.h"

#include "base/EntryKind.h"
#include "base/Error.h"
#include "base/Reasons.h"
#include "cli/CliTexts.h"
#include "convert/EntryConversion.h"
#include "convert/GifConversion.h"
#include "convert/GifProgress.h"
#include "gif/GifImage.h"

#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

// One entry's surroundings on its worker thread: no dialog, GIF entries through the window's
// engine without a progress display, and every output written noted in the entry's report.
class EntryReporter : public EntryHost, private GifProgress {
public:
    EntryReporter(const CliTexts &texts, QString &lines) : m_texts(texts), m_lines(lines) {}

    void outputWritten(const QString &path, const QImage &picture) override
    {
        m_lines += QStringLiteral("  -> %1 (%2x%3)\n").arg(path).arg(picture.width()).arg(picture.height());
    }

    std::unique_ptr<GifEntry> loadGif(const QString &path) override
    {
        return std::make_unique<GifFileEntry>(path, m_gifState, static_cast<GifProgress &>(*this));
    }

private:
    void gifWritten(const QString &path, const std::shared_ptr<const TGIFImage> &gif) override
    {
        m_lines += m_texts.gifWritten(path, gif->width(), gif->height(), gif->count());
    }

    const CliTexts &m_texts;
    QString &m_lines;
    GifConversionState m_gifState;
};

} // namespace

ConvertJobs::ConvertJobs(QStringList entries, const ConversionSettings &settings, const CliTexts &texts, int jobs,
                         bool keepGoing)
    : m_entries(std::move(entries)), m_settings(settings), m_texts(texts), m_jobs(jobs), m_keepGoing(keepGoing)
{
    OutputNames names(m_entries);
    for (const QString &entry : m_entries) {
        const QString extension = outputExtension(entryKindOf(entry));
        const QString wanted = extension.isEmpty() ? QString() : outputPath(m_settings.outputFolder, entry, extension);
        const ClaimedName claimed = wanted.isEmpty() ? ClaimedName() : names.claim(wanted);
        m_outputs << claimed.path;
        m_renamings << claimed.renaming;
    }
}

EntryReport ConvertJobs::convert(int index) const
{
    EntryReport report;
    EntryReporter host(m_texts, report.lines);
    try {
        const EntryOutcome outcome =
            convertEntry(host, m_entries[index], m_settings, [&](const QString &) { return m_outputs[index]; });
        report.state = EntryReport::State::Converted;
        report.written = !outcome.output.isEmpty();
        report.renaming = report.written ? m_renamings[index] : Renaming::None;
        report.oversized = outcome.oversized;
        report.warnings = outcome.warnings;
    } catch (const AppError &e) {
        report.state = EntryReport::State::Failed;
        report.error = e.message();
    } catch (const std::bad_alloc &) {
        report.state = EntryReport::State::Failed;
        report.error = Reasons::text("ReasonOutOfMemory");
    }
    return report;
}

void ConvertJobs::run(const std::function<void(int index)> &started,
                      const std::function<void(int index, const EntryReport &report)> &reported)
{
    const int count = int(m_entries.size());
    std::mutex mutex;
    std::condition_variable changed;
    int next = 0;         // the next entry to start
    bool stopped = false; // a failure ended the run: no entry starts any more
    std::vector<EntryReport> reports(count);
    std::vector<bool> done(count, false);

    const auto work = [&] {
        std::unique_lock lock(mutex);
        while (!stopped && next < count) {
            const int index = next++;
            changed.notify_all();
            lock.unlock();
            EntryReport report = convert(index);
            lock.lock();
            stopped = stopped || (report.state == EntryReport::State::Failed && !m_keepGoing);
            reports[index] = std::move(report);
            done[index] = true;
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < std::min(m_jobs, count); ++i)
        workers.emplace_back(work);

    int announced = 0; // entries told to `started`
    std::unique_lock lock(mutex);
    for (int index = 0; index < count; ++index) {
        // Until the entry is done, or it is clear that it never starts.
        for (;;) {
            while (announced < next) {
                const int entry = announced++;
                lock.unlock();
                started(entry);
                lock.lock();
            }
            if (done[index] || (stopped && index >= next))
                break;
            changed.wait(lock);
        }
        const EntryReport report = std::move(reports[index]);
        lock.unlock();
        reported(index, report);
        lock.lock();
    }
    lock.unlock();
    for (std::thread &worker : workers)
        worker.join();
}
