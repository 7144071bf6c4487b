// Loads a picture file by its extension, as the program's picture loader does: .png, .ico,
// .webp, .tif and .tiff through Qt's readers, .bmp through our bitmap reader, .jpg, .jpeg and
// .jpe through our JPEG codec, .heic, .heif and .avif through libheif, and any format that
// another part of the program registers (.gif, by the GIF codec). Anything else raises "Unknown picture file
// extension (.<ext>)". Transparent parts come out white.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace PictureLoader {

// How a picture is wanted: as stored, or upright as its file says it should be shown (the EXIF
// orientation of a JPEG or WebP photograph, a PNG's eXIf, a TIFF's Orientation tag, a HEIF
// picture's rotation and mirror).
enum class Orientation { AsStored, Upright };

// Reads one file into a picture of that format's own pixels (any QImage format). A reader that
// can turn the picture itself (a HEIF picture carries its turns) is told the orientation
// wanted; for the others the loader turns what they read. What it noticed that did not stop it
// goes into `warnings`, a line each, without the file's name.
using Reader = QImage (*)(const QString &path, Orientation orientation, QStringList &warnings);

// Routes files with this extension (without the dot, any letter case) to `reader`; a later
// registration replaces an earlier one. The GIF conversion registers "gif" here. `turnsItself`:
// the reader applies the file's orientation itself.
void registerReader(const QString &extension, Reader reader, bool turnsItself = false);
bool hasReader(const QString &extension);

// The text after the last "." of the file name, without the dot; empty when there is none.
QString extensionOf(const QString &path);

// A picture in Format_RGB32 and the warnings of its reader.
struct Loaded {
    QImage picture;
    QStringList warnings;
};

// Raises "<path>: <reason>" where the file cannot be read ("damaged or not a BMP picture", the
// JPEG codec's reason for a damaged JPEG), "Unknown picture file extension (.%s)".
Loaded read(const QString &path, Orientation orientation);
// The picture as stored, its warnings left out.
QImage load(const QString &path);

} // namespace PictureLoader
