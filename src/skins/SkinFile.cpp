#include "skins/SkinFile.h"

#include "base/IniFolder.h"
#include "base/ProgramFolder.h"

namespace {
const QString kFolder = QStringLiteral("Skins");
} // namespace

namespace SkinFile {

QString path(const QString &skinName)
{
    return ProgramFolder::resolve(ProgramFolder::path(),
                                  kFolder + QLatin1Char('/') + skinName + QStringLiteral(".ini"));
}

IniFile open(const QString &skinName)
{
    return IniFile(path(skinName));
}

QString pictureFolder(const QString &skinName)
{
    return ProgramFolder::resolve(ProgramFolder::path(), kFolder + QLatin1Char('/') + skinName) + QLatin1Char('/');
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
