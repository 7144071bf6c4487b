// The file a picture value of a skin names. Values are relative to a folder (the skin's
// picture folder, or a folder holding Skins/ for the main window's pictures), may use "\" as
// separator, as skins written on other systems do, and name their folders and files in any
// letter case. A value that leads out of its folder is refused, so that a skin someone hands
// on cannot make the program read files elsewhere on the machine.
#pragma once

#include <QString>

class CaseInsensitivePaths;

namespace SkinPicturePath {
// The path of the picture inside `folder` (ending in "/"), its names matched through `paths`;
// raises AppError naming the key and its value when the value climbs out of the folder ("..")
// or is an absolute path elsewhere.
QString resolve(CaseInsensitivePaths &paths, const QString &folder, const QString &key, const QString &value);
} // namespace SkinPicturePath
