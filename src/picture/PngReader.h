// PNG pictures through libpng, with its complaints turned into the reason of the program's
// message rather than printed: every colour type and depth (16-bit samples rounded to 8),
// transparency by alpha channel or tRNS chunk, interlacing. A file whose picture data ends
// early or is damaged after some rows converts with those rows and a warning, as browsers
// show it.
#pragma once

#include "picture/PictureLoader.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace PngReader {

// The picture as stored: Format_ARGB32 when it can be transparent, else Format_RGB32. Raises
// AppError with the reason.
QImage decodeFile(const QString &path, PictureLoader::Orientation orientation, QStringList &warnings);

} // namespace PngReader
