// The BMP reader: one small file per kind of header, pixel layout and coding, each compared with
// ImageMagick's rendering or with the picture the test computes where ImageMagick differs on
// purpose (it wraps a run past its row's end into the next row; we cut it off, as Pillow does);
// and damaged files, each ending in a reason or in a warning, never silently.
#include "picture/BitmapReader.h"

#include "BitmapBytes.h"
#include "base/Error.h"
#include "picture/PictureLoader.h"
#include "support/TestTools.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace TestTools;
using BitmapBytes::appendLittleEndian;
using BitmapBytes::Layout;

namespace {

const QString kEndsEarly = QStringLiteral("the file ends early: the missing rows are white");
const QString kCutOff =
    QStringLiteral("the compressed pixel data runs past the picture's edges: the excess is left out");
const QString kPastPalette = QStringLiteral("the picture uses colours its palette does not have: they are black");

// A picture from rows of palette indices written top row first, one character each ('0'..'9',
// 'a'..'f'; '.' for white: a pixel the file lacks).
QImage fromIndices(const QStringList &rows, const QList<QRgb> &palette)
{
    QImage picture(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QChar c = rows[y][x];
            picture.setPixel(x, y,
                             c == QLatin1Char('.') ? qRgb(255, 255, 255) : palette[QString(c).toInt(nullptr, 16)]);
        }
    }
    return picture;
}

QList<QRgb> sixteenColours()
{
    QList<QRgb> colours;
    for (int i = 0; i < 16; ++i)
        colours << qRgb(i * 16, 255 - i * 13, (i * 77) % 256);
    return colours;
}

// Rows of `picture` in 24 bits, bottom row first unless `topDown`, each padded to 4 bytes.
QByteArray twentyFourBitRows(const QImage &picture, bool topDown)
{
    QByteArray bytes;
    for (int i = 0; i < picture.height(); ++i) {
        const int y = topDown ? i : picture.height() - 1 - i;
        QByteArray row;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            row.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        }
        row.resize((row.size() + 3) / 4 * 4, '\0');
        bytes += row;
    }
    return bytes;
}

// An OS/2 1.x bitmap of 252 colours: its palette of 3-byte entries is shorter than 256, so its
// pixel data starts earlier than where a full palette would end.
QByteArray os2With252Colours()
{
    QList<QRgb> colours;
    for (int i = 0; i < 252; ++i)
        colours << qRgb(i, 255 - i, (i * 7) % 256);
    Layout layout{.headerSize = 12, .width = 19, .height = 7, .bitsPerPixel = 8};
    layout.palette = BitmapBytes::palette(colours, 3);
    for (int y = 0; y < layout.height; ++y) {
        for (int x = 0; x < 20; ++x)
            layout.pixels.append(char(x < 19 ? (x * 13 + y * 37) % 252 : 0));
    }
    return BitmapBytes::file(layout);
}

// 11 bits of red, 11 of green and 10 of blue in 32 bits, with the picture's reference.
constexpr quint32 kRed11 = 0xffe00000, kGreen11 = 0x001ffc00, kBlue10 = 0x000003ff;
quint32 elevenElevenTen(int x, int y)
{
    return quint32((x * 173 + y * 41) % 2048) << 21 | quint32((x * 29 + y * 311) % 2048) << 10 |
           quint32((x * 7 + y * 97) % 1024);
}
QByteArray elevenElevenTenFile(int width, int height)
{
    Layout layout{.width = width, .height = height, .bitsPerPixel = 32, .compression = 3};
    layout.masks = {kRed11, kGreen11, kBlue10};
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            appendLittleEndian(layout.pixels, elevenElevenTen(x, y), 4);
    }
    return BitmapBytes::file(layout);
}
QImage elevenElevenTenPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    const auto full = [](quint32 value, int largest) { return int((value * 255 + largest / 2) / largest); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const quint32 p = elevenElevenTen(x, y);
            picture.setPixel(x, y, qRgb(full(p >> 21, 2047), full(p >> 10 & 2047, 2047), full(p & 1023, 1023)));
        }
    }
    return picture;
}

// RLE8, 7 x 4: an encoded run of 9 in a row of 7 (8 with its padding), an end of row, a delta three right and one up in
// the middle of a row, a run of indices with its padding byte, and the end of the picture
// before the last pixels: those pixels keep index 0.
QByteArray rle8WithDeltaAndOverflow()
{
    Layout layout{.width = 7, .height = 4, .bitsPerPixel = 8, .compression = 1};
    layout.palette = BitmapBytes::palette(sixteenColours());
    layout.coloursUsed = 16;
    layout.pixels = QByteArray::fromHex("0901 0000"
                                        "0202 0002 0301 0203 0000"
                                        "0003 010203 00 0001");
    return BitmapBytes::file(layout);
}

// RLE4, 6 x 3: an encoded run of 10 alternating pixels in a row of 6 (8 with its padding), a run
// of 5 indices (3 bytes and a padding byte), a delta within a row and a run after it.
QByteArray rle4WithDeltaAndOverflow()
{
    Layout layout{.width = 6, .height = 3, .bitsPerPixel = 4, .compression = 2};
    layout.palette = BitmapBytes::palette(sixteenColours());
    layout.pixels = QByteArray::fromHex("0a12 0000"
                                        "0005 345670 00 0000"
                                        "0002 0300 029a 0001");
    return BitmapBytes::file(layout);
}

// A picture with alpha as the loader shows it: on white.
QImage onWhite(const QImage &picture)
{
    QImage white(picture.size(), QImage::Format_RGB32);
    white.fill(qRgb(255, 255, 255));
    QPainter(&white).drawImage(0, 0, picture);
    return white;
}

// 4 bits each of alpha, red, green and blue in 16 bits under a Windows 5 header. ImageMagick
// widens 4-bit channels by shifting them (15 becomes 240), so the reference is computed here.
quint32 argb4444(int x, int y)
{
    return quint32((x + y * 3) % 16 << 12 | (x * 5) % 16 << 8 | (y * 7 + x) % 16 << 4 | (x * y) % 16);
}
QByteArray argb4444File(int width, int height)
{
    Layout layout{.headerSize = 124, .width = width, .height = height, .bitsPerPixel = 16, .compression = 3};
    layout.masks = {0x0f00, 0x00f0, 0x000f, 0xf000};
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < width; ++x)
            appendLittleEndian(row, argb4444(x, y), 2);
        row.resize((row.size() + 3) / 4 * 4, '\0');
        layout.pixels += row;
    }
    return BitmapBytes::file(layout);
}
QImage argb4444Picture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const quint32 p = argb4444(x, y);
            picture.setPixel(x, y,
                             qRgba(int(p >> 8 & 15) * 17, int(p >> 4 & 15) * 17, int(p & 15) * 17, int(p >> 12) * 17));
        }
    }
    return onWhite(picture);
}

// Two pixels of 32 bits (in hexadecimal as stored) whose header gives the masks of 8-8-8 with
// alpha in the fourth byte.
QByteArray twoPixelsWithAlphaMask(int headerSize, quint32 compression, const char *pixels)
{
    Layout layout{.headerSize = headerSize, .width = 2, .height = 1, .bitsPerPixel = 32, .compression = compression};
    layout.masks = {0xff0000, 0xff00, 0xff, 0xff000000};
    layout.pixels = QByteArray::fromHex(pixels);
    return BitmapBytes::file(layout);
}

// A picture with varying alpha, made into a bitmap by ImageMagick: 32 bits with an alpha mask
// under a Windows 5 header.
QByteArray magickBitmapWithAlpha(const QString &dir)
{
    QImage picture(24, 12, QImage::Format_ARGB32);
    const QImage photo = syntheticPhoto(24, 12, 5);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 24; ++x)
            picture.setPixel(x, y, (photo.pixel(x, y) & 0xffffff) | quint32(x * 255 / 23) << 24);
    }
    const QString png = dir + QStringLiteral("/alpha.png");
    const QString bmp = dir + QStringLiteral("/alpha.bmp");
    picture.save(png, "PNG");
    runTool(kMagick, {png, bmp});
    return readFile(bmp);
}

// A photograph made into a BMP3 bitmap by ImageMagick with the given options.
QByteArray magickBitmap(const QString &dir, const QStringList &options)
{
    const QString ppm = dir + QStringLiteral("/photo.ppm");
    const QString bmp = dir + QStringLiteral("/made.bmp");
    writeFile(ppm, toPpm(syntheticPhoto(37, 21, 3)));
    runTool(kMagick, QStringList{ppm} + options + QStringList{QStringLiteral("BMP3:") + bmp});
    return readFile(bmp);
}

QImage magickOnWhite(const QString &path)
{
    return readPnm(
        runTool(kMagick, {path, QStringLiteral("-background"), QStringLiteral("white"), QStringLiteral("-flatten"),
                          QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("ppm:-")})
            .out);
}

struct Fixture {
    const char *name;
    std::function<QByteArray(const QString &dir)> bytes;
    QImage expected;      // null: ImageMagick's rendering on white
    double minimumPsnr;   // 99: the same pixels
    QStringList warnings; // what the loader says of the file
};

} // namespace

TEST(BitmapReader, EachKindReadsAsImageMagickOrTheReferenceShowsIt)
{
    const QList<QRgb> colours = sixteenColours();
    const QImage photo = syntheticPhoto(9, 5, 2);
    const Fixture fixtures[] = {
        {"OS/2 1.x header with 252 colours", [](const QString &) { return os2With252Colours(); }, {}, 99, {}},
        {"11-11-10 in 32 bits",
         [](const QString &) { return elevenElevenTenFile(13, 5); },
         elevenElevenTenPicture(13, 5),
         99,
         {}},
        {"4-4-4-4 with alpha, Windows 5 header",
         [](const QString &) { return argb4444File(11, 6); },
         argb4444Picture(11, 6),
         99,
         {}},
        {"8-8-8-8 with alpha, Windows 5 header",
         [](const QString &dir) { return magickBitmapWithAlpha(dir); },
         {},
         45,
         {}},
        {"1 bit from ImageMagick",
         [](const QString &dir) { return magickBitmap(dir, {QStringLiteral("-monochrome")}); },
         {},
         99,
         {}},
        {"4 bits from ImageMagick",
         [](const QString &dir) {
             return magickBitmap(dir, {QStringLiteral("-colors"), QStringLiteral("16")});
         },
         {},
         99,
         {}},
        {"RLE8 from ImageMagick",
         [](const QString &dir) {
             return magickBitmap(dir, {QStringLiteral("-colors"), QStringLiteral("40"), QStringLiteral("-compress"),
                                       QStringLiteral("RLE")});
         },
         {},
         99,
         {}},
        {"RLE8 with a delta and a run past its row's end",
         [](const QString &) { return rle8WithDeltaAndOverflow(); },
         fromIndices({"1230000", "0000033", "2200000", "1111111"}, colours),
         99,
         {kCutOff}},
        {"RLE4 with a delta and a run past its row's end",
         [](const QString &) { return rle4WithDeltaAndOverflow(); },
         fromIndices({"0009a0", "345670", "121212"}, colours),
         99,
         {kCutOff}},
        {"top down, 24 bits",
         [photo](const QString &) {
             return BitmapBytes::file(
                 {.width = 9, .height = -5, .bitsPerPixel = 24, .pixels = twentyFourBitRows(photo, true)});
         },
         {},
         99,
         {}},
        {"OS/2 2.x header of 16 bytes, 24 bits",
         [photo](const QString &) {
             return BitmapBytes::file({.headerSize = 16,
                                       .width = 9,
                                       .height = 5,
                                       .bitsPerPixel = 24,
                                       .pixels = twentyFourBitRows(photo, false)});
         },
         photo,
         99,
         {}},
        {"32-bit BI_RGB under a Windows 5 header: the fourth byte is no alpha",
         [](const QString &) { return twoPixelsWithAlphaMask(124, 0, "30201000 60504000"); },
         fromIndices({"01"}, {qRgb(0x10, 0x20, 0x30), qRgb(0x40, 0x50, 0x60)}),
         99,
         {}},
        {"BI_ALPHABITFIELDS after a Windows 3 header",
         [](const QString &) { return twoPixelsWithAlphaMask(40, 6, "30201000 604050ff"); },
         fromIndices({".0"}, {qRgb(0x50, 0x40, 0x60)}),
         99,
         {}},
    };
    QTemporaryDir dir;
    for (const Fixture &f : fixtures) {
        const QString path = dir.filePath(QStringLiteral("fixture.bmp"));
        ASSERT_TRUE(writeFile(path, f.bytes(dir.path()))) << f.name;
        const PictureLoader::Loaded loaded = PictureLoader::read(path, PictureLoader::Orientation::AsStored);
        const QImage expected = f.expected.isNull() ? magickOnWhite(path) : f.expected;
        ASSERT_FALSE(expected.isNull()) << f.name;
        ASSERT_EQ(loaded.picture.size(), expected.size()) << f.name;
        const double quality = psnr(loaded.picture, expected);
        if (f.minimumPsnr >= 99)
            EXPECT_TRUE(samePixels(loaded.picture, expected)) << f.name << ": PSNR " << quality;
        else
            EXPECT_GE(quality, f.minimumPsnr) << f.name;
        EXPECT_EQ(loaded.warnings, f.warnings) << f.name;
    }
}

TEST(BitmapReader, DamagedFilesEndInAReasonOrAWarning)
{
    const QList<QRgb> colours = sixteenColours();
    const QImage photo = syntheticPhoto(3, 4, 7);
    QImage topHalfMissing = photo;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            topHalfMissing.setPixel(x, y, qRgb(255, 255, 255));
    }
    const QList<QRgb> fourAndBlack = colours.mid(0, 4) + QList<QRgb>{qRgb(0, 0, 0)};
    const auto palette8 = [&colours](const QByteArray &pixels, quint32 compression = 0) {
        Layout layout{.width = 3, .height = 2, .bitsPerPixel = 8, .compression = compression, .coloursUsed = 4};
        layout.palette = BitmapBytes::palette(colours.mid(0, 4));
        layout.pixels = pixels;
        return BitmapBytes::file(layout);
    };
    const auto header = [](Layout layout) {
        if (layout.pixels.isEmpty())
            layout.pixels = QByteArray(64, '\0');
        return BitmapBytes::file(layout);
    };
    const struct {
        const char *name;
        QByteArray bytes;
        QString reason;  // empty: the file converts, with `warning`
        QString warning; // the only warning
        QImage expected;
    } cases[] = {
        {"24 bits, cut inside the third of four rows",
         BitmapBytes::file({.width = 3, .height = 4, .bitsPerPixel = 24, .pixels = twentyFourBitRows(photo, false)})
             .chopped(20),
         {},
         kEndsEarly,
         topHalfMissing},
        {"RLE8 ending inside a row, without the end of the picture",
         palette8(QByteArray::fromHex("0000 0201"), 1),
         {},
         kEndsEarly,
         fromIndices({"11.", "000"}, colours)},
        {"RLE8 delta past the top row",
         palette8(QByteArray::fromHex("0201 0002 0105 0302"), 1),
         {},
         kCutOff,
         fromIndices({"000", "110"}, colours)},
        {"8 bits, an index past a palette of 4",
         palette8(QByteArray::fromHex("010209 00 030000 00")),
         {},
         kPastPalette,
         fromIndices({"300", "124"}, fourAndBlack)},
        {"RLE8, an index past a palette of 4",
         palette8(QByteArray::fromHex("0305 0000 0301 0001"), 1),
         {},
         kPastPalette,
         fromIndices({"111", "444"}, fourAndBlack)},
        {"no pixel data at all", BitmapBytes::file({.width = 3, .height = 2, .dataOffset = 54}),
         QStringLiteral("damaged BMP picture: the pixel data ends early")},
        {"width 0", header({.width = 0, .height = 2}), QStringLiteral("damaged BMP picture: it declares 0 x 2 pixels")},
        {"height 0", header({.width = 5, .height = 0}),
         QStringLiteral("damaged BMP picture: it declares 5 x 0 pixels")},
        {"negative width", header({.width = -5, .height = 2}),
         QStringLiteral("damaged BMP picture: it declares -5 x 2 pixels")},
        {"larger than any picture the program takes", header({.width = 100000, .height = -100000}),
         QStringLiteral("Picture too large (100000 x 100000)")},
        {"the largest sizes a header holds", header({.width = 0x7fffffff, .height = -0x7fffffff}),
         QStringLiteral("Picture too large (2147483647 x 2147483647)")},
        {"2 bits per pixel", header({.width = 3, .height = 2, .bitsPerPixel = 2}),
         QStringLiteral("a kind of BMP picture this program cannot read (2 bits per pixel)")},
        {"JPEG inside", header({.width = 3, .height = 2, .bitsPerPixel = 0, .compression = 4}),
         QStringLiteral("a kind of BMP picture this program cannot read (compression 4)")},
        {"PNG inside", header({.width = 3, .height = 2, .bitsPerPixel = 0, .compression = 5}),
         QStringLiteral("a kind of BMP picture this program cannot read (compression 5)")},
        {"RLE8 of 24 bits", header({.width = 3, .height = 2, .bitsPerPixel = 24, .compression = 1}),
         QStringLiteral("a kind of BMP picture this program cannot read (compression 1 with 24 bits per pixel)")},
        {"masks over 8-bit indices", header({.width = 3, .height = 2, .bitsPerPixel = 8, .compression = 3}),
         QStringLiteral("a kind of BMP picture this program cannot read (compression 3 with 8 bits per pixel)")},
        {"OS/2 2.x Huffman coding",
         header({.headerSize = 64, .width = 3, .height = 2, .bitsPerPixel = 1, .compression = 3}),
         QStringLiteral("a kind of BMP picture this program cannot read (compression 3)")},
        {"a header of 20 bytes", header({.headerSize = 20, .width = 3, .height = 2}),
         QStringLiteral("a kind of BMP picture this program cannot read (a header of 20 bytes)")},
        {"pixel data starting inside the header", header({.width = 3, .height = 2, .dataOffset = 30}),
         QStringLiteral("damaged BMP picture: the pixel data starts inside the header")},
        {"masks cut off by the file's end",
         BitmapBytes::file({.width = 3, .height = 2, .bitsPerPixel = 16, .compression = 3}),
         QStringLiteral("damaged or not a BMP picture")},
    };
    for (const auto &c : cases) {
        QStringList warnings;
        try {
            const QImage picture = BitmapReader::decode(c.bytes, warnings);
            EXPECT_TRUE(c.reason.isEmpty()) << c.name << ": read, expected " << c.reason.toStdString();
            EXPECT_EQ(warnings, QStringList{c.warning}) << c.name;
            if (!c.expected.isNull())
                EXPECT_TRUE(samePixels(picture, c.expected)) << c.name;
        } catch (const AppError &e) {
            EXPECT_EQ(e.message(), c.reason) << c.name;
        }
    }
}
