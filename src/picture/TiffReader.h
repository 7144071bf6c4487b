// TIFF pictures through libtiff, as the best readers show them: 8- and 16-bit samples in strips,
// tiles or separate planes, palettes, grey and YCbCr through libtiff's RGBA reader; CMYK in 8 or
// 16 bits; CIE L*a*b* relative to its white point (D50 unless the file names another); signed 16-bit grey
// with its whole range mapped onto black to white. The first picture of the file is read.
// libtiff's own messages never reach the terminal: an error that leaves part of the picture
// unread becomes the file's warning.
#pragma once

#include "picture/PictureLoader.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace TiffReader {

// The picture as stored (its orientation is not applied): Format_RGB32, or a format with alpha.
// Raises AppError with the reason.
QImage decodeFile(const QString &path, PictureLoader::Orientation orientation, QStringList &warnings);

// The file's Orientation tag, 1..8; 1 when it has none or cannot be read.
int orientation(const QString &path);

} // namespace TiffReader
