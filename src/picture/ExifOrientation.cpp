/*
 * Finds a picture's EXIF orientation by its extension. JPEG goes through libexif's file loader.
 * PNG and WebP chunks are walked by hand until the EXIF block, which libexif then parses. TIFF is
 * left to TiffReader. Every failure yields 1. upright and uprightArea both look the orientation up
 * in one table, mirroring first and turning second, so that pixels and areas move the same way.
 */
#include "picture/ExifOrientation.h"

#include "base/FileExtensions.h"
#include "picture/QuarterTurns.h"
#include "picture/TiffReader.h"

#include <QFile>

#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>

#include <memory>

namespace ExifOrientation {

namespace {

struct LoaderRelease {
    void operator()(ExifLoader *loader) const { exif_loader_unref(loader); }
};
struct DataRelease {
    void operator()(ExifData *data) const { exif_data_unref(data); }
};

// What each orientation asks for: clockwise quarter turns after an optional left-right mirror.
struct Transform {
    bool mirror;
    int turns;
};
// Indexed by the orientation itself. Entry 0 is never reached, because callers return early below
// 2. For example, 6 is one clockwise quarter turn, and 4 is a mirror then a half turn, which
// equals a top-bottom flip.
constexpr Transform kTransforms[9] = {{false, 0}, {false, 0}, {true, 0}, {false, 2}, {true, 2},
                                      {true, 3},  {false, 1}, {true, 1}, {false, 3}};

} // namespace

namespace {

// A null block, a missing tag, a tag that is not a SHORT or too short to read, and a value outside
// 1..8 all count as 1. The value is read in the block's own byte order.
int orientationIn(ExifData *data)
{
    if (!data)
        return 1;
    const ExifEntry *entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2 || !entry->data)
        return 1;
    const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(data));
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

// An EXIF block as PNG and WebP store it: the TIFF structure, in WebP sometimes after the
// "Exif" header JPEG files give it.
int orientationOfBlock(QByteArray block)
{
    // Both stored forms then reach libexif in the same shape, beginning with the header JPEG files
    // carry. The block is a copy, so the caller's bytes are not changed.
    static const QByteArray header("Exif\0\0", 6);
    if (!block.startsWith(header))
        block.prepend(header);
    const std::unique_ptr<ExifData, DataRelease> data(
        exif_data_new_from_data(reinterpret_cast<const unsigned char *>(block.constData()), unsigned(block.size())));
    return orientationIn(data.get());
}

int readJpeg(const QString &path)
{
    // The loader's result is not checked. A file with no EXIF gives null data, which orientationIn
    // turns into 1.
    const std::unique_ptr<ExifLoader, LoaderRelease> loader(exif_loader_new());
    if (!loader)
        return 1;
    exif_loader_write_file(loader.get(), QFile::encodeName(path).constData());
    const std::unique_ptr<ExifData, DataRelease> data(exif_loader_get_data(loader.get()));
    return orientationIn(data.get());
}

quint32 bigEndian(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}
quint32 littleEndian(const uchar *p)
{
    return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
}

// The chunks of a PNG: length, type, data and CRC, after the 8-byte signature; the eXIf chunk
// comes before the picture data.
int readPng(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return 1;
    for (;;) {
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return 1;
        const quint32 length = bigEndian(reinterpret_cast<const uchar *>(head.constData()));
        const QByteArray type = head.mid(4, 4);
        // A short read near the file's end yields a shorter block, which libexif parses as far as
        // it can.
        if (type == "eXIf")
            return orientationOfBlock(file.read(qint64(length)));
        // eXIf must precede IDAT, so reaching IDAT or IEND ends the search. A skip passes the data
        // plus its 4-byte CRC: an IHDR of length 13 moves 17 bytes on.
        if (type == "IDAT" || type == "IEND" || !file.seek(file.pos() + qint64(length) + 4))
            return 1;
    }
}

// The chunks of a WebP file: a RIFF container of four-letter chunks, each padded to an even size.
int readWebp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WEBP")
        return 1;
    for (;;) {
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return 1;
        const quint32 length = littleEndian(reinterpret_cast<const uchar *>(head.constData()) + 4);
        if (head.startsWith("EXIF"))
            return orientationOfBlock(file.read(qint64(length)));
        // An odd size has one pad byte, so a 5-byte chunk skips 6. A seek past the end leaves the
        // next head short, which returns 1.
        if (!file.seek(file.pos() + qint64(length) + (length & 1)))
            return 1;
    }
}

} // namespace

int read(const QString &path)
{
    if (FileExtensions::jpeg().matches(path))
        return readJpeg(path);
    // Compared in lower case, so "IMG.PNG" is a PNG. With no dot, lastIndexOf gives −1 and the
    // whole path is compared.
    const QString extension = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    if (extension == QLatin1String("png"))
        return readPng(path);
    if (extension == QLatin1String("webp"))
        return readWebp(path);
    if (extension == QLatin1String("tif") || extension == QLatin1String("tiff"))
        return TiffReader::orientation(path);
    return 1;
}

QImage upright(QImage picture, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return picture;
    const Transform transform = kTransforms[orientation];
    if (transform.mirror)
        picture.mirror(true, false);
    if (transform.turns != 0)
        RotateQuarterTurns(picture, transform.turns);
    return picture;
}

bool turnsSideways(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QRectF uprightArea(const QRectF &area, QSize size, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return area;
    const Transform transform = kTransforms[orientation];
    QRectF mirrored = area;
    // Mirrors within the picture's width: in a 100-wide picture, x 10..30 becomes 70..90. The turn
    // is then applied to the mirrored area, in the same order as upright.
    if (transform.mirror)
        mirrored.moveLeft(size.width() - area.right());
    return turnedArea(mirrored, size, transform.turns);
}

} // namespace ExifOrientation
