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
    for (const char *type : {"bmp3", "bmp"}) {
        const QString bmp = dir.filePath(QStringLiteral("%1.BMP").arg(QLatin1String(type)));
        ASSERT_EQ(runTool(kMagick, {ppm, QStringLiteral("%1:%2").arg(QLatin1String(type), bmp)}).exitCode, 0);
        const QImage loaded = PictureLoader::load(bmp);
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

TEST(PictureLoader, DamagedBitmapRaisesBitmapImageIsNotValid)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.bmp"));
    ASSERT_TRUE(writeFile(damaged, QByteArray("BM this is no bitmap at all, just text")));
    EXPECT_EQ(errorOf(damaged), QStringLiteral("Bitmap image is not valid"));
    // A JPEG named .bmp: the extension decides, and it is no bitmap.
    const QString jpegNamedBmp = dir.filePath(QStringLiteral("photo.bmp"));
    ASSERT_TRUE(writeFile(jpegNamedBmp, JpegCodec::encode(syntheticPhoto(8, 8), 80)));
    EXPECT_EQ(errorOf(jpegNamedBmp), QStringLiteral("Bitmap image is not valid"));
    const QString missing = dir.filePath(QStringLiteral("missing.bmp"));
    EXPECT_EQ(errorOf(missing), QStringLiteral("Cannot open file ") + missing);
}

TEST(PictureLoader, JpegInAnyLetterCaseGoesThroughOurCodec)
{
    QTemporaryDir dir;
    const QByteArray jpeg = JpegCodec::encode(syntheticPhoto(40, 30), 90);
    for (const char *name : {"a.jpg", "b.JPG", "c.jpeg", "d.JpEg"}) {
        const QString path = dir.filePath(QLatin1String(name));
        ASSERT_TRUE(writeFile(path, jpeg));
        EXPECT_TRUE(samePixels(PictureLoader::load(path), JpegCodec::decode(jpeg))) << name;
    }
    const QString damaged = dir.filePath(QStringLiteral("damaged.jpg"));
    ASSERT_TRUE(writeFile(damaged, "GIF89a not a jpeg"));
    EXPECT_TRUE(errorOf(damaged).startsWith(QStringLiteral("JPEG error #")));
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
    ASSERT_EQ(runTool(kMagick, {ppm, ico}).exitCode, 0);
    EXPECT_EQ(PictureLoader::load(ico).size(), QSize(16, 16));
}

TEST(PictureLoader, UnknownExtensionsAreRefusedWithTheirName)
{
    EXPECT_EQ(errorOf(QStringLiteral("/tmp/picture.tiff")), QStringLiteral("Unknown picture file extension (.tiff)"));
    EXPECT_EQ(errorOf(QStringLiteral("/tmp/picture.Avi")), QStringLiteral("Unknown picture file extension (.Avi)"));
    EXPECT_EQ(errorOf(QStringLiteral("/tmp/picture")), QStringLiteral("Unknown picture file extension (.)"));
}

TEST(PictureLoader, ARegisteredReaderTakesItsExtension)
{
    ASSERT_FALSE(PictureLoader::hasReader(QStringLiteral("qvxtest")));
    EXPECT_EQ(errorOf(QStringLiteral("/x/a.qvxtest")), QStringLiteral("Unknown picture file extension (.qvxtest)"));
    PictureLoader::registerReader(QStringLiteral("QvxTest"), [](const QString &path) {
        QImage image(path.size(), 1, QImage::Format_RGB888);
        image.fill(Qt::red);
        return image;
    });
    EXPECT_TRUE(PictureLoader::hasReader(QStringLiteral("qvxtest")));
    const QImage loaded = PictureLoader::load(QStringLiteral("/x/a.QVXTEST"));
    EXPECT_EQ(loaded.size(), QSize(12, 1));
    EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
    EXPECT_EQ(loaded.pixel(0, 0), qRgb(255, 0, 0));
}
