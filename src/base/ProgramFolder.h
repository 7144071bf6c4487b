// The program folder (the executable's folder, ending in "/") and lookups beside it.
#pragma once

#include <QString>

namespace ProgramFolder {
// The folder of the running executable with a trailing "/"; "/" when it runs from the root.
QString path();
// Tests and the command-line companion may point the program at another folder.
void setPathForTesting(const QString &folder);

// base + relative, where every component of relative that does not exist with its exact
// name is matched without regard to letter case; the exact path when nothing matches (see
// CaseInsensitivePaths, which also serves many look-ups in the same folders).
QString resolve(const QString &base, const QString &relative);
} // namespace ProgramFolder
