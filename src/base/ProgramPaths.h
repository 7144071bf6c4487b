// Where the program's files live; nothing else builds a path to them.
//
// A program that runs from a folder of its own which it may write to (a build folder, a
// portable copy) keeps everything beside the executable: the files it ships with, qvx.ini,
// the user's model.ini, Lang/ and Skins/. An installed program (the executable in bin/ beside
// share/quorvex/), or one in a folder it may not write to, reads what it ships with from
// share/quorvex/ (or its own folder) and keeps the user's files in the user's folders:
// qvx.ini and the changed catalogue model.ini in $XDG_CONFIG_HOME/quorvex/ (~/.config/quorvex/),
// the user's own language and skin files in $XDG_DATA_HOME/quorvex/Lang/ and Skins/
// (~/.local/share/quorvex/). The shipped files are then never written: the first change of
// one writes the user's copy, which is read from then on.
#pragma once

#include <QString>
#include <QStringList>

namespace ProgramPaths {

// Whether the user's files live beside the executable.
bool besideProgram();

// Folders, each ending in "/": what ships with the program; the user's qvx.ini and model.ini;
// the user's Lang/ and Skins/. All three are the program folder when besideProgram().
QString shippedFolder();
QString configFolder();
QString userDataFolder();

// Its folder is made when missing.
QString settingsFile();
// The catalogue as shipped, and the user's copy, which every change writes.
QString shippedCatalogue();
QString userCatalogue();
// The manual's first page in the language of `languageCode` ("ru", "en"), or in English when
// there is none in that language.
QString helpPage(const QString &languageCode);

// The folders that hold Lang/ and Skins/: the user's, then the shipped one (one folder when
// they are the same).
QStringList dataFolders();
// The file `relative` ("Lang/English.ini") in the first data folder that has it, found
// whatever the letter case of its folder and file names; the user's when none has it.
QString dataFile(const QString &relative);
// The user's copy of the data file `relative`, where a change of it goes: made from the file
// dataFile() finds when the user has none yet, else in a folder made for it. Raises AppError
// "Unable to write to <path>" when the copy cannot be made.
QString userDataFile(const QString &relative);

// Copies `from` to `to` (making `to`'s folders) unless `to` exists or `from` does not: the
// user's copy of a shipped file before its first change. Raises AppError "Unable to write to
// <to>" when the copy cannot be made.
void copyBeforeFirstChange(const QString &from, const QString &to);

} // namespace ProgramPaths
