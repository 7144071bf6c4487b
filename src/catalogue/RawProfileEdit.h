// The few changes to model.ini that section and key writes cannot make: appending raw bytes,
// and renaming a section or key where it stands. Each reads the whole file and replaces it
// atomically; lines are matched by the same rules the profile reader uses.
#pragma once

#include <QByteArray>
#include <QString>

namespace RawProfileEdit {
// Appends at the very end of an existing file; raises "File not found" when there is none.
void append(const QString &path, const QByteArray &bytes);
// Rewrites the header of the first section named oldName (any case) as "[newName]".
void renameSection(const QString &path, const QString &oldName, const QString &newName);
// Gives that section's key oldKey (any case) the name newKey, keeping its value and place.
void renameKey(const QString &path, const QString &section, const QString &oldKey, const QString &newKey);
} // namespace RawProfileEdit
