#include "cli/CliTexts.h"

#include "base/Error.h"
#include "base/IniFile.h"
#include "base/ProgramPaths.h"

#include <QFileInfo>

#include <utility>
#include <vector>

namespace {

// The built-in texts of the report, beside the built-in message table.
const std::vector<std::pair<const char *, const char *>> kRussianTexts = {
    {"Summary", "Записей: %1, записано файлов: %2, пропущено: %3."},
    {"Failed", "С ошибкой: %1."},
    {"Skipped", "Пропущено из-за ошибки: %1"},
    {"Stopped", "Остановлено на %1; не сконвертировано записей: %2 из %3, записано файлов: %4."},
    {"NotConverted", "Не сконвертировано: %1"},
    {"GifFrames", "кадров: %1"},
    {"VideoSummary", "Видео: %1, записано GIF: %2, с ошибкой: %3."},
};

bool builtIn(const QString &language)
{
    return language.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0 ||
           language.compare(QLatin1String("Russian"), Qt::CaseInsensitive) == 0;
}

QString languageFile(const QString &language)
{
    if (language.contains(QLatin1Char('/')) || language.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        return language;
    return ProgramPaths::dataFile(QStringLiteral("Lang/") + language + QStringLiteral(".ini"));
}

} // namespace

std::optional<CliTexts> CliTexts::load(const QString &language, QString *error)
{
    CliTexts texts;
    QString path;
    if (language.isEmpty()) {
        path = languageFile(QStringLiteral("English"));
        if (!QFileInfo(path).isFile())
            path.clear();
    } else if (!builtIn(language)) {
        path = languageFile(language);
        if (!QFileInfo(path).isFile()) {
            *error = QStringLiteral("--language: no language file %1").arg(path);
            return std::nullopt;
        }
    }
    try {
        // No path reads as a file without keys: every text its built-in default.
        const IniFile file(path);
        texts.m_messages.load(file);
        texts.m_messages.useForReasons();
        for (const auto &[key, russian] : kRussianTexts)
            texts.m_texts.insert(QString::fromLatin1(key),
                                 file.readString(section(), QString::fromLatin1(key), QString::fromUtf8(russian)));
    } catch (const AppError &e) {
        *error = QStringLiteral("--language: %1").arg(e.message());
        return std::nullopt;
    }
    return texts;
}

void CliTexts::saveTemplate(IniFile &file)
{
    QList<std::pair<QString, QString>> entries;
    for (const auto &[key, russian] : kRussianTexts)
        entries.append({QString::fromLatin1(key), QString::fromUtf8(russian)});
    file.writeStrings(section(), entries);
}

QString CliTexts::gifWritten(const QString &path, int width, int height, int frames) const
{
    return QStringLiteral("  -> %1 (%2x%3, %4)\n")
        .arg(path, QString::number(width), QString::number(height), text("GifFrames").arg(frames));
}
