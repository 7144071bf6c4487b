// The run-length codings of BMP pictures of 8 and 4 bits per pixel (BI_RLE8, BI_RLE4): runs of
// one index (two alternating ones in 4 bits), runs of indices as they are, and the escapes that
// end a row, end the picture or move ahead (a delta). Pixels the stream moves past keep index
// 0, as Pillow and ImageMagick show them. A run that reaches past its row's end, or a delta past
// the picture's edge, is cut off there; only what reaches past the row's padding is damage.
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>

namespace BitmapRle {

struct Outcome {
    bool endedEarly = false; // the data ran out before the last row: rows after the last given are missing
    bool cutOff = false;     // runs or deltas reaching past a row's padding or the top row were cut off
};

// Receives the rows in the order stored (the bottom row first, unless the picture is stored top
// down), each once: `width` indices, of which the first `known` are the picture's; the rest are
// missing because the data ended there. Rows after the one where the data ended never come.
using RowSink = std::function<void(int storedRow, const std::uint8_t *indices, int known)>;

Outcome decode(const std::uint8_t *data, qsizetype size, bool fourBits, int width, int height, const RowSink &row);

} // namespace BitmapRle
