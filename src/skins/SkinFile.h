// Where a skin's file and pictures lie: Skins/<name>.ini and the picture folder Skins/<name>/
// among the user's skins or the shipped ones, the user's first (see ProgramPaths), found
// whatever the letter case of the folder and file names.
#pragma once

#include "base/IniFile.h"

#include <QString>
#include <QStringList>

class CaseInsensitivePaths;

namespace SkinFile {
QString path(const QString &skinName);
IniFile open(const QString &skinName);
// The user's copy of the skin's file, made from the shipped one when there is none yet, for
// writing the skin template into it.
IniFile openForChange(const QString &skinName);
// The skin's picture folders in the data folders given (the user's first), each ending in "/";
// they need not exist. Names are matched through `paths`.
QStringList pictureFolders(const QString &skinName, const QStringList &dataFolders, CaseInsensitivePaths &paths);

// The names of the files Skins/*.ini, the user's and the shipped ones, sorted by name without regard to letter case.
QStringList installedNames();
// The caption a skin has in the skin menu: GENERAL/Name of its file.
QString menuCaption(const QString &skinName);
} // namespace SkinFile
