// Where a skin's file and pictures lie: Skins/<name>.ini beside the executable and the
// picture folder Skins/<name>/, found whatever the letter case of the folder and file names.
#pragma once

#include "base/IniFile.h"

#include <QString>
#include <QStringList>

namespace SkinFile {
QString path(const QString &skinName);
IniFile open(const QString &skinName);
// The skin's picture folder, ending in "/"; it need not exist.
QString pictureFolder(const QString &skinName);

// The names of the files Skins/*.ini, sorted by name without regard to letter case.
QStringList installedNames();
// The caption a skin has in the skin menu: GENERAL/Name of its file.
QString menuCaption(const QString &skinName);
} // namespace SkinFile
