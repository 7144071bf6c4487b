// Where a language's file lies and how it is opened: Lang/<name>.ini beside the
// executable, found whatever the letter case of the folder and file names, in UTF-8 or in
// code page 1251.
#pragma once

#include "base/IniFile.h"

#include <QString>

namespace LanguageFile {
QString path(const QString &languageName);
IniFile open(const QString &languageName);
} // namespace LanguageFile
