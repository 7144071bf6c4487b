#include "skins/SkinFile.h"

#include "base/CaseInsensitivePaths.h"
#include "base/IniFolder.h"
#include "base/ProgramPaths.h"

namespace {
const QString kFolder = QStringLiteral("Skins");

QString relativePath(const QString &skinName)
{
    return kFolder + QLatin1Char('/') + skinName + QStringLiteral(".ini");
}
} // namespace

namespace SkinFile {

QString path(const QString &skinName)
{
    return ProgramPaths::dataFile(relativePath(skinName));
}

IniFile open(const QString &skinName)
{
    return IniFile(path(skinName));
}

IniFile openForChange(const QString &skinName)
{
    return IniFile(ProgramPaths::userDataFile(relativePath(skinName)));
}

QStringList pictureFolders(const QString &skinName, const QStringList &dataFolders, CaseInsensitivePaths &paths)
{
    QStringList folders;
    for (const QString &dataFolder : dataFolders)
        folders << paths.resolve(dataFolder, kFolder + QLatin1Char('/') + skinName) + QLatin1Char('/');
    return folders;
}

QStringList installedNames()
{
    return IniFolder::names(kFolder);
}

QString menuCaption(const QString &skinName)
{
    return IniFolder::menuCaption(path(skinName));
}

} // namespace SkinFile
