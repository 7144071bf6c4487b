#include "cli/ConvertCommand.h"

#include "base/Error.h"
#include "base/IniFile.h"
#include "base/ProgramFolder.h"
#include "cli/CliOptions.h"
#include "convert/ConversionHost.h"
#include "convert/ConversionRun.h"
#include "convert/GifConversion.h"
#include "convert/GifProgress.h"
#include "gif/GifImage.h"
#include "lang/MessageTable.h"

#include <QFileInfo>

#include <optional>

namespace {

// The work list is the files of the command line, the settings those of its options;
// progress goes to standard output. GIF entries go through the window's engine, without a
// progress window.
class CliHost : public ConversionHost, private GifProgress {
public:
    CliHost(QStringList entries, const ConversionSettings &settings, QTextStream &out, const MessageTable &messages)
        : m_entries(std::move(entries)), m_settings(settings), m_out(out), m_messages(messages)
    {
    }

    QStringList workList() const override { return m_entries; }
    int entryCount() const override { return int(m_entries.size()); }
    QString firstEntry() const override { return m_entries.first(); }
    void removeFirstEntry() override { m_entries.removeFirst(); }

    void runStarted(int) override {}
    void entryStarted(int, int, const QString &counterText) override
    {
        m_out << counterText << ": " << m_entries.first() << "\n";
        m_out.flush();
        ++m_started;
    }
    void runEnded() override {}
    ConversionSettings currentSettings() const override { return m_settings; }
    void outputWritten(const QString &path, const QImage &picture) override
    {
        m_out << "  -> " << path << " (" << picture.width() << "x" << picture.height() << ")\n";
        m_out.flush();
        ++m_written;
    }
    void showMessage(const QString &text, const QString &) override { m_message = text; }

    std::unique_ptr<GifEntry> loadGif(const QString &path) override
    {
        return std::make_unique<GifFileEntry>(path, m_gifState, m_messages, static_cast<GifProgress &>(*this));
    }

    const QStringList &remaining() const { return m_entries; }
    int started() const { return m_started; }
    int written() const { return m_written; }
    const QString &message() const { return m_message; }

private:
    void gifWritten(const QString &path, const std::shared_ptr<const TGIFImage> &gif) override
    {
        m_out << "  -> " << path << " (" << gif->width() << "x" << gif->height() << ", " << gif->count()
              << " frames)\n";
        m_out.flush();
        ++m_written;
    }

    QStringList m_entries;
    const ConversionSettings m_settings;
    QTextStream &m_out;
    const MessageTable &m_messages;
    GifConversionState m_gifState;
    int m_started = 0;
    int m_written = 0;
    QString m_message;
};

struct Options {
    FittingOptions fitting;
    QStringList files;
};

// Parses the arguments; an error message for a wrong command line.
std::optional<Options> parse(const QStringList &args, QString *error)
{
    Options options;
    ConversionSettings &settings = options.fitting.settings;
    options.files = readArguments(
        args, {QStringLiteral("--no-auto-orient")},
        [&](const QString &name, const QString &value) {
            QString wrong;
            if (options.fitting.read(name, value, &wrong))
                return wrong;
            if (name == QLatin1String("--quality"))
                return readNumber(name, value, 1, 100, settings.quality);
            if (name == QLatin1String("--max-kb"))
                return readNumber(name, value, 1, 1 << 20, settings.maxKb);
            if (name == QLatin1String("--no-auto-orient")) {
                settings.autoOrient = false;
                return QString();
            }
            return QStringLiteral("unknown option %1").arg(name);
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

// The texts of the language the window would use: Language in qvx.ini beside the executable.
MessageTable currentMessages()
{
    const QString folder = ProgramFolder::path();
    const IniFile settings(folder + QStringLiteral("qvx.ini"));
    const QString language =
        settings.readString(QStringLiteral("GENERAL"), QStringLiteral("Language"), QStringLiteral("default"));
    MessageTable messages;
    messages.load(IniFile(ProgramFolder::resolve(folder, QStringLiteral("Lang/") + language + QStringLiteral(".ini"))));
    return messages;
}

} // namespace

int runConvert(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString error;
    std::optional<Options> options = parse(args, &error);
    if (!options)
        return usageError("convert", error, err);
    // Entries are full paths, as in the window's work list.
    QStringList entries;
    for (const QString &file : options->files)
        entries << QFileInfo(file).absoluteFilePath();

    // Like other batch tools, the output folder and its parents are made when missing.
    if (const QString failure = makeOutputFolder(options->fitting.settings.outputFolder); !failure.isEmpty()) {
        err << "quorvex-cli convert: " << failure << "\n";
        return 1;
    }

    const MessageTable messages = currentMessages();
    CliHost host(entries, options->fitting.settings, out, messages);
    try {
        ConversionRun(host, messages).run();
    } catch (const AppError &e) {
        out.flush();
        err << "quorvex-cli convert: " << e.message() << "\n"
            << "Stopped at " << host.remaining().first() << "; " << host.remaining().size() << " of " << entries.size()
            << " entries not converted, " << host.written() << " files written.\n";
        return 1;
    }
    // The closing message is one line here, with the renamed outputs when there are any.
    out << QString(host.message()).replace(QLatin1Char('\n'), QLatin1Char(' ')) << " " << entries.size() << " entries, "
        << host.written() << " files written, " << (entries.size() - host.written()) << " left out.\n";
    return 0;
}
