// Photographs from phones and cameras are stored as the sensor saw them and carry an EXIF
// orientation tag telling how to turn (and mirror) them to show them upright: JPEG and WebP
// files in their EXIF block, PNG files in an eXIf chunk, TIFF files in their Orientation tag.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

namespace ExifOrientation {

// The orientation of a JPEG, PNG, WebP or TIFF file, by its extension, 1..8; 1 (shown as
// stored) for other files and when the file has no orientation, or a damaged one: a damaged
// EXIF block is never an error.
int read(const QString &path);

// The picture turned and mirrored as the orientation says, so that it shows upright.
// Orientations outside 2..8 leave it as it is.
QImage upright(QImage picture, int orientation);

// Whether the orientation turns the picture a quarter, so that its sides swap (5 to 8).
bool turnsSideways(int orientation);

// Where `area` of a picture of `size` lies once the picture is turned upright.
QRectF uprightArea(const QRectF &area, QSize size, int orientation);

} // namespace ExifOrientation
