// The picture loader: the extension picks the reader, damaged files raise the format's
// message, unknown extensions raise "Unknown picture file extension (.%s)", and a format
// registered later (the GIF codec) is routed like the built-in ones.
#include "picture/PictureLoader.h"

#include "base/Error.h"
#include "picture/JpegCodec.h"
#include "support/TestTools.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TestTools;

namespace {
// Appends the lowest `size` bytes of `value`, least significant first, as BMP headers store their
// integers: with size 2, 0x7fff becomes 0xff then 0x7f.
void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i)));
}

// A bitmap of 16 bits per pixel, every pixel `pixel`: 5-5-5 without masks, or the given
// red, green and blue masks with a 40-byte info header.
QByteArray sixteenBitBitmap(int width, int height, quint16 pixel, const QList<quint32> &masks = {})
{
    // Each stored row is padded up to a multiple of four bytes: a width of 3 gives 6 bytes of
    // pixels, rounded up to 8.
    const int rowBytes = (width * 2 + 3) / 4 * 4;
    // A 14-byte file header, a 40-byte info header, then four bytes per mask, so three masks make
    // 66 bytes before the pixels.
    const int headerBytes = 14 + 40 + int(masks.size()) * 4;
    QByteArray bytes("BM");
    // The file header holds the total size, the two reserved 16-bit fields written as one zero,
    // and the offset of the pixel data, which follows the headers and masks directly.
    appendLittleEndian(bytes, quint32(headerBytes + rowBytes * height), 4);
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, quint32(headerBytes), 4);
    // The info header holds its own size of 40, the width, and a positive height, so rows are
    // stored bottom-up. It then gives one plane and 16 bits per pixel.
    appendLittleEndian(bytes, 40, 4);
    appendLittleEndian(bytes, quint32(width), 4);
    appendLittleEndian(bytes, quint32(height), 4);
    appendLittleEndian(bytes, 1, 2);
    appendLittleEndian(bytes, 16, 2);
    // Compression 3 makes the reader take its bit fields from the masks that follow. 0 means plain
    // 5-5-5.
    appendLittleEndian(bytes, masks.isEmpty() ? 0 : 3, 4);
    appendLittleEndian(bytes, quint32(rowBytes * height), 4);
    // Horizontal and vertical resolution, colours used and important colours, all left at zero.
    for (int i = 0; i < 4; ++i)
        appendLittleEndian(bytes, 0, 4);
    for (quint32 mask : masks)
        appendLittleEndian(bytes, mask, 4);
    // Every pixel is the same, so one row is built once and repeated. `resize` fills the padding
    // with zero bytes up to the row stride.
    QByteArray row;
    for (int x = 0; x < width; ++x)
        appendLittleEndian(row, pixel, 2);
    row.resize(rowBytes, '\0');
    // Reserving matters for the 6000×6000 case, whose pixel data alone is 72 MB.
    bytes.reserve(bytes.size() + qsizetype(rowBytes) * height);
    for (int y = 0; y < height; ++y)
        bytes.append(row);
    return bytes;
}

// Returns the message of the AppError the loader throws, or an empty string when the file loads.
// Other exception types are not caught.
QString errorOf(const QString &path)
{
    try {
        PictureLoader::load(path);
    } catch (const AppError &e) {
        return e.message();
    }
    return QString();
}
} // namespace

TEST(PictureLoader, ExtensionIsTheTextAfterTheLastDotOfTheName)
{
    // Only the text after the final dot of the file name counts, in its own letter case. A dot in
    // a folder name, or a trailing dot, gives no extension.
    EXPECT_EQ(PictureLoader::extensionOf(QStringLiteral("/a/IMG.0001.JPG")), QStringLiteral("JPG"));
    EXPECT_EQ(PictureLoader::extensionOf(QStringLiteral("/a.b/photo")), QString());
    EXPECT_EQ(PictureLoader::extensionOf(QStringLiteral("/a/photo.")), QString());
    EXPECT_EQ(PictureLoader::extensionOf(QStringLiteral("x.bmp")), QStringLiteral("bmp"));
}

TEST(PictureLoader, BitmapsFromImageMagickKeepTheirPixels)
{
    QTemporaryDir dir;
    const QImage photo = syntheticPhoto(31, 17);
    const QString ppm = dir.filePath(QStringLiteral("in.ppm"));
    ASSERT_TRUE(writeFile(ppm, toPpm(photo)));
    // Two header variants that ImageMagick writes. The names end in ".BMP", so the bitmap reader
    // must also be picked for an upper-case extension. A width of 31 makes 93-byte rows that need
    // padding.
    for (const char *type : {"bmp3", "bmp"}) {
        const QString bmp = dir.filePath(QStringLiteral("%1.BMP").arg(QLatin1String(type)));
        ASSERT_EQ(runTool(kMagick, {ppm, QStringLiteral("%1:%2").arg(QLatin1String(type), bmp)}).exitCode, 0);
        const QImage loaded = PictureLoader::load(bmp);
        // Bitmaps come out as Format_RGB32 whatever depth they were stored in.
        EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
        EXPECT_TRUE(samePixels(loaded, photo)) << type;
    }
    // An 8-bit palette bitmap comes out in 24-bit colour.
    const QString palette = dir.filePath(QStringLiteral("palette.bmp"));
    ASSERT_EQ(runTool(kMagick, {ppm, QStringLiteral("-colors"), QStringLiteral("16"), QStringLiteral("-type"),
                                QStringLiteral("Palette"), QStringLiteral("bmp3:") + palette})
                  .exitCode,
              0);
    EXPECT_EQ(PictureLoader::load(palette).format(), QImage::Format_RGB32);
}

TEST(PictureLoader, SixteenBitBitmapsSpanTheWholeColourRange)
{
    // Red is the top 5 bits, green the middle 6 and blue the low 5.
    const QList<quint32> rgb565 = {0xf800, 0x07e0, 0x001f};
    const struct {
        const char *name;
        quint16 pixel;
        QList<quint32> masks;
        QRgb expected;
    } cases[] = {
        {"5-5-5 white", 0x7fff, {}, qRgb(255, 255, 255)},       {"5-5-5 black", 0x0000, {}, qRgb(0, 0, 0)},
        {"5-5-5 red 16 of 31", 16 << 10, {}, qRgb(132, 0, 0)},  {"5-6-5 white", 0xffff, rgb565, qRgb(255, 255, 255)},
        {"5-6-5 green 1 of 63", 1 << 5, rgb565, qRgb(0, 4, 0)}, {"5-6-5 blue 30 of 31", 30, rgb565, qRgb(0, 0, 247)},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("sixteen.bmp"));
        ASSERT_TRUE(writeFile(path, sixteenBitBitmap(3, 2, c.pixel, c.masks)));
        const QImage loaded = PictureLoader::load(path);
        ASSERT_EQ(loaded.size(), QSize(3, 2)) << c.name;
        // Pixel (2, 1) is the last one in its stored row, just before the two padding bytes, so a
        // wrong stride would show here.
        EXPECT_EQ(loaded.pixel(2, 1), c.expected) << c.name << " got " << std::hex << loaded.pixel(2, 1);
    }
}

TEST(PictureLoader, BitmapOfThirtySixMegapixelsLoads)
{
    // 144 MB in RGB32: more than Qt's reader allows by default.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.bmp"));
    // 6000 pixels of two bytes each make 12000-byte rows that need no padding, so the file holds
    // 72 MB of pixels.
    ASSERT_TRUE(writeFile(path, sixteenBitBitmap(6000, 6000, 0x7fff)));
    const QImage loaded = PictureLoader::load(path);
    ASSERT_EQ(loaded.size(), QSize(6000, 6000));
    // The far corner is checked to confirm the loader read the data to its end.
    EXPECT_EQ(loaded.pixel(5999, 5999), qRgb(255, 255, 255));
}

TEST(PictureLoader, AnUnreadableFileIsRefusedWithItsPathAndTheReason)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.bmp"));
    // The file carries the "BM" signature, but what follows is text.
    ASSERT_TRUE(writeFile(damaged, QByteArray("BM this is no bitmap at all, just text")));
    EXPECT_EQ(errorOf(damaged), damaged + QStringLiteral(": damaged or not a BMP picture"));
    // A JPEG named .bmp: the extension decides, and it is no bitmap.
    const QString jpegNamedBmp = dir.filePath(QStringLiteral("photo.bmp"));
    ASSERT_TRUE(writeFile(jpegNamedBmp, JpegCodec::encode(syntheticPhoto(8, 8), 80)));
    EXPECT_EQ(errorOf(jpegNamedBmp), jpegNamedBmp + QStringLiteral(": damaged or not a BMP picture"));
    const QString missing = dir.filePath(QStringLiteral("missing.bmp"));
    // The reason inside the parentheses depends on the system, so only the start of the message is
    // compared.
    EXPECT_TRUE(errorOf(missing).startsWith(missing + QStringLiteral(": the file cannot be opened (")))
        << errorOf(missing).toStdString();
}

TEST(PictureLoader, JpegInAnyLetterCaseGoesThroughOurCodec)
{
    QTemporaryDir dir;
    const QByteArray jpeg = JpegCodec::encode(syntheticPhoto(40, 30), 90);
    // Both ".jpg" and ".jpeg" are matched regardless of letter case.
    for (const char *name : {"a.jpg", "b.JPG", "c.jpeg", "d.JpEg"}) {
        const QString path = dir.filePath(QLatin1String(name));
        ASSERT_TRUE(writeFile(path, jpeg));
        // The loaded pixels are compared with the codec's own decoding, so any difference means
        // the file went through another reader.
        EXPECT_TRUE(samePixels(PictureLoader::load(path), JpegCodec::decode(jpeg))) << name;
    }
    const QString damaged = dir.filePath(QStringLiteral("damaged.jpg"));
    // A GIF signature under a ".jpg" name is still handed to the JPEG reader, which refuses it.
    ASSERT_TRUE(writeFile(damaged, "GIF89a not a jpeg"));
    EXPECT_EQ(errorOf(damaged), damaged + QStringLiteral(": not a JPEG picture"));
}

TEST(PictureLoader, PngAndIconThroughQt)
{
    QTemporaryDir dir;
    const QImage photo = syntheticPhoto(16, 16);
    const QString png = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(photo.save(png, "PNG"));
    EXPECT_TRUE(samePixels(PictureLoader::load(png), photo));
    const QString ppm = dir.filePath(QStringLiteral("in.ppm"));
    ASSERT_TRUE(writeFile(ppm, toPpm(photo)));
    const QString ico = dir.filePath(QStringLiteral("i.ico"));
    // ImageMagick picks the ICO format from the ".ico" name of the output.
    ASSERT_EQ(runTool(kMagick, {ppm, ico}).exitCode, 0);
    EXPECT_EQ(PictureLoader::load(ico).size(), QSize(16, 16));
}

TEST(PictureLoader, UnknownExtensionsAreRefusedWithTheirName)
{
    EXPECT_EQ(errorOf(QStringLiteral("/tmp/picture.xcf")), QStringLiteral("Unknown picture file extension (.xcf)"));
    EXPECT_EQ(errorOf(QStringLiteral("/tmp/picture.Avi")), QStringLiteral("Unknown picture file extension (.Avi)"));
    // A name without an extension still gets the message, with nothing after the dot.
    EXPECT_EQ(errorOf(QStringLiteral("/tmp/picture")), QStringLiteral("Unknown picture file extension (.)"));
}

TEST(PictureLoader, ARegisteredReaderTakesItsExtension)
{
    // Registration affects the loader globally. This check makes sure the extension is unknown
    // before the test registers it.
    ASSERT_FALSE(PictureLoader::hasReader(QStringLiteral("qvxtest")));
    EXPECT_EQ(errorOf(QStringLiteral("/x/a.qvxtest")), QStringLiteral("Unknown picture file extension (.qvxtest)"));
    // The reader is registered in mixed case and then found in lower and upper case, so extension
    // lookup ignores letter case.
    PictureLoader::registerReader(QStringLiteral("QvxTest"),
                                  [](const QString &path, PictureLoader::Orientation, QStringList &) {
                                      // The reader makes a picture as wide as the path it is
                                      // given: "/x/a.QVXTEST" has 12 characters, hence the
                                      // expected width of 12.
                                      QImage image(path.size(), 1, QImage::Format_RGB888);
                                      image.fill(Qt::red);
                                      return image;
                                  });
    EXPECT_TRUE(PictureLoader::hasReader(QStringLiteral("qvxtest")));
    const QImage loaded = PictureLoader::load(QStringLiteral("/x/a.QVXTEST"));
    EXPECT_EQ(loaded.size(), QSize(12, 1));
    // The reader returns RGB888, yet the result is RGB32, so the loader converts the output of
    // registered readers as well.
    EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
    EXPECT_EQ(loaded.pixel(0, 0), qRgb(255, 0, 0));
}
