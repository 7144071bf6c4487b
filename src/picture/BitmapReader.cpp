#include "picture/BitmapReader.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "picture/BitmapHeader.h"
#include "picture/BitmapMasks.h"
#include "picture/BitmapRle.h"
#include "picture/Raster.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <vector>

namespace BitmapReader {

namespace {

using BitmapHeader::Coding;
using BitmapHeader::Header;

constexpr QRgb kWhite = 0xffffffffu;

// Palette indices to colours; an index past the palette's end is black, and noted.
class Palette {
public:
    explicit Palette(const std::vector<QRgb> &colours) : m_size(colours.size())
    {
        m_colours.fill(qRgb(0, 0, 0));
        std::copy(colours.begin(), colours.end(), m_colours.begin());
    }

    void paint(const std::uint8_t *indices, int count, QRgb *out)
    {
        for (int x = 0; x < count; ++x) {
            m_outside |= indices[x] >= m_size;
            out[x] = m_colours[indices[x]];
        }
    }
    bool usedIndicesOutside() const { return m_outside; }

private:
    std::array<QRgb, 256> m_colours;
    std::size_t m_size;
    bool m_outside = false;
};

// The indices of one stored row of 1, 4 or 8 bits, each in a byte.
void unpackIndices(const std::uint8_t *row, int bitsPerPixel, int width, std::uint8_t *indices)
{
    const int perByte = 8 / bitsPerPixel;
    const int mask = (1 << bitsPerPixel) - 1;
    for (int x = 0; x < width; ++x) {
        const int shift = 8 - bitsPerPixel * (x % perByte + 1);
        indices[x] = std::uint8_t(row[x / perByte] >> shift & mask);
    }
}

class Decoder {
public:
    Decoder(const QByteArray &file, const Header &header)
        : m_header(header), m_palette(header.palette), m_masks(header.masks)
    {
        const qint64 offset = std::min(header.pixelDataOffset, qint64(file.size()));
        m_data = reinterpret_cast<const std::uint8_t *>(file.constData()) + offset;
        m_size = file.size() - offset;
        if (m_size <= 0)
            throw AppError(Reasons::text("ReasonBmpEndsEarly"));
        m_picture = Raster::uninitialisedPicture(header.width, header.height);
        if (m_masks.hasAlpha())
            m_picture.reinterpretAsFormat(QImage::Format_ARGB32);
    }

    QImage decode(QStringList &warnings)
    {
        int rowsGiven = 0;
        bool endedEarly = false;
        if (m_header.coding == Coding::Uncompressed) {
            rowsGiven = decodeUncompressed();
            endedEarly = rowsGiven < m_header.height;
        } else {
            const BitmapRle::Outcome outcome =
                BitmapRle::decode(m_data, m_size, m_header.coding == Coding::Rle4, m_header.width, m_header.height,
                                  [this, &rowsGiven](int storedRow, const std::uint8_t *indices, int known) {
                                      QRgb *out = pictureRow(storedRow);
                                      m_palette.paint(indices, known, out);
                                      std::fill(out + known, out + m_header.width, kWhite);
                                      rowsGiven = storedRow + 1;
                                  });
            endedEarly = outcome.endedEarly;
            if (outcome.cutOff)
                warnings << QStringLiteral("the compressed pixel data runs past the picture's edges: the excess is "
                                           "left out");
        }
        for (int storedRow = rowsGiven; storedRow < m_header.height; ++storedRow)
            std::fill_n(pictureRow(storedRow), m_header.width, kWhite);
        if (endedEarly)
            warnings << Reasons::text("ReasonMissingRowsWhite");
        if (m_palette.usedIndicesOutside())
            warnings << Reasons::text("ReasonColoursOutsidePalette");
        return std::move(m_picture);
    }

private:
    QRgb *pictureRow(int storedRow)
    {
        const int y = m_header.topDown ? storedRow : m_header.height - 1 - storedRow;
        return reinterpret_cast<QRgb *>(m_picture.scanLine(y));
    }

    // The rows whose pixels the file holds (its last row may lack the padding after them);
    // returns how many there are.
    int decodeUncompressed()
    {
        const int bits = m_header.bitsPerPixel;
        const int width = m_header.width;
        const qint64 pixelBytes = (qint64(width) * bits + 7) / 8;
        const qint64 stride = (qint64(width) * bits + 31) / 32 * 4;
        const qint64 present = m_size < pixelBytes ? 0 : (m_size - pixelBytes) / stride + 1;
        const int rows = int(std::min(present, qint64(m_header.height)));
        if (rows == 0)
            throw AppError(Reasons::text("ReasonBmpEndsEarly"));
        std::vector<std::uint8_t> indices(bits <= 8 ? std::size_t(width) : 0);
        for (int storedRow = 0; storedRow < rows; ++storedRow) {
            const std::uint8_t *in = m_data + stride * storedRow;
            QRgb *out = pictureRow(storedRow);
            if (bits <= 8) {
                unpackIndices(in, bits, width, indices.data());
                m_palette.paint(indices.data(), width, out);
            } else {
                decodeMasked(in, out);
            }
        }
        return rows;
    }

    void decodeMasked(const std::uint8_t *in, QRgb *out) const
    {
        const int width = m_header.width;
        switch (m_header.bitsPerPixel) {
        case 16:
            for (int x = 0; x < width; ++x, in += 2)
                out[x] = m_masks.colour(std::uint32_t(in[0] | in[1] << 8));
            break;
        case 24:
            for (int x = 0; x < width; ++x, in += 3)
                out[x] = m_masks.colour(std::uint32_t(in[0] | in[1] << 8 | in[2] << 16));
            break;
        default:
            for (int x = 0; x < width; ++x, in += 4)
                out[x] = m_masks.colour(std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 |
                                        std::uint32_t(in[3]) << 24);
            break;
        }
    }

    const Header &m_header;
    Palette m_palette;
    BitmapMasks m_masks;
    const std::uint8_t *m_data = nullptr;
    qint64 m_size = 0;
    QImage m_picture;
};

} // namespace

QImage decode(const QByteArray &file, QStringList &warnings)
{
    const Header header = BitmapHeader::read(file);
    return Decoder(file, header).decode(warnings);
}

QImage readFile(const QString &path, PictureLoader::Orientation, QStringList &warnings)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw AppError(Reasons::text("ReasonCannotOpen").arg(file.errorString()));
    return decode(file.readAll(), warnings);
}

} // namespace BitmapReader
