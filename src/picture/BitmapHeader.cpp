#include "picture/BitmapHeader.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "picture/Raster.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace BitmapHeader {

namespace {

constexpr qint64 kFileHeaderBytes = 14;
constexpr qint64 kCoreHeaderBytes = 12;         // OS/2 1.x: 16-bit sizes, palette entries of 3 bytes
constexpr qint64 kWindowsHeaderBytes = 40;      // the masks of BI_BITFIELDS follow it
constexpr qint64 kLargestHeaderBytes = 124;     // Windows 5
constexpr qint64 kLargestSensibleHeader = 1024; // any header larger is taken for no bitmap at all

// The compression field's values.
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

[[noreturn]] void notABitmap()
{
    throw AppError(Reasons::text("ReasonDamagedOrNot").arg(QStringLiteral("BMP")));
}

[[noreturn]] void cannotRead(const QString &what)
{
    throw AppError(Reasons::text("ReasonCannotReadKind").arg(QStringLiteral("BMP"), what));
}

class Bytes {
public:
    explicit Bytes(const QByteArray &file) : m_data(file), m_size(file.size()) {}
    qint64 size() const { return m_size; }
    int byte(qint64 at) const { return std::uint8_t(m_data[qsizetype(at)]); }
    std::uint32_t u16(qint64 at) const { return std::uint32_t(byte(at) | byte(at + 1) << 8); }
    std::uint32_t u32(qint64 at) const { return u16(at) | u16(at + 2) << 16; }

private:
    const QByteArray &m_data;
    qint64 m_size;
};

bool isKnownHeaderSize(qint64 size)
{
    // OS/2 2.x headers are 16 or 64 bytes; Windows' 40, 52, 56, 108 and 124.
    for (qint64 known : {kCoreHeaderBytes, qint64(16), kWindowsHeaderBytes, qint64(52), qint64(56), qint64(64),
                         qint64(108), kLargestHeaderBytes}) {
        if (size == known)
            return true;
    }
    return false;
}

bool isOs2Version2(qint64 headerSize)
{
    return headerSize == 16 || headerSize == 64;
}

// The default layouts of pixels without masks: 5-5-5 in 16 bits, 8-8-8 in 24 and 32 (the fourth
// byte of a 32-bit pixel is left out, as Pillow leaves it).
Masks defaultMasks(int bitsPerPixel)
{
    if (bitsPerPixel == 16)
        return {0x7c00, 0x03e0, 0x001f, 0};
    return {0xff0000, 0x00ff00, 0x0000ff, 0};
}

Coding codingFor(std::uint32_t compression, int bitsPerPixel, bool os2Version2)
{
    // OS/2 2.x gives 3 and 4 to its own Huffman and 24-bit run-length codings.
    const bool masked = !os2Version2 && (compression == kBitFields || compression == kAlphaBitFields);
    if (compression != kRgb && compression != kRle8 && compression != kRle4 && !masked)
        cannotRead(Reasons::text("ReasonCompression").arg(compression));
    const int bits = bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        cannotRead(Reasons::text("ReasonBitsPerPixel").arg(bits));
    const bool fits = (compression == kRgb) || (compression == kRle8 && bitsPerPixel == 8) ||
                      (compression == kRle4 && bitsPerPixel == 4) || (masked && bitsPerPixel >= 16);
    if (!fits)
        cannotRead(Reasons::text("ReasonCompressionBits").arg(compression).arg(bitsPerPixel));
    return compression == kRle8 ? Coding::Rle8 : compression == kRle4 ? Coding::Rle4 : Coding::Uncompressed;
}

} // namespace

Header read(const QByteArray &file)
{
    const Bytes bytes(file);
    if (bytes.size() < kFileHeaderBytes + 4 || file[0] != 'B' || file[1] != 'M')
        notABitmap();
    const qint64 headerSize = bytes.u32(kFileHeaderBytes);
    if (headerSize < kCoreHeaderBytes || headerSize > kLargestSensibleHeader)
        notABitmap();
    if (!isKnownHeaderSize(headerSize))
        cannotRead(Reasons::text("ReasonHeaderSize").arg(headerSize));
    if (bytes.size() < kFileHeaderBytes + headerSize)
        notABitmap();

    constexpr qint64 h = kFileHeaderBytes;
    Header header;
    qint64 width = 0;
    qint64 height = 0;
    std::uint32_t compression = kRgb;
    qint64 coloursUsed = 0;
    if (headerSize == kCoreHeaderBytes) {
        width = bytes.u16(h + 4);
        height = bytes.u16(h + 6);
        header.bitsPerPixel = int(bytes.u16(h + 10));
    } else {
        width = qint32(bytes.u32(h + 4));
        height = qint32(bytes.u32(h + 8));
        header.bitsPerPixel = int(bytes.u16(h + 14));
        if (headerSize >= kWindowsHeaderBytes) {
            compression = bytes.u32(h + 16);
            coloursUsed = bytes.u32(h + 32);
        }
    }
    header.topDown = height < 0;
    height = std::abs(height);
    if (width <= 0 || height <= 0 || height > std::numeric_limits<qint32>::max())
        throw AppError(Reasons::text("ReasonBmpDeclares").arg(width).arg(height));
    const int bits = header.bitsPerPixel;
    header.coding = codingFor(compression, bits, isOs2Version2(headerSize));
    if (width > Raster::kMaxPictureBytes / 4 / height) // width * height * 4 overflows for the largest sizes
        throw AppError(Reasons::text("ReasonTooLarge").arg(width).arg(height));
    header.width = int(width);
    header.height = int(height);

    // The masks sit right after the 40 bytes of a Windows 3 header, inside the longer headers;
    // headers of 56 bytes and more hold an alpha mask too. Masks count only where the
    // compression says the pixels are masked: the 32-bit pixels of BI_RGB keep no alpha.
    qint64 headersEnd = h + headerSize;
    if (compression == kBitFields || compression == kAlphaBitFields) {
        const int maskCount = compression == kAlphaBitFields || headerSize >= 56 ? 4 : 3;
        headersEnd = std::max(headersEnd, h + kWindowsHeaderBytes + 4 * maskCount);
        if (bytes.size() < headersEnd)
            notABitmap();
        const qint64 m = h + kWindowsHeaderBytes;
        header.masks = {bytes.u32(m), bytes.u32(m + 4), bytes.u32(m + 8), maskCount == 4 ? bytes.u32(m + 12) : 0};
    } else if (bits > 8) {
        header.masks = defaultMasks(bits);
    }

    const qint64 offset = bytes.u32(10);
    if (offset != 0 && offset < headersEnd)
        throw AppError(Reasons::text("ReasonBmpDataInHeader"));
    if (bits > 8) {
        header.pixelDataOffset = offset != 0 ? offset : headersEnd + coloursUsed * 4;
        return header;
    }

    // The palette: as many colours as the header says (all 2^bits when it says 0), but no more
    // than fit before the pixel data, whose place the file header gives: an OS/2 file of 252
    // colours holds 252 entries of 3 bytes, not 256.
    const qint64 entryBytes = headerSize == kCoreHeaderBytes ? 3 : 4;
    const qint64 possible = qint64(1) << bits;
    qint64 count = coloursUsed == 0 ? possible : std::min(coloursUsed, possible);
    if (offset == 0 || offset == headersEnd) {
        // No place given, or the palette's own (a writer's slip Pillow forgives): the pixel data
        // follows the whole palette.
        header.pixelDataOffset = headersEnd + count * entryBytes;
    } else {
        header.pixelDataOffset = offset;
        count = std::min(count, (offset - headersEnd) / entryBytes);
    }
    count = std::clamp((bytes.size() - headersEnd) / entryBytes, qint64(0), count);
    header.palette.reserve(std::size_t(count));
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = headersEnd + i * entryBytes;
        header.palette.push_back(qRgb(bytes.byte(at + 2), bytes.byte(at + 1), bytes.byte(at)));
    }
    return header;
}

} // namespace BitmapHeader
