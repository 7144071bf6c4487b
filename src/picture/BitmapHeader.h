// The headers of a BMP file: the file header, an information header of any version (OS/2 1.x
// and 2.x, Windows 3 to 5), the colour masks and the palette, read and checked before any
// pixel is. What a header declares that this program cannot read, or cannot be true, raises
// AppError with the reason, without the file's name.
#pragma once

#include <QByteArray>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace BitmapHeader {

enum class Coding { Uncompressed, Rle8, Rle4 };

// Where red, green, blue and alpha sit in a pixel of 16, 24 or 32 bits; alpha 0 when the
// pixels have none.
struct Masks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    std::uint32_t alpha = 0;
};

struct Header {
    int width = 0;
    int height = 0;
    bool topDown = false; // the first row stored is the top one
    int bitsPerPixel = 0; // 1, 4, 8, 16, 24 or 32
    Coding coding = Coding::Uncompressed;
    Masks masks;                // pictures of 16, 24 and 32 bits
    std::vector<QRgb> palette;  // pictures of 1, 4 and 8 bits: the colours the file holds, at most 2^bits
    qint64 pixelDataOffset = 0; // from the start of the file; may lie at or past its end
};

// `file` is the whole file. Raises "damaged or not a BMP picture" for what is no bitmap at all.
Header read(const QByteArray &file);

} // namespace BitmapHeader
