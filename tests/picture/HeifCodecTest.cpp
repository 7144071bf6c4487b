// HEIC and AVIF photographs, made by heif-enc from pictures of the test, read as heif-convert
// reads them: 8 and 10 bits, transparent parts on white, any letter case of the extension; a
// damaged file is refused with its name and the reason.
#include "picture/PictureLoader.h"

#include "LoadingError.h"
#include "support/TestTools.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TestTools;

namespace {

// Fixed paths of the libheif command-line tools: the encoder that makes the files and the
// converter whose output is the reference.
const QString kHeifEnc = QStringLiteral("/usr/bin/heif-enc");
const QString kHeifConvert = QStringLiteral("/usr/bin/heif-convert");

// The picture on white paper, as the program composes transparent parts.
QImage onWhite(const QImage &picture)
{
    // The white fill is painted over with the default source-over mode, so a pixel of alpha a
    // comes out as a blend of its colour and white by a/255.
    QImage white(picture.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter(&white).drawImage(0, 0, picture);
    return white;
}

// A photograph with a transparent left half fading to opaque.
QImage translucentPhoto(int w, int h)
{
    // For the left half, alpha is x * 510 / w, rising from 0 at the left edge to just under opaque
    // at the middle. For w = 96, x = 47 gives 249. The right half keeps the photo's own alpha.
    QImage picture = syntheticPhoto(w, h).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            picture.setPixel(x, y, (picture.pixel(x, y) & 0xffffff) | (uint(x * 510 / w) << 24));
    return picture;
}

TEST(HeifCodec, HeicAndAvifReadAsHeifConvertReadsThem)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.png"));
    ASSERT_TRUE(syntheticPhoto(96, 64).save(plain));
    const QString translucent = dir.filePath(QStringLiteral("translucent.png"));
    ASSERT_TRUE(translucentPhoto(96, 64).save(translucent));
    const QString deep = dir.filePath(QStringLiteral("deep.png"));
    // A 16-bit copy made by ImageMagick, so the 10-bit case has more than 8 bits per channel to
    // encode.
    ASSERT_EQ(runTool(kMagick, {plain, QStringLiteral("-depth"), QStringLiteral("16"), deep}).exitCode, 0);

    const struct {
        const char *name;
        // A reference to one of the three paths above, which outlive the array.
        const QString &source;
        QStringList options;
    } cases[] = {
        {"photo.heic", plain, {}},
        {"photo.HEIF", plain, {}},
        {"photo.avif", plain, {QStringLiteral("-A")}},
        {"photo.AVIF", plain, {QStringLiteral("-A")}},
        {"ten-bits.heic", deep, {QStringLiteral("-b"), QStringLiteral("10")}},
        {"transparent.heic", translucent, {}},
        {"transparent.avif", translucent, {QStringLiteral("-A")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QLatin1String(c.name));
        // The case's options come first (-A for AVIF, -b 10 for ten bits), then quality 90, the
        // source and -o with the target.
        const ToolResult encoded = runTool(kHeifEnc, c.options + QStringList{QStringLiteral("-q"), QStringLiteral("90"),
                                                                             c.source, QStringLiteral("-o"), file});
        ASSERT_EQ(encoded.exitCode, 0) << encoded.err.toStdString();
        const QString reference = dir.filePath(QLatin1String(c.name) + QStringLiteral(".png"));
        ASSERT_EQ(runTool(kHeifConvert, {file, reference}).exitCode, 0);

        const PictureLoader::Loaded ours = PictureLoader::read(file, PictureLoader::Orientation::Upright);
        // heif-convert's PNG keeps alpha, so it is laid on white as the loader composes it.
        const QImage theirs = onWhite(QImage(reference));
        ASSERT_EQ(ours.picture.size(), QSize(96, 64));
        // Two different decoders: close (45 dB or more), not equal.
        EXPECT_GE(psnr(ours.picture, theirs), 45.0);
        EXPECT_TRUE(ours.warnings.isEmpty());
    }
}

TEST(HeifCodec, ADamagedFileIsRefusedWithItsNameAndTheReason)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.png"));
    ASSERT_TRUE(syntheticPhoto(64, 48).save(source));
    const QString good = dir.filePath(QStringLiteral("good.heic"));
    // A well-formed file at the encoder's defaults, whose bytes are cut to make the damaged cases.
    ASSERT_EQ(runTool(kHeifEnc, {source, QStringLiteral("-o"), good}).exitCode, 0);
    const QByteArray bytes = readFile(good);

    // The first 200 bytes and two thirds of the file must give different reasons: a damaged
    // header, and data that ends early. The open parenthesis leaves room for the library's own
    // detail after the reason.
    expectRefused(QDir(dir.path()), {
                                        {"text.heic", QByteArray("this is no picture"), "not a HEIF or AVIF picture"},
                                        {"empty.avif", QByteArray(), "the file is empty"},
                                        {"header-only.heic", bytes.left(200), "damaged HEIF picture ("},
                                        {"cut.heic", bytes.left(bytes.size() * 2 / 3), "the file ends early ("},
                                    });
    const QString missing = dir.filePath(QStringLiteral("missing.heic"));
    // The message is the path, a colon, then the reason with the system's detail in parentheses.
    EXPECT_TRUE(loadingError(missing).startsWith(missing + QStringLiteral(": the file cannot be opened (")));
}

} // namespace
