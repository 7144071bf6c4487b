// Where a language's file lies and how it is opened: Lang/<name>.ini among the user's
// language files or the shipped ones, the user's first (see ProgramPaths), found whatever the
// letter case of the folder and file names, in UTF-8 or in code page 1251.
#pragma once

#include "base/IniFile.h"

#include <QString>
#include <QStringList>

namespace LanguageFile {
QString path(const QString &languageName);
IniFile open(const QString &languageName);
// The user's copy of the language's file, made from the shipped one when there is none yet,
// for writing the language template into it.
IniFile openForChange(const QString &languageName);

// The names of the files Lang/*.ini, the user's and the shipped ones (the file name without
// ".ini"), sorted by name without regard to letter case; empty without the folders.
QStringList installedNames();
// The caption a language has in the language menu: GENERAL/Name of its file.
QString menuCaption(const QString &languageName);
} // namespace LanguageFile
