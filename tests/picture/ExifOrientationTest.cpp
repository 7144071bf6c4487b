// Photographs turned upright by their EXIF orientation, checked against ImageMagick's
// -auto-orient on the same files; files without the tag, or with a damaged EXIF block, stay
// as stored.
#include "picture/ExifOrientation.h"

#include "picture/JpegCodec.h"
#include "picture/PictureLoader.h"
#include "support/ExifJpeg.h"
#include "support/OrientedFiles.h"
#include "support/TestTools.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ExifJpeg;
using namespace TestTools;

namespace {

// The largest difference over red, green and blue, so one tolerance bounds every channel on its
// own; alpha is not compared.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The colours a few pixels in from each corner, where the JPEG's blur of the edges does not reach.
std::vector<QRgb> corners(const QImage &picture)
{
    // r and b sit four pixels in from the right and bottom edges, matching the 4 used on the left
    // and top. The order top-left, top-right, bottom-left, bottom-right is the same for every
    // picture, so index i always compares like corners.
    const int r = picture.width() - 5, b = picture.height() - 5;
    return {picture.pixel(4, 4), picture.pixel(r, 4), picture.pixel(4, b), picture.pixel(r, b)};
}

// One stored JPEG is given each of the eight EXIF orientation values in turn. The tag must read
// back unchanged, and the turned picture must match ImageMagick's -auto-orient. The size check
// catches a wrong transpose, since orientations 5 to 8 swap width and height.
TEST(ExifOrientation, EveryOrientationComesOutAsImageMagickShowsIt)
{
    QTemporaryDir dir;
    const QByteArray stored = JpegCodec::encode(quadrants(48, 32), 95);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QString file = dir.filePath(QStringLiteral("o%1.jpg").arg(orientation));
        ASSERT_TRUE(writeFile(file, withApp1(stored, exifBlock(orientation))));
        ASSERT_EQ(ExifOrientation::read(file), orientation);

        const QImage ours = ExifOrientation::upright(JpegCodec::decodeFile(file), orientation);
        const QString reference = dir.filePath(QStringLiteral("o%1.ppm").arg(orientation));
        ASSERT_EQ(runTool(kMagick, {file, QStringLiteral("-auto-orient"), reference}).exitCode, 0);
        const QImage theirs(reference);
        ASSERT_EQ(ours.size(), theirs.size());
        const std::vector<QRgb> want = corners(theirs);
        const std::vector<QRgb> got = corners(ours);
        // 16 per channel leaves room for two different JPEG decoders' rounding.
        for (int i = 0; i < 4; ++i)
            EXPECT_LE(distance(got[i], want[i]), 16) << "corner " << i;
    }
}

TEST(ExifOrientation, NoTagOrADamagedBlockLeavesThePictureAsStored)
{
    QTemporaryDir dir;
    const QByteArray stored = JpegCodec::encode(quadrants(16, 8), 90);
    QByteArray truncatedTag = exifBlock(6);
    // The APP1 length field counts its own two bytes but not the FF E1 marker, so it becomes the
    // block's size minus 2. Only the low byte is written.
    truncatedTag.chop(8); // the entry's value runs past the block
    truncatedTag[3] = char(truncatedTag.size() - 2);
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"plain", stored},
        {"garbage", withApp1(stored, QByteArray("\xFF\xE1\x00\x0A"
                                                "Exif\0\0\xFF\xFF",
                                                12))},
        {"truncated", withApp1(stored, truncatedTag)},
        {"out of range", withApp1(stored, exifBlock(9))},
        {"not a JPEG", QByteArray("no picture at all")},
    };
    // Every case gives 1, the upright value: the garbage block, the cut entry, the value 9 (beyond
    // the eight defined) and a file that is no JPEG at all.
    for (const auto &c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeFile(file, c.bytes));
        EXPECT_EQ(ExifOrientation::read(file), 1) << c.name;
    }
    // A file that does not exist also reads as 1 rather than failing.
    EXPECT_EQ(ExifOrientation::read(dir.filePath(QStringLiteral("missing.jpg"))), 1);
}

// Every format that carries an orientation is read upright through the loader, and as stored
// when the orientation is not wanted.
TEST(ExifOrientation, EveryFormatsOrientationTurnsThePictureUpright)
{
    QTemporaryDir dir;
    const QImage stored = quadrants(48, 32);
    for (const QString &extension : OrientedFiles::extensions()) {
        // 3 is the half turn, 6 and 8 the quarter turns and 7 a transposing mirror, so both sizes
        // and mirroring are exercised in every format.
        for (const int orientation : {3, 6, 7, 8}) {
            SCOPED_TRACE(extension.toStdString() + " " + std::to_string(orientation));
            const QString file = dir.filePath(QStringLiteral("photo%1.%2").arg(orientation).arg(extension));
            ASSERT_TRUE(writeFile(file, OrientedFiles::encode(extension, stored, orientation)));
            const PictureLoader::Loaded upright = PictureLoader::read(file, PictureLoader::Orientation::Upright);
            const QImage expected = ExifOrientation::upright(stored, orientation);
            ASSERT_EQ(upright.picture.size(), expected.size());
            const std::vector<QRgb> want = corners(expected);
            const std::vector<QRgb> got = corners(upright.picture);
            for (int i = 0; i < 4; ++i)
                EXPECT_LE(distance(got[i], want[i]), 24) << "corner " << i;
            EXPECT_TRUE(upright.warnings.isEmpty());

            const QImage asStored = PictureLoader::read(file, PictureLoader::Orientation::AsStored).picture;
            ASSERT_EQ(asStored.size(), stored.size());
            // Read as stored, the top-left corner must still hold the colour the unturned picture
            // has there.
            EXPECT_LE(distance(corners(asStored)[0], kTopLeft), 24);
        }
    }
}

} // namespace
