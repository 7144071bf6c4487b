// Loads a picture file by its extension, as the program's picture loader does: .bmp, .png,
// .ico, .webp, .tif and .tiff through Qt's readers, .jpg, .jpeg and .jpe through our JPEG
// codec, and any format that another part of the program registers (.gif, by the GIF codec).
// Anything else raises "Unknown picture file extension (.<ext>)". Transparent parts come out
// white.
#pragma once

#include <QImage>
#include <QString>

namespace PictureLoader {

// Reads one file into a picture of that format's own pixels. The result need not be RGB32.
using Reader = QImage (*)(const QString &path);

// Routes files with this extension (without the dot, any letter case) to `reader`; a later
// registration replaces an earlier one. The GIF conversion registers "gif" here.
void registerReader(const QString &extension, Reader reader);
bool hasReader(const QString &extension);

// The text after the last "." of the file name, without the dot; empty when there is none.
QString extensionOf(const QString &path);

// The picture in Format_RGB32. Raises the format's error: "Bitmap image is not valid" for a
// damaged BMP, libjpeg's message for a damaged JPEG, "Unknown picture file extension (.%s)".
QImage load(const QString &path);

} // namespace PictureLoader
