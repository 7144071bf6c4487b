// HEIF and AVIF pictures (the photographs of today's phones) through libheif, which is loaded
// the first time such a picture is read.
#pragma once

#include "picture/PictureLoader.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace HeifCodec {

// The file's primary picture, 8 bits a channel (deeper pictures are scaled down to 8 bits),
// turned and mirrored as the file says when it is wanted upright. A picture with alpha comes in
// a format with alpha. Raises AppError saying what is wrong, without the file's name.
QImage decodeFile(const QString &path, PictureLoader::Orientation orientation, QStringList &warnings);

} // namespace HeifCodec
