#include "cli/CliOptions.h"

#include "cli/Commands.h"

#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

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

} // namespace

QStringList readArguments(const QStringList &args, const QStringList &flags,
                          const std::function<QString(const QString &name, const QString &value)> &option,
                          QString *error)
{
    QStringList files;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (optionsEnded || !arg.startsWith(QLatin1String("--"))) {
            files << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString value;
        if (!flags.contains(arg)) {
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("%1 needs a value").arg(arg);
                return {};
            }
            value = args[++i];
        }
        *error = option(arg, value);
        if (!error->isEmpty())
            return {};
    }
    return files;
}

bool FittingOptions::read(const QString &name, const QString &value, QString *error)
{
    if (name == QLatin1String("--size")) {
        static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})[xX](\\d{1,4})$"));
        const QRegularExpressionMatch match = pattern.match(value);
        const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (w < 1 || w > kMaxTargetSide || h < 1 || h > kMaxTargetSide)
            *error = QStringLiteral("--size wants WxH, each side 1..%1, not \"%2\"").arg(kMaxTargetSide).arg(value);
        else
            settings.target = QSize(w, h);
        sizeGiven = true;
    } else if (name == QLatin1String("--fit")) {
        if (const auto fit = parseFit(value))
            settings.fitMode = *fit;
        else
            *error = QStringLiteral("--fit wants stretch, fit or crop, not \"%1\"").arg(value);
    } else if (name == QLatin1String("--anchor")) {
        if (const auto anchor = parseAnchor(value))
            settings.anchor = *anchor;
        else
            *error = QStringLiteral("--anchor wants top-left, top-right, bottom-left, bottom-right or centre, "
                                    "not \"%1\"")
                         .arg(value);
    } else if (name == QLatin1String("--out")) {
        settings.outputFolder = value;
        outGiven = true;
    } else if (name == kClassicOption) {
        settings.pipeline = Pipeline::Classic;
    } else {
        return false;
    }
    return true;
}

QStringList FittingOptions::flags()
{
    return {kClassicOption};
}

QString FittingOptions::missing() const
{
    if (!sizeGiven)
        return QStringLiteral("--size is required");
    if (!outGiven)
        return QStringLiteral("--out is required");
    return {};
}

QStringList ReportOptions::flags()
{
    return {QStringLiteral("--quiet")};
}

bool ReportOptions::read(const QString &name, const QString &value)
{
    if (name == QLatin1String("--language"))
        language = value;
    else if (name == QLatin1String("--quiet"))
        quiet = true;
    else
        return false;
    return true;
}

QString readNumber(const QString &name, const QString &value, int min, int max, int &field)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < min || number > max)
        return QStringLiteral("%1 wants %2..%3, not \"%4\"").arg(name).arg(min).arg(max).arg(value);
    field = number;
    return {};
}

QString makeOutputFolder(const QString &folder)
{
    std::error_code failure;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), failure);
    if (!failure)
        return {};
    return QStringLiteral("Cannot create folder %1: %2").arg(folder, QString::fromLocal8Bit(failure.message()));
}

int usageError(const char *command, const QString &error, QTextStream &err)
{
    err << "quorvex-cli " << command << ": " << error << "\n"
        << "Usage: quorvex-cli " << command << ' ' << findCliCommand(QLatin1String(command))->synopsis << "\n";
    return 2;
}
