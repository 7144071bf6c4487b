// Files of every format that carries an orientation, made in the tests: a JPEG or WebP EXIF
// block, a PNG eXIf chunk, a TIFF Orientation tag, and HEIF's rotation and mirror (written by
// libheif's encoder, the way a phone's camera writes them).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace OrientedFiles {

// The formats, by the extension their files take: "jpg", "png", "webp", "tif", "heic".
QStringList extensions();

// `picture` stored as it is, in the format of that extension, with `orientation` (an EXIF
// orientation, 1 to 8) saying how to show it.
QByteArray encode(const QString &extension, const QImage &picture, int orientation);

} // namespace OrientedFiles
