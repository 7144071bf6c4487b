// PNG pictures of every colour type and depth read as ImageMagick shows them on white; a file
// damaged in its picture data converts the rows before the fault with a warning, one that is
// no PNG or has no picture data is refused with the reason.
#include "picture/PictureLoader.h"

#include "LoadingError.h"
#include "support/TestTools.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TestTools;

namespace {

TEST(PngReader, EveryKindReadsAsImageMagickShowsIt)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.png"));
    // "plasma:" fills the picture with a varied colour field. "-fx i/w" sets alpha to the column
    // index over the width, a ramp from transparent on the left to nearly opaque on the right.
    ASSERT_EQ(runTool(kMagick,
                      {QStringLiteral("-size"), QStringLiteral("61x47"), QStringLiteral("plasma:"),
                       QStringLiteral("-alpha"), QStringLiteral("set"), QStringLiteral("-channel"), QStringLiteral("A"),
                       QStringLiteral("-fx"), QStringLiteral("i/w"), QStringLiteral("+channel"), source})
                  .exitCode,
              0);
    // Each case holds the ImageMagick options that write one PNG colour type and depth. The PNG64,
    // PNG48, PNG24 and PNG8 prefixes force 16-bit RGBA, 16-bit RGB, 8-bit RGB and palette output.
    const struct {
        const char *name;
        QStringList options;
    } cases[] = {
        {"rgba16.png", {"-depth", "16", "PNG64:"}},
        {"rgb16.png", {"-alpha", "off", "-depth", "16", "PNG48:"}},
        {"rgb8-interlaced.png", {"-alpha", "off", "-interlace", "PNG", "PNG24:"}},
        {"palette-trns.png", {"-colors", "40", "PNG8:"}},
        {"grey1.png", {"-alpha", "off", "-colorspace", "gray", "-monochrome", "-define", "png:bit-depth=1"}},
        {"grey4.png", {"-alpha", "off", "-colorspace", "gray", "-depth", "4", "-define", "png:color-type=0"}},
        {"grey16.png", {"-alpha", "off", "-colorspace", "gray", "-depth", "16"}},
        {"grey-alpha.png", {"-colorspace", "gray", "-define", "png:color-type=4"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QLatin1String(c.name));
        // The source comes first, then the case's options, then the output file.
        QStringList arguments = QStringList{source} + c.options;
        // A "PNG48:" style prefix goes before the file's name.
        if (arguments.last().endsWith(QLatin1Char(':')))
            arguments.last() += file;
        else
            arguments << file;
        ASSERT_EQ(runTool(kMagick, arguments).exitCode, 0);
        const QString reference = dir.filePath(QLatin1String(c.name) + QStringLiteral(".ppm"));
        // The reference is the file flattened onto white at 8 bits per channel. That is what the
        // reader's result is expected to match, transparency included.
        ASSERT_EQ(
            runTool(kMagick, {file, QStringLiteral("-background"), QStringLiteral("white"), QStringLiteral("-flatten"),
                              QStringLiteral("-depth"), QStringLiteral("8"), reference})
                .exitCode,
            0);
        // `read` returns the warnings alongside the picture, which the tests here need to check.
        const PictureLoader::Loaded ours = PictureLoader::read(file, PictureLoader::Orientation::Upright);
        const QImage theirs(reference);
        ASSERT_EQ(ours.picture.size(), QSize(61, 47));
        // A PSNR of at least 45 dB leaves room for rounding from 16-bit depths and alpha blending,
        // while catching a misread colour type.
        EXPECT_GE(psnr(ours.picture, theirs), 45.0);
        // A whole, valid file must convert without any warning.
        EXPECT_TRUE(ours.warnings.isEmpty());
    }
}

TEST(PngReader, ADamagedFileConvertsWhatItHoldsOrIsRefused)
{
    QTemporaryDir dir;
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString good = dir.filePath(QStringLiteral("good.png"));
    ASSERT_TRUE(picture.save(good, "PNG", 100)); // stored rows: a cut loses the last rows only
    const QByteArray bytes = readFile(good);

    const QString cut = dir.filePath(QStringLiteral("cut.png"));
    // The first half of the stored rows survives the cut. The file then ends inside the picture
    // data.
    ASSERT_TRUE(writeFile(cut, bytes.left(bytes.size() / 2)));
    const PictureLoader::Loaded loaded = PictureLoader::read(cut, PictureLoader::Orientation::Upright);
    ASSERT_EQ(loaded.warnings.size(), 1);
    EXPECT_TRUE(loaded.warnings[0].startsWith(QStringLiteral("damaged PNG data (")))
        << loaded.warnings[0].toStdString();
    // Rows before the cut keep the dark green fill.
    EXPECT_EQ(loaded.picture.pixel(10, 5), qRgb(0, 128, 0)) << "the rows before the cut";
    // Rows past the cut are filled with white.
    EXPECT_EQ(loaded.picture.pixel(10, 250), qRgb(255, 255, 255)) << "the rows after it";

    // A broken end chunk after whole picture data costs nothing.
    const QString noEnd = dir.filePath(QStringLiteral("no-end.png"));
    // Dropping the last 12 bytes removes exactly the empty IEND chunk: a 4-byte length, a 4-byte
    // type and a 4-byte CRC.
    ASSERT_TRUE(writeFile(noEnd, bytes.chopped(12)));
    EXPECT_TRUE(PictureLoader::read(noEnd, PictureLoader::Orientation::Upright).warnings.isEmpty());

    expectRefused(QDir(dir.path()),
                  {
                      {"text.png", QByteArray("this is no picture"), "not a PNG picture"},
                      {"jpeg.png", QByteArray("\xff\xd8\xff\xe0 a JPEG by its start"), "not a PNG picture"},
                      {"empty.png", QByteArray(), "the file is empty"},
                      {"header.png", bytes.left(40), "damaged PNG picture ("},
                  });
}

} // namespace
