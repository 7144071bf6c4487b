// Where a language's file lies and how it is opened: Lang/<name>.ini beside the
// executable, found whatever the letter case of the folder and file names, in UTF-8 or in
// code page 1251.
#pragma once

#include "base/IniFile.h"

#include <QString>
#include <QStringList>

namespace LanguageFile {
QString path(const QString &languageName);
IniFile open(const QString &languageName);

// The names of the files Lang/*.ini (the file name without ".ini"), sorted by name without
// regard to letter case; empty without the folder.
QStringList installedNames();
// The caption a language has in the language menu: GENERAL/Name of its file.
QString menuCaption(const QString &languageName);
} // namespace LanguageFile
