// Folders of INI files that the settings menu lists (Lang/, Skins/, the user's and the shipped
// ones together): the files' names and the captions the files give themselves.
#pragma once

#include <QString>
#include <QStringList>

namespace IniFolder {
// The names of the files <folder>/*.ini in the data folders (the file name without ".ini"),
// the folder found whatever its letter case, a shipped name left out when the user has it in any
// letter case, sorted by name without regard to letter case; empty without the folders.
QStringList names(const QString &folder);
// GENERAL/Name of the file at `path`: "Неизвестный" without it, or when the file cannot be
// read (choosing it then reports why).
QString menuCaption(const QString &path);
} // namespace IniFolder
