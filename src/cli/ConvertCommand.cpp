#include "cli/ConvertCommand.h"

#include "base/Error.h"
#include "base/IniFile.h"
#include "base/ProgramFolder.h"
#include "convert/ConversionHost.h"
#include "convert/ConversionRun.h"
#include "convert/GifConversion.h"
#include "convert/GifProgress.h"
#include "gif/GifImage.h"
#include "lang/MessageTable.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <optional>
#include <system_error>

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
    ConversionSettings settings;
    QStringList files;
};

std::optional<FitMode> parseFit(const QString &text)
{
    if (text == QLatin1String("stretch"))
        return FitMode::Stretch;
    if (text == QLatin1String("fit"))
        return FitMode::Fit;
    if (text == QLatin1String("crop"))
        return FitMode::Crop;
    return std::nullopt;
}

std::optional<CropAnchor> parseAnchor(const QString &text)
{
    if (text == QLatin1String("top-left"))
        return CropAnchor::TopLeft;
    if (text == QLatin1String("top-right"))
        return CropAnchor::TopRight;
    if (text == QLatin1String("bottom-left"))
        return CropAnchor::BottomLeft;
    if (text == QLatin1String("bottom-right"))
        return CropAnchor::BottomRight;
    if (text == QLatin1String("centre") || text == QLatin1String("center"))
        return CropAnchor::Centre;
    return std::nullopt;
}

// Parses the arguments; an error message for a wrong command line.
std::optional<Options> parse(const QStringList &args, QString *error)
{
    Options options;
    bool haveSize = false;
    bool haveOut = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (optionsEnded || !arg.startsWith(QLatin1String("--"))) {
            options.files << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            *error = QStringLiteral("%1 needs a value").arg(arg);
            return std::nullopt;
        }
        const QString value = args[++i];
        if (arg == QLatin1String("--size")) {
            static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})[xX](\\d{1,4})$"));
            const QRegularExpressionMatch match = pattern.match(value);
            const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
            const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
            if (w < 1 || w > 1024 || h < 1 || h > 1024) {
                *error = QStringLiteral("--size wants WxH, each side 1..1024, not \"%1\"").arg(value);
                return std::nullopt;
            }
            options.settings.target = QSize(w, h);
            haveSize = true;
        } else if (arg == QLatin1String("--fit")) {
            const auto fit = parseFit(value);
            if (!fit) {
                *error = QStringLiteral("--fit wants stretch, fit or crop, not \"%1\"").arg(value);
                return std::nullopt;
            }
            options.settings.fitMode = *fit;
        } else if (arg == QLatin1String("--anchor")) {
            const auto anchor = parseAnchor(value);
            if (!anchor) {
                *error = QStringLiteral("--anchor wants top-left, top-right, bottom-left, bottom-right or centre, "
                                        "not \"%1\"")
                             .arg(value);
                return std::nullopt;
            }
            options.settings.anchor = *anchor;
        } else if (arg == QLatin1String("--quality")) {
            bool ok = false;
            const int quality = value.toInt(&ok);
            if (!ok || quality < 1 || quality > 100) {
                *error = QStringLiteral("--quality wants 1..100, not \"%1\"").arg(value);
                return std::nullopt;
            }
            options.settings.quality = quality;
        } else if (arg == QLatin1String("--out")) {
            options.settings.outputFolder = value;
            haveOut = true;
        } else {
            *error = QStringLiteral("unknown option %1").arg(arg);
            return std::nullopt;
        }
    }
    if (!haveSize)
        *error = QStringLiteral("--size is required");
    else if (!haveOut)
        *error = QStringLiteral("--out is required");
    else if (options.files.isEmpty())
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
    if (!options) {
        err << "quorvex-cli convert: " << error << "\n"
            << "Usage: quorvex-cli convert --size WxH [--fit stretch|fit|crop] "
               "[--anchor top-left|top-right|bottom-left|bottom-right|centre] [--quality 1-100] --out DIR FILE...\n";
        return 2;
    }
    // Entries are full paths, as in the window's work list.
    QStringList entries;
    for (const QString &file : options->files)
        entries << QFileInfo(file).absoluteFilePath();

    // Like other batch tools, the output folder and its parents are made when missing.
    std::error_code folderError;
    std::filesystem::create_directories(QFile::encodeName(options->settings.outputFolder).toStdString(), folderError);
    if (folderError) {
        err << "quorvex-cli convert: Cannot create folder " << options->settings.outputFolder << ": "
            << QString::fromLocal8Bit(folderError.message()) << "\n";
        return 1;
    }

    const MessageTable messages = currentMessages();
    CliHost host(entries, options->settings, out, messages);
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
