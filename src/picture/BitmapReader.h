// BMP pictures, read as Pillow and the browsers read them: every header version (OS/2 1.x and
// 2.x, Windows 3 to 5), stored bottom up or top down, 1, 4, 8, 16, 24 and 32 bits per pixel,
// colour masks of any widths with alpha, and run-length coded pictures of 4 and 8 bits. The
// pixel data is read from where the file header says it starts.
//
// A damaged file is converted as far as it goes, with a warning: a file that ends early has its
// missing rows white, palette indices past the palette's end are black, runs past a row's end
// are cut off. What cannot be read at all, or is no bitmap, raises AppError with the reason
// ("damaged or not a BMP picture", "a kind of BMP picture this program cannot read
// (compression 4)"), without the file's name.
#pragma once

#include "picture/PictureLoader.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace BitmapReader {

// Format_RGB32, or Format_ARGB32 for pixels with alpha.
QImage decode(const QByteArray &file, QStringList &warnings);

// The picture loader's reader for .bmp files; raises "the file cannot be opened (<reason>)".
QImage readFile(const QString &path, PictureLoader::Orientation orientation, QStringList &warnings);

} // namespace BitmapReader
