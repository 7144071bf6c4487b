#include "base/IniFolder.h"

#include "base/Error.h"
#include "base/IniFile.h"
#include "base/ProgramFolder.h"

#include <QDir>

namespace IniFolder {

QStringList names(const QString &folder)
{
    // The listing order of the file system means nothing on this platform; sorting by name
    // gives the menu a stable order. Hidden files count; folders are no INI files.
    const QDir listed(ProgramFolder::resolve(ProgramFolder::path(), folder));
    const QStringList files = listed.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden | QDir::System,
                                               QDir::Name | QDir::IgnoreCase);
    QStringList result;
    for (const QString &file : files)
        result << file.chopped(4);
    return result;
}

QString menuCaption(const QString &path)
{
    const QString unknown = QStringLiteral("Неизвестный");
    try {
        return IniFile(path).readString(QStringLiteral("GENERAL"), QStringLiteral("Name"), unknown);
    } catch (const AppError &) {
        return unknown;
    }
}

} // namespace IniFolder
