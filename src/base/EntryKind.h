// What the conversion run does with a work-list entry, from its extension, and the name of
// the file it writes.
#pragma once

#include <QString>

enum class EntryKind { None, Jpeg, Bitmap, OtherStill, Gif, Video };

// From the text after the last "." of the entry, in any letter case: JPEG ("jpg", "jpeg",
// "jpe"), "bmp", the other stills ("png", "webp", "tif", "tiff"), "gif", and the videos "avi",
// "mp4", "mov", "3gp", "mkv", "webm"; anything else, or no ".", is None.
EntryKind entryKindOf(const QString &entry);

// The extension of the file an entry of that kind becomes: "jpg" for a still picture, "gif"
// for a GIF; empty for the kinds the run writes nothing for.
QString outputExtension(EntryKind kind);

// The entry's file name up to and including its last ".", followed by `extension`:
// /photos/IMG.0001.JPG with "jpg" gives IMG.0001.jpg; a name without "." gets "." and the
// extension.
QString outputFileName(const QString &entry, const QString &extension);

// That name inside `folder` (with or without a trailing "/").
QString outputPath(const QString &folder, const QString &entry, const QString &extension);
