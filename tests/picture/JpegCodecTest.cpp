// The JPEG codec against libjpeg-turbo's own tools: our decode equals `djpeg -dct float`
// pixel for pixel (block smoothing included), our encode equals `cjpeg -dct float -baseline`
// byte for byte, CMYK inputs match ImageMagick's conversion, and libjpeg's errors arrive as
// AppError with its message, without leaks (the sanitizer build checks that).
#include "picture/JpegCodec.h"

#include "base/Error.h"
#include "support/TestTools.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

using namespace TestTools;

namespace {

// cjpeg reads the PPM on its standard input and writes the JPEG on its standard output. EXPECT
// instead of ASSERT because gtest's fatal assertions work only in functions returning void.
QByteArray cjpeg(const QImage &picture, const QStringList &options)
{
    const ToolResult result = runTool(QStringLiteral("cjpeg"), options, toPpm(picture));
    EXPECT_EQ(result.exitCode, 0) << result.err.constData();
    return result.out;
}

// The caller's options come before -dct float -pnm, so -nosmooth or others are kept. Float is the
// DCT the codec's decode is compared against.
QImage djpeg(const QByteArray &jpeg, QStringList options = {})
{
    options << QStringLiteral("-dct") << QStringLiteral("float") << QStringLiteral("-pnm");
    const ToolResult result = runTool(QStringLiteral("djpeg"), options, jpeg);
    // Exit code 2 lets a truncated file pass: djpeg then still writes the partial picture.
    EXPECT_TRUE(result.exitCode == 0 || result.exitCode == 2) << result.err.constData(); // 2: warnings
    return readPnm(result.out);
}

// Blocks of 8x8 pixels of one CMYK colour each, side by side, at quality 100 without
// subsampling, with or without the Adobe marker.
QByteArray encodeCmykBlocks(const uchar (*blocks)[4], int count, bool adobe)
{
    // libjpeg's standard error manager ends the process on an error, so this helper is used only
    // on input it can compress.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and sets its size at jpeg_finish_compress; it is
    // released with free after being copied.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(count * 8);
    cinfo.image_height = 8;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    // jpeg_set_defaults reads in_color_space, so that must be set first.
    // jpeg_set_colorspace(JCS_CMYK) then keeps four plain components, with no YCCK transform.
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_CMYK);
    // Set after jpeg_set_colorspace, which turns the Adobe marker on for CMYK; set before, it
    // would be overwritten.
    cinfo.write_Adobe_marker = adobe ? TRUE : FALSE;
    // TRUE forces baseline-compatible quantisation tables even at quality 100.
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // One row is built and written eight times. Pixel i takes block i / 8, so block b covers
    // columns 8b to 8b + 7.
    std::vector<unsigned char> row(std::size_t(count) * 8 * 4);
    for (int i = 0; i < count * 8; ++i)
        std::copy(blocks[i / 8], blocks[i / 8] + 4, row.begin() + i * 4);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray result(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return result;
}

// The decoder's message for data it refuses, or an empty string when the data decodes.
QString errorOf(const QByteArray &data)
{
    try {
        JpegCodec::decode(data);
    } catch (const AppError &e) {
        return e.message();
    }
    return QString();
}

// The marker segments before the scan: whether a start-of-frame of this type is present.
bool hasMarker(const QByteArray &jpeg, uchar marker)
{
    // Segments follow SOI at offset 2 as FF, a marker byte and a big-endian length that counts
    // itself. An APP0 of length 16 at offset 2 thus moves i to 20. The walk stops at SOS (DA),
    // where entropy-coded data begins, and at any byte that is not FF.
    for (qsizetype i = 2; i + 4 <= jpeg.size();) {
        if (uchar(jpeg[i]) != 0xff)
            return false;
        const uchar m = uchar(jpeg[i + 1]);
        if (m == marker)
            return true;
        if (m == 0xda)
            return false;
        i += 2 + ((uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]));
    }
    return false;
}

} // namespace

// Ten ways of coding one photograph, from sampling factors to arithmetic coding. Each must decode
// to RGB32 pixels identical to djpeg's.
TEST(JpegCodec, DecodeEqualsDjpegFloatForEveryKindOfInput)
{
    const QImage photo = syntheticPhoto(203, 131, 7);
    const struct {
        const char *name;
        QStringList options;
    } kinds[] = {
        {"4:2:0 baseline", {}},
        {"4:4:4", {QStringLiteral("-sample"), QStringLiteral("1x1")}},
        {"4:2:2", {QStringLiteral("-sample"), QStringLiteral("2x1")}},
        {"4:4:0", {QStringLiteral("-sample"), QStringLiteral("1x2")}},
        {"progressive", {QStringLiteral("-progressive")}},
        {"optimised quality 20", {QStringLiteral("-optimize"), QStringLiteral("-quality"), QStringLiteral("20")}},
        {"restart markers", {QStringLiteral("-restart"), QStringLiteral("1")}},
        {"greyscale", {QStringLiteral("-grayscale")}},
        {"RGB without colour transform", {QStringLiteral("-rgb")}},
        {"arithmetic", {QStringLiteral("-arithmetic")}},
    };
    for (const auto &kind : kinds) {
        const QByteArray jpeg = cjpeg(photo, kind.options);
        const QImage ours = JpegCodec::decode(jpeg);
        EXPECT_EQ(ours.format(), QImage::Format_RGB32) << kind.name;
        EXPECT_TRUE(samePixels(ours, djpeg(jpeg))) << kind.name;
    }
}

TEST(JpegCodec, DecodeOfOddSizesEqualsDjpeg)
{
    // Sizes that are no multiple of the 8- or 16-pixel blocks, down to a single pixel or two rows,
    // so partial blocks at the edges are decoded too.
    for (const QSize size : {QSize(1, 1), QSize(17, 9), QSize(8, 300), QSize(301, 2)}) {
        const QByteArray jpeg = cjpeg(syntheticPhoto(size.width(), size.height(), 3), {});
        EXPECT_TRUE(samePixels(JpegCodec::decode(jpeg), djpeg(jpeg))) << size.width() << "x" << size.height();
    }
}

TEST(JpegCodec, BlockSmoothingIsOnForAnIncompleteProgressiveFile)
{
    // A progressive file cut after its first scans: libjpeg's block smoothing estimates the
    // missing coefficients, so the result with smoothing differs from the one without. The
    // truncation is a warning, not an error, and the picture decodes as far as it goes.
    const QByteArray full = cjpeg(syntheticPhoto(256, 192, 5), {QStringLiteral("-progressive")});
    // A quarter of the bytes ends the file inside the progressive scans.
    const QByteArray cut = full.left(full.size() / 4);
    const QImage smoothed = djpeg(cut);
    const QImage unsmoothed = djpeg(cut, {QStringLiteral("-nosmooth")});
    // Guards the test itself: if smoothing changed nothing, the comparison below would prove
    // nothing.
    ASSERT_FALSE(samePixels(smoothed, unsmoothed)) << "the file should exercise smoothing";
    QStringList warnings;
    const QImage ours = JpegCodec::decode(cut, &warnings);
    EXPECT_TRUE(samePixels(ours, smoothed));
    EXPECT_EQ(warnings,
              QStringList{QStringLiteral("the file ends early: what it holds is converted, the rest is grey")});
    warnings.clear();
    // The complete file must give no warnings, so the one above comes only from the truncation.
    JpegCodec::decode(full, &warnings);
    EXPECT_TRUE(warnings.isEmpty());
}

TEST(JpegCodec, EncodeEqualsCjpegFloatBaselineByteForByte)
{
    const QImage photo = syntheticPhoto(240, 320, 11);
    // The extremes 1 and 100 test quantisation tables clamped at both ends.
    for (const int quality : {1, 10, 24, 50, 80, 95, 100}) {
        const QByteArray ours = JpegCodec::encode(photo, quality);
        const QByteArray reference =
            cjpeg(photo, {QStringLiteral("-dct"), QStringLiteral("float"), QStringLiteral("-quality"),
                          QString::number(quality), QStringLiteral("-baseline")});
        EXPECT_EQ(ours, reference) << "quality " << quality;
        // C0 is the baseline start-of-frame and C2 the progressive one.
        EXPECT_TRUE(hasMarker(ours, 0xc0)) << "baseline frame, quality " << quality;
        EXPECT_FALSE(hasMarker(ours, 0xc2)) << "never progressive";
    }
}

TEST(JpegCodec, EncodeIsColourJfifWithSubsampledChroma)
{
    const QByteArray jpeg = JpegCodec::encode(syntheticPhoto(33, 21), 80);
    ASSERT_GE(jpeg.size(), 20);
    // SOI (2 bytes), the APP0 marker (2) and its length (2) put the JFIF identifier at offset 6
    // when APP0 comes first.
    EXPECT_EQ(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
    const ToolResult identify =
        runTool(QStringLiteral("/usr/bin/identify"),
                {QStringLiteral("-format"), QStringLiteral("%[colorspace] %[jpeg:sampling-factor] %w %h"),
                 QStringLiteral("jpeg:-")},
                jpeg);
    // 2x2 for luma against 1x1 for both chroma components: chroma is halved in both directions
    // (4:2:0).
    EXPECT_EQ(identify.out.trimmed(), QByteArray("sRGB 2x2,1x1,1x1 33 21"));
}

// The smooth pipeline keeps every colour sample from quality 90 up; below, and in the classic
// pipeline at any quality, the colour is halved in both directions.
TEST(JpegCodec, FullChromaFromQualityNinetyInTheSmoothPipeline)
{
    const struct {
        int quality;
        Pipeline pipeline;
        const char *sampling;
    } cases[] = {
        {1, Pipeline::Smooth, "2x2,1x1,1x1"},   {89, Pipeline::Smooth, "2x2,1x1,1x1"},
        {90, Pipeline::Smooth, "1x1,1x1,1x1"},  {100, Pipeline::Smooth, "1x1,1x1,1x1"},
        {95, Pipeline::Classic, "2x2,1x1,1x1"}, {100, Pipeline::Classic, "2x2,1x1,1x1"},
    };
    for (const auto &c : cases) {
        // chromaFor turns quality and pipeline into the chroma mode that encode then uses.
        const QByteArray jpeg =
            JpegCodec::encode(syntheticPhoto(33, 21), c.quality, JpegCodec::chromaFor(c.quality, c.pipeline));
        const ToolResult identify = runTool(
            QStringLiteral("/usr/bin/identify"),
            {QStringLiteral("-format"), QStringLiteral("%[jpeg:sampling-factor]"), QStringLiteral("jpeg:-")}, jpeg);
        EXPECT_EQ(identify.out.trimmed(), QByteArray(c.sampling)) << c.quality;
    }
}

// A target just within each reduction takes it; one pixel more in either direction takes the
// next smaller one.
TEST(JpegCodec, ReductionLeavesTwiceThePixelsDrawnInEachDirection)
{
    const struct {
        QSize drawn;
        int reduction;
    } cases[] = {
        {{250, 187}, 8},  {{251, 187}, 4},  {{250, 188}, 4},  {{500, 375}, 4},   {{501, 375}, 2},   {{500, 376}, 2},
        {{1000, 750}, 2}, {{1001, 750}, 1}, {{1000, 751}, 1}, {{4000, 3000}, 1}, {{8000, 6000}, 1}, {{1, 1}, 8},
    };
    // The stored picture is 4000 x 3000. Reduction 8 gives 500 x 375, enough for 250 x 187 since 2
    // x 187 = 374 <= 375. 251 or 188 needs more, so 4 is taken. The same holds at 2 for 1000 x
    // 750. A target of the stored size or larger, 8000 x 6000, takes 1; 1 x 1 takes the most, 8.
    for (const auto &c : cases)
        EXPECT_EQ(JpegCodec::reductionFor(QSize(4000, 3000), c.drawn), c.reduction)
            << c.drawn.width() << "x" << c.drawn.height();
}

// Decoding at a reduction gives libjpeg's own scaled picture (djpeg -scale), rounded up in size.
TEST(JpegCodec, ReducedDecodeEqualsDjpegScaled)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.jpg"));
    ASSERT_TRUE(writeFile(path, JpegCodec::encode(syntheticPhoto(1001, 751, 9), 92)));
    for (const int reduction : {1, 2, 4, 8}) {
        QSize asked;
        // The callback receives the stored size from the header before decoding and returns the
        // reduction to use.
        const JpegCodec::ReducedPicture reduced = JpegCodec::decodeFileReduced(path, [&](QSize stored) {
            asked = stored;
            return reduction;
        });
        EXPECT_EQ(asked, QSize(1001, 751));
        EXPECT_EQ(reduced.storedSize, QSize(1001, 751));
        EXPECT_EQ(reduced.reduction, reduction);
        // Each side is divided with rounding up: 1001 at 1/8 is 126 and 751 is 94.
        EXPECT_EQ(reduced.picture.size(), QSize((1001 + reduction - 1) / reduction, (751 + reduction - 1) / reduction));
        const ToolResult djpeg = runTool(QStringLiteral("djpeg"),
                                         {QStringLiteral("-scale"), QStringLiteral("1/%1").arg(reduction),
                                          QStringLiteral("-dct"), QStringLiteral("int"), QStringLiteral("-pnm"), path});
        ASSERT_EQ(djpeg.exitCode, 0);
        EXPECT_TRUE(samePixels(reduced.picture, readPnm(djpeg.out))) << "1/" << reduction;
    }
}

TEST(JpegCodec, EncodeTakesAnyQImageFormatAndClampsTheQuality)
{
    const QImage photo = syntheticPhoto(64, 48);
    const QByteArray reference = JpegCodec::encode(photo, 80);
    // The input's format must not change a single byte of the output.
    EXPECT_EQ(JpegCodec::encode(photo.convertToFormat(QImage::Format_RGB888), 80), reference);
    EXPECT_EQ(JpegCodec::encode(photo.convertToFormat(QImage::Format_ARGB32), 80), reference);
    // Quality is clamped to 1..100: 0 codes as 1, 101 as 100.
    EXPECT_EQ(JpegCodec::encode(photo, 0), JpegCodec::encode(photo, 1));
    EXPECT_EQ(JpegCodec::encode(photo, 101), JpegCodec::encode(photo, 100));
}

TEST(JpegCodec, RoundTripKeepsThePicture)
{
    const QImage photo = syntheticPhoto(120, 90, 2);
    const QImage back = JpegCodec::decode(JpegCodec::encode(photo, 100));
    // A loose bound on the mean difference.
    EXPECT_LE(meanDifference(back, photo), 12.0); // lossy and chroma halved, but the same picture
}

TEST(JpegCodec, AdobeYcckFromImageMagickConvertsLikeImageMagick)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.ppm"));
    const QString cmykFile = dir.filePath(QStringLiteral("cmyk.jpg"));
    ASSERT_TRUE(writeFile(input, toPpm(syntheticPhoto(96, 64, 9))));
    // ImageMagick writes a CMYK JPEG; the check below confirms it carries the Adobe marker.
    ASSERT_EQ(runTool(kMagick, {input, QStringLiteral("-colorspace"), QStringLiteral("CMYK"),
                                QStringLiteral("-quality"), QStringLiteral("95"), cmykFile})
                  .exitCode,
              0);
    const QByteArray cmyk = readFile(cmykFile);
    ASSERT_TRUE(cmyk.contains("Adobe"));
    const QImage ours = JpegCodec::decode(cmyk);

    // The -define comes before the input so that it applies when ImageMagick reads it.
    const ToolResult magick =
        runTool(kMagick, {QStringLiteral("-define"), QStringLiteral("jpeg:dct-method=float"), cmykFile,
                          QStringLiteral("-colorspace"), QStringLiteral("sRGB"), QStringLiteral("ppm:-")});
    ASSERT_EQ(magick.exitCode, 0);
    EXPECT_LE(maxDifference(ours, readPnm(magick.out)), 2);
}

TEST(JpegCodec, CmykWithAndWithoutAdobeMarker)
{
    // Flat 8x8 blocks of known CMYK bytes, written by libjpeg itself as a four-component CMYK
    // file. With the Adobe marker the bytes are inverted (0 = full ink), as Adobe applications
    // write them; without it they are plain ink amounts.
    const uchar blocks[][4] = {{0, 0, 0, 0}, {255, 255, 255, 255}, {255, 127, 64, 200}, {30, 200, 90, 10}};
    for (const bool adobe : {true, false}) {
        const QByteArray jpeg = encodeCmykBlocks(blocks, 4, adobe);
        ASSERT_EQ(jpeg.contains("Adobe"), adobe);
        const QImage ours = JpegCodec::decode(jpeg);
        ASSERT_EQ(ours.size(), QSize(32, 8));
        for (int i = 0; i < 4; ++i) {
            // With the Adobe marker each stored byte is already 255 minus the ink, so it is used
            // as is; without it, the ink is inverted first. Red is then c * k / 255. For block 2
            // with the marker: 255 * 200 / 255 = 200, 127 * 200 / 255 = 99, 64 * 200 / 255 = 50.
            int c = blocks[i][0], m = blocks[i][1], y = blocks[i][2], k = blocks[i][3];
            if (!adobe)
                c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
            const QRgb expected = qRgb(c * k / 255, m * k / 255, y * k / 255);
            // Column i * 8 + 3, row 4 lies inside block i, away from the edges shared with its
            // neighbours.
            const QRgb got = ours.pixel(i * 8 + 3, 4);
            EXPECT_LE(std::abs(qRed(got) - qRed(expected)), 1) << adobe << " block " << i;
            EXPECT_LE(std::abs(qGreen(got) - qGreen(expected)), 1) << adobe << " block " << i;
            EXPECT_LE(std::abs(qBlue(got) - qBlue(expected)), 1) << adobe << " block " << i;
        }
    }
}

TEST(JpegCodec, LibjpegErrorsBecomeAReasonAPersonCanRead)
{
    // Data that starts as a BMP signature and an empty input each get their own reason rather than
    // libjpeg's wording.
    EXPECT_EQ(errorOf(QByteArray("BM\x36\x00\x00\x00 not a jpeg at all")), QStringLiteral("not a JPEG picture"));
    EXPECT_EQ(errorOf(QByteArray()), QStringLiteral("the file is empty"));

    const QByteArray good = cjpeg(syntheticPhoto(40, 30), {});
    // Only the start of the header: libjpeg finds no image in it.
    EXPECT_TRUE(errorOf(good.left(30)).startsWith(QStringLiteral("damaged JPEG data (")))
        << errorOf(good.left(30)).toStdString();
    // A frame header with a bad precision.
    QByteArray badPrecision = good;
    // In SOF0 the two-byte length follows FF C0, so the sample precision sits at offset 4.
    // Baseline allows only 8, so 7 makes the frame damaged.
    const qsizetype sof = badPrecision.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(sof, 0);
    badPrecision[sof + 4] = 7;
    EXPECT_TRUE(errorOf(badPrecision).startsWith(QStringLiteral("damaged JPEG data (")));
}

TEST(JpegCodec, AHeaderClaimingAnEnormousPictureIsRefused)
{
    QByteArray jpeg = cjpeg(syntheticPhoto(40, 30), {});
    const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(sof, 0);
    // Height and width follow the precision as big-endian pairs. The refusal names width first,
    // then height.
    jpeg[sof + 5] = char(0xea); // height 60000
    jpeg[sof + 6] = char(0x60);
    jpeg[sof + 7] = char(0xea); // width 60000
    jpeg[sof + 8] = char(0x60);
    EXPECT_EQ(errorOf(jpeg), QStringLiteral("Picture too large (60000 x 60000)"));
}

TEST(JpegCodec, DecodeFileReadsTheFileAndReportsAMissingOne)
{
    QTemporaryDir dir;
    // A Cyrillic file name, so the path must reach the file without loss.
    const QString path = dir.filePath(QStringLiteral("Фото.jpg"));
    const QByteArray jpeg = cjpeg(syntheticPhoto(50, 40), {});
    ASSERT_TRUE(writeFile(path, jpeg));
    EXPECT_TRUE(samePixels(JpegCodec::decodeFile(path), JpegCodec::decode(jpeg)));
    const QString missing = dir.filePath(QStringLiteral("missing.jpg"));
    try {
        JpegCodec::decodeFile(missing);
        FAIL() << "no error";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("the file cannot be opened ("))) << e.message().toStdString();
    }
}

TEST(JpegCodec, WriteFileReplacesTheTargetOnlyWhenComplete)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.jpg"));
    ASSERT_TRUE(writeFile(path, "old contents"));
    const QImage photo = syntheticPhoto(64, 48);
    // With halved chroma at 80 the written file must equal encode(photo, 80), so encode's default
    // is halved chroma too. The directory listing then proves no temporary file is left.
    JpegCodec::writeFile(photo, 80, JpegCodec::Chroma::Halved, path);
    EXPECT_EQ(readFile(path), JpegCodec::encode(photo, 80));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.jpg")}) << "no temporary left";

    // A folder that does not exist, and a "folder" that is a file: nothing can be created,
    // and the message says why.
    const struct {
        QString target;
        QString reason;
    } refused[] = {
        {dir.filePath(QStringLiteral("missing/out.jpg")), QStringLiteral("No such file or directory")},
        {path + QStringLiteral("/x.jpg"), QStringLiteral("Not a directory")},
    };
    // Each target fails when the file is created. The message is the target and the system's
    // reason.
    for (const auto &r : refused) {
        try {
            JpegCodec::writeFile(photo, 80, JpegCodec::Chroma::Halved, r.target);
            ADD_FAILURE() << "no error for " << r.target.toStdString();
        } catch (const AppError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Cannot create file %1: %2").arg(r.target, r.reason));
        }
    }
    // The file written earlier is unchanged by the writes that failed.
    EXPECT_EQ(readFile(path), JpegCodec::encode(photo, 80));
}
