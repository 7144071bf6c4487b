// Full-range colours for bitmaps with 16 bits per pixel. Qt's BMP reader widens a 5- or 6-bit
// channel by shifting it (31 becomes 248), so white comes out light grey; this maps each
// channel back onto 0..255 (31 becomes 255), as every other viewer shows such a file.
#pragma once

#include <QByteArray>
#include <QImage>

namespace BitmapChannels {

// How many bytes from the start of the file `widenToFullRange` looks at.
constexpr int kHeaderBytes = 14 + 40 + 12;

// `picture` is what Qt read from the bitmap file whose first bytes are `header` (at least
// the file header, the info header and, where present, the colour masks). Pictures of other
// depths are left as they are.
void widenToFullRange(QImage &picture, const QByteArray &header);

} // namespace BitmapChannels
