#include "base/IniFolder.h"

#include "base/Error.h"
#include "base/IniFile.h"
#include "base/ProgramFolder.h"
#include "base/ProgramPaths.h"

#include <QDir>

#include <algorithm>

namespace IniFolder {

QStringList names(const QString &folder)
{
    // The listing order of the file system means nothing on this platform; sorting by name
    // gives the menu a stable order. Hidden files count; folders are no INI files. A name in
    // the user's folder hides the same name (in any letter case) among the shipped files.
    QStringList result;
    for (const QString &dataFolder : ProgramPaths::dataFolders()) {
        const QStringList earlier = result;
        const QDir listed(ProgramFolder::resolve(dataFolder, folder));
        const QStringList files = listed.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden | QDir::System,
                                                   QDir::Name | QDir::IgnoreCase);
        for (const QString &file : files) {
            if (!earlier.contains(file.chopped(4), Qt::CaseInsensitive))
                result << file.chopped(4);
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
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
