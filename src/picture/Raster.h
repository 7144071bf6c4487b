// The program's raster picture: a QImage in Format_RGB32. New pictures are white;
// drawing is 1:1 or nearest-pixel stretching, cut off at the destination's edges.
#pragma once

#include <QImage>
#include <QRect>

namespace Raster {

// The largest picture a decoder accepts, in bytes of RGB32 (a quarter of a gigapixel); larger
// headers raise an error instead of an allocation of many gigabytes.
constexpr qint64 kMaxPictureBytes = qint64(1) << 30;

// A white picture of the given size; raises "Out of memory" when it cannot be allocated.
QImage newPicture(int width, int height);

// An uninitialised picture in Format_RGB32 for a decoder to fill. Large pictures get memory
// backed by huge pages where the system offers them: a 12-megapixel photograph otherwise costs
// some 12 000 page faults, more time than decoding it. Raises "Out of memory" on failure.
QImage uninitialisedPicture(int width, int height);

// `picture` in Format_RGB32 (converted when it is not); raises "Out of memory" on failure.
QImage toRgb32(QImage picture);

// Copies `source` 1:1 onto `target` with its top-left corner at (x, y); what falls outside
// `target` is cut off.
void draw(QImage &target, int x, int y, const QImage &source);

// Stretches the whole of `source` into `rect` of `target` (which may reach past its edges), taking for each target
// pixel the source pixel under its centre, computed exactly: floor((x + 0.5) * source width / rect width), likewise
// for rows (whole rows and columns repeated or dropped, never averaged). This is ImageMagick's -sample, but for
// centres that fall exactly on a border between source pixels, which ImageMagick's floating point may round down.
// Only the part of `rect` inside `target` is touched.
void stretchDraw(QImage &target, const QRect &rect, const QImage &source);

} // namespace Raster
