#include "lang/LanguageFile.h"

#include "base/Error.h"
#include "base/ProgramFolder.h"

#include <QDir>

namespace LanguageFile {

QString path(const QString &languageName)
{
    return ProgramFolder::resolve(ProgramFolder::path(),
                                  QStringLiteral("Lang/") + languageName + QStringLiteral(".ini"));
}

IniFile open(const QString &languageName)
{
    return IniFile(path(languageName));
}

QStringList installedNames()
{
    // The listing order of the file system means nothing on this platform; sorting by name
    // gives the menu a stable order. Hidden files count; folders are no language files.
    const QDir folder(ProgramFolder::resolve(ProgramFolder::path(), QStringLiteral("Lang")));
    const QStringList files = folder.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden | QDir::System,
                                               QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString &file : files)
        names << file.chopped(4);
    return names;
}

// A file that cannot be read is listed under the default caption; choosing it reports why.
QString menuCaption(const QString &languageName)
{
    const QString unknown = QStringLiteral("Неизвестный");
    try {
        return open(languageName).readString(QStringLiteral("GENERAL"), QStringLiteral("Name"), unknown);
    } catch (const AppError &) {
        return unknown;
    }
}

} // namespace LanguageFile
