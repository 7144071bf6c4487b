#include "cli/ConvertCommand.h"

#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "cli/ConvertJobs.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <optional>

#include <unistd.h>

namespace {

struct Options {
    FittingOptions fitting;
    ReportOptions report;
    int jobs = QThread::idealThreadCount();
    bool keepGoing = false;
    QStringList files;
};

// Parses the arguments; an error message for a wrong command line.
std::optional<Options> parse(const QStringList &args, QString *error)
{
    Options options;
    ConversionSettings &settings = options.fitting.settings;
    options.files = readArguments(
        args,
        QStringList{QStringLiteral("--no-auto-orient"), QStringLiteral("--keep-going")} + FittingOptions::flags() +
            ReportOptions::flags(),
        [&](const QString &name, const QString &value) {
            QString wrong;
            if (options.fitting.read(name, value, &wrong) || options.report.read(name, value))
                return wrong;
            if (name == QLatin1String("--quality"))
                return readNumber(name, value, 1, 100, settings.quality);
            if (name == QLatin1String("--max-kb"))
                return readNumber(name, value, 1, 1 << 20, settings.maxKb);
            if (name == QLatin1String("--jobs"))
                return readNumber(name, value, 1, 256, options.jobs);
            if (name == QLatin1String("--no-auto-orient"))
                settings.autoOrient = false;
            else if (name == QLatin1String("--keep-going"))
                options.keepGoing = true;
            else
                return QStringLiteral("unknown option %1").arg(name);
            return QString();
        },
        error);
    if (error->isEmpty())
        *error = options.fitting.missing();
    if (error->isEmpty() && options.files.isEmpty())
        *error = QStringLiteral("no files to convert");
    if (!error->isEmpty())
        return std::nullopt;
    return options;
}

// On a terminal, the entry begun last shows on a line of its own below the report, rewritten in
// place, so that a long entry holding back the report still shows the run going on.
class ProgressLine {
public:
    ProgressLine(QTextStream &out, bool enabled) : m_out(out), m_enabled(enabled) {}

    void show(const QString &text)
    {
        m_text = text;
        draw();
    }
    // Off the screen while report lines are printed.
    void hide()
    {
        if (m_drawn)
            m_out << "\r\033[K";
        m_drawn = false;
    }
    void draw()
    {
        if (!m_enabled || m_text.isEmpty())
            return;
        hide();
        m_out << m_text;
        m_out.flush();
        m_drawn = true;
    }

private:
    QTextStream &m_out;
    const bool m_enabled;
    QString m_text;
    bool m_drawn = false;
};

} // namespace

int runConvert(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString error;
    const std::optional<Options> options = parse(args, &error);
    if (!options)
        return usageError("convert", error, err);
    const std::optional<CliTexts> texts = CliTexts::load(options->report.language, &error);
    if (!texts)
        return usageError("convert", error, err);
    const MessageTable &messages = texts->messages();
    // Entries are full paths, as in the window's work list.
    QStringList entries;
    for (const QString &file : options->files)
        entries << QFileInfo(file).absoluteFilePath();
    const auto count = [](qsizetype number) { return QString::number(number); };
    const qsizetype total = entries.size();

    // Like other batch tools, the output folder and its parents are made when missing.
    if (const QString failure = makeOutputFolder(options->fitting.settings.outputFolder); !failure.isEmpty()) {
        err << "quorvex-cli convert: " << failure << "\n";
        return 1;
    }

    ProgressLine progress(out, !options->report.quiet && ::isatty(STDOUT_FILENO));
    int written = 0, keptSources = 0, keptOutputs = 0, oversized = 0, failed = 0, warned = 0;
    QString stoppedAt; // the first failing entry, when a failure stops the run
    QStringList notConverted;
    ConvertJobs jobs(entries, options->fitting.settings, *texts, options->jobs, options->keepGoing);
    jobs.run(
        [&](int index) {
            progress.show(messages.pictureCounter(index + 1, int(total)) + QStringLiteral(": ") +
                          QFileInfo(entries[index]).fileName());
        },
        [&](int index, const EntryReport &report) {
            const QString &entry = entries[index];
            if (report.state == EntryReport::State::NotStarted) {
                notConverted << entry;
                return;
            }
            progress.hide();
            if (!options->report.quiet)
                out << messages.pictureCounter(index + 1, int(total)) << ": " << entry << "\n" << report.lines;
            written += report.written ? 1 : 0;
            keptSources += report.renaming == Renaming::KeepsSource ? 1 : 0;
            keptOutputs += report.renaming == Renaming::KeepsEarlierOutput ? 1 : 0;
            oversized += report.oversized ? 1 : 0;
            warned += int(report.warnings.size());
            if (!options->report.quiet && !report.warnings.isEmpty()) {
                out.flush();
                for (const QString &warning : report.warnings)
                    err << "quorvex-cli convert: " << QDir::toNativeSeparators(entry) << ": " << warning << "\n";
                err.flush();
            }
            if (report.state == EntryReport::State::Failed) {
                ++failed;
                out.flush();
                err << "quorvex-cli convert: " << report.error << "\n";
                if (options->keepGoing) {
                    err << texts->text("Skipped").arg(entry) << "\n";
                } else {
                    stoppedAt = stoppedAt.isEmpty() ? entry : stoppedAt;
                    notConverted << entry;
                }
                err.flush();
            }
            progress.draw();
        });
    progress.hide();
    out.flush();

    if (!stoppedAt.isEmpty()) {
        err << texts->text("Stopped").arg(stoppedAt, count(notConverted.size()), count(total), count(written)) << "\n";
        for (const QString &entry : std::as_const(notConverted))
            err << texts->text("NotConverted").arg(entry) << "\n";
        return 1;
    }
    // The closing message is one line here, with the renamed and oversized outputs when there
    // are any.
    if (!options->report.quiet) {
        out << messages.finishedMessage({keptSources, keptOutputs, oversized, warned})
                   .replace(QLatin1Char('\n'), QLatin1Char(' '))
            << ' ' << texts->text("Summary").arg(count(total), count(written), count(total - written - failed));
        if (failed > 0)
            out << ' ' << texts->text("Failed").arg(failed);
        out << "\n";
    }
    return failed > 0 ? 1 : 0;
}
