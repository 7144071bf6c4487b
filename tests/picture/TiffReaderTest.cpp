// TIFF pictures of the kinds scanners and photo editors write, read as ImageMagick shows them:
// 16-bit samples in strips, tiles and separate planes, alpha, palettes, CMYK, CIE L*a*b* with
// the white point of the file or D50, signed 16-bit grey. A damaged file converts what can be
// read with a warning, or is refused with the reason; libtiff prints nothing.
#include "picture/PictureLoader.h"

#include "LoadingError.h"
#include "support/TestTools.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tiffio.h>

using namespace TestTools;

namespace {

// The largest difference of the red, green and blue channels, ignoring alpha; (255,0,0) against
// (243,3,0) gives 12.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// A picture that has every hue and dark and light parts.
QString writeSource(const QTemporaryDir &dir)
{
    // ImageMagick draws a swirled 64x48 red-to-blue gradient and appends a darker, hue-turned copy
    // below it, so the picture is 64x96; EXPECT is used instead of ASSERT because ASSERT only
    // works in a function returning void.
    const QString source = dir.filePath(QStringLiteral("source.png"));
    EXPECT_EQ(runTool(kMagick, {QStringLiteral("-size"), QStringLiteral("64x48"), QStringLiteral("gradient:red-blue"),
                                QStringLiteral("-swirl"), QStringLiteral("90"), QStringLiteral("("),
                                QStringLiteral("+clone"), QStringLiteral("-modulate"), QStringLiteral("60,100,40"),
                                QStringLiteral(")"), QStringLiteral("-append"), source})
                  .exitCode,
              0);
    return source;
}

TEST(TiffReader, EveryLayoutReadsAsImageMagickShowsIt)
{
    QTemporaryDir dir;
    const QString source = writeSource(dir);
    // Each case is a file name and the ImageMagick options that write the source in that layout;
    // the .TIFF name checks that the extension is found whatever its letter case.
    const struct {
        const char *name;
        QStringList options;
    } cases[] = {
        {"strips16.tif", {"-depth", "16", "-define", "tiff:rows-per-strip=8"}},
        {"tiles16.tif", {"-depth", "16", "-define", "tiff:tile-geometry=16x16"}},
        {"planes16.tif", {"-depth", "16", "-interlace", "plane"}},
        {"alpha16.tif", {"-alpha", "set", "-channel", "A", "-fx", "i/w", "+channel", "-depth", "16"}},
        {"palette.tif", {"-colors", "200", "-type", "Palette"}},
        {"grey.TIFF", {"-colorspace", "gray", "-depth", "8"}},
        {"cmyk.tif", {"-colorspace", "CMYK", "-depth", "8"}},
        {"cmyk16.tif", {"-colorspace", "CMYK", "-depth", "16"}},
        {"lab8.tif", {"-depth", "8", "-colorspace", "Lab"}},
        {"lab16.tif", {"-depth", "16", "-colorspace", "Lab"}},
        {"signed-grey.tif", {"-colorspace", "gray", "-depth", "16", "-define", "quantum:format=signed"}},
        {"lzw-tiles.tif", {"-compress", "LZW", "-define", "tiff:tile-geometry=32x16"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QLatin1String(c.name));
        // The case's options come between the source and the output file, so they act on the
        // source before it is written.
        ASSERT_EQ(runTool(kMagick, QStringList{source} + c.options + QStringList{file}).exitCode, 0);
        const QString reference = dir.filePath(QLatin1String(c.name) + QStringLiteral(".ppm"));
        // The reference is flattened onto white and turned into 8-bit sRGB, so alpha, CMYK and
        // L*a*b* are compared as the colours the loader must give; in alpha16, -fx i/w makes the
        // alpha rise from left to right.
        ASSERT_EQ(runTool(kMagick, {file, QStringLiteral("-background"), QStringLiteral("white"),
                                    QStringLiteral("-flatten"), QStringLiteral("-colorspace"), QStringLiteral("sRGB"),
                                    QStringLiteral("-depth"), QStringLiteral("8"), reference})
                      .exitCode,
                  0);
        const PictureLoader::Loaded ours = PictureLoader::read(file, PictureLoader::Orientation::Upright);
        const QImage theirs(reference);
        ASSERT_EQ(ours.picture.size(), theirs.size());
        // At least 35 dB leaves room for rounding in the colour conversions; any warning on a good
        // file fails the case.
        EXPECT_GE(psnr(ours.picture, theirs), 35.0);
        EXPECT_TRUE(ours.warnings.isEmpty()) << ours.warnings.join(QLatin1Char('\n')).toStdString();
    }
}

// L*a*b* as photo editors write it, with no white point named: D50, whose white shows white.
TEST(TiffReader, LabWithoutAWhitePointIsRelativeToD50)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("d50.tif"));
    const struct {
        double lightness, a, b;
        QRgb srgb;
        int tolerance; // a* and b* are stored whole: at the edge of sRGB that moves the dark side
    } patches[] = {
        {100, 0, 0, qRgb(255, 255, 255), 1},
        {53.585, 0, 0, qRgb(128, 128, 128), 1},
        {0, 0, 0, qRgb(0, 0, 0), 1},
        {54.29, 80.80, 69.89, qRgb(255, 0, 0), 12},
        {87.82, -79.29, 80.99, qRgb(0, 255, 0), 12},
        {29.57, 68.30, -112.03, qRgb(0, 0, 255), 12},
    };
    const int count = int(std::size(patches));
    {
        // Written with libtiff directly so that the file names no white point, only the
        // photometric L*a*b* tag.
        TIFF *tiff = TIFFOpen(QFile::encodeName(file).constData(), "w");
        ASSERT_NE(tiff, nullptr);
        // One row of 6 pixels, one pixel per patch, 8-bit contiguous samples in a single one-row
        // strip.
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, count);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 1);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_CIELAB);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 1);
        QByteArray row;
        // L* is stored scaled to 0..255 and a*, b* as signed bytes: 53.585 becomes 137, and
        // -112.03 becomes -112, still inside a signed byte.
        for (const auto &patch : patches)
            row.append(char(std::lround(patch.lightness * 255 / 100)))
                .append(char(std::lround(patch.a)))
                .append(char(std::lround(patch.b)));
        // Writes row 0 of sample plane 0; libtiff returns 1 when the row is written.
        ASSERT_EQ(TIFFWriteScanline(tiff, row.data(), 0, 0), 1);
        // Closing writes the directory, so the loader below sees a complete file.
        TIFFClose(tiff);
    }
    const QImage ours = PictureLoader::load(file);
    ASSERT_EQ(ours.size(), QSize(count, 1));
    for (int i = 0; i < count; ++i)
        EXPECT_LE(distance(ours.pixel(i, 0), patches[i].srgb), patches[i].tolerance) << "patch " << i;
}

TEST(TiffReader, ADamagedFileConvertsWithAWarningOrIsRefused)
{
    QTemporaryDir dir;
    const QString source = writeSource(dir);
    const QString good = dir.filePath(QStringLiteral("good.tif"));
    // Strips of 8 rows first, the directory after them.
    ASSERT_EQ(runTool(kMagick, {source, QStringLiteral("-compress"), QStringLiteral("LZW"), QStringLiteral("-define"),
                                QStringLiteral("tiff:rows-per-strip=8"), good})
                  .exitCode,
              0);
    const QByteArray bytes = readFile(good);

    // Garbage over some strips: the others convert, with a warning.
    const QString garbled = dir.filePath(QStringLiteral("garbled.tif"));
    QByteArray garbledBytes = bytes;
    // Overwrites the second quarter of the file with 0xff bytes; the header, the first strip and,
    // at the end, the directory are left as they were.
    garbledBytes.replace(bytes.size() / 4, bytes.size() / 4, QByteArray(bytes.size() / 4, char(0xff)));
    ASSERT_TRUE(writeFile(garbled, garbledBytes));
    const PictureLoader::Loaded loaded = PictureLoader::read(garbled, PictureLoader::Orientation::Upright);
    // Exactly one warning, however many strips are damaged.
    ASSERT_EQ(loaded.warnings.size(), 1);
    EXPECT_TRUE(loaded.warnings[0].startsWith(QStringLiteral("damaged TIFF data (")))
        << loaded.warnings[0].toStdString();
    const QImage whole = PictureLoader::load(good);
    // The first 8 rows, the first strip, match the undamaged file pixel for pixel.
    EXPECT_EQ(loaded.picture.copy(0, 0, 64, 8), whole.copy(0, 0, 64, 8)) << "the first strip is whole";

    // Each entry is a file name, the bytes written to it and the text the refusal is expected to
    // carry: plain text, nothing, only the 8-byte header, and the first half with the directory
    // lost.
    expectRefused(
        QDir(dir.path()),
        {
            {"text.tif", QByteArray("this is no picture"), "damaged or not a TIFF picture ("},
            {"empty.tif", QByteArray(), "the file is empty"},
            {"header.tif", bytes.left(8), "damaged or not a TIFF picture ("},
            {"cut.tif", bytes.left(bytes.size() / 2), "damaged or not a TIFF picture ("}, // the directory is lost
        });
}

} // namespace
