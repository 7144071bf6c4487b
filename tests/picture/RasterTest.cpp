// The raster helpers: white new pictures, 1:1 drawing, nearest-pixel stretching with
// clipping (checked against ImageMagick's -sample), quarter turns.
#include "picture/Raster.h"

#include "support/TestTools.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TestTools;

namespace {
// Gives every pixel its own colour, red from the column, green from the row and blue from both, so
// a pixel taken from the wrong place shows; (2,1) is qRgb(2, 1, 27), since 2*7 + 1*13 = 27, and
// colours stay distinct while both sides are at most 256.
QImage numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x, y, (x * 7 + y * 13) & 255));
    return image;
}
} // namespace

TEST(Raster, NewPictureIsWhiteRgb32)
{
    // A single pixel, an odd small size and a large one; 0xffffffff is opaque white in
    // Format_RGB32.
    for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(1200, 1100)}) {
        const QImage picture = Raster::newPicture(size.width(), size.height());
        ASSERT_EQ(picture.size(), size);
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        // Samples every 97th row and 89th column so the large picture is checked quickly; rows and
        // columns 0 are always among them.
        for (int y = 0; y < size.height(); y += 97)
            for (int x = 0; x < size.width(); x += 89)
                ASSERT_EQ(picture.pixel(x, y), 0xffffffffu);
    }
}

TEST(Raster, UninitialisedPictureHasTheSizeAndFormatAndTakesWrites)
{
    QImage big = Raster::uninitialisedPicture(4000, 3000); // the huge-page path
    ASSERT_EQ(big.size(), QSize(4000, 3000));
    EXPECT_EQ(big.format(), QImage::Format_RGB32);
    // The pixels start undefined, so they are filled before anything is read back.
    big.fill(0xff123456u);
    EXPECT_EQ(big.pixel(3999, 2999), 0xff123456u);
    // The copy must keep its pixels after the first owner lets go of them.
    const QImage copy = big; // implicit sharing, released by the last owner
    big = QImage();
    EXPECT_EQ(copy.pixel(0, 0), 0xff123456u);
    EXPECT_EQ(Raster::uninitialisedPicture(5, 4).size(), QSize(5, 4));
}

TEST(Raster, DrawCopiesOneToOneAndCutsOffAtTheEdges)
{
    const QImage source = numbered(4, 3);
    // Places at the corner, inside, reaching past the top-left, reaching past the right edge (only
    // column 5 is drawn), wholly off to the left, and at the bottom-right corner (columns 4-5,
    // rows 3-4).
    const struct {
        int x, y;
    } places[] = {{0, 0}, {2, 1}, {-1, -2}, {5, 0}, {-4, 0}, {4, 3}};
    for (const auto &p : places) {
        QImage target = Raster::newPicture(6, 5);
        Raster::draw(target, p.x, p.y, source);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                // The source covers 4 columns from p.x and 3 rows from p.y; everything else must
                // stay white.
                const bool inside = x >= p.x && x < p.x + 4 && y >= p.y && y < p.y + 3;
                const QRgb expected = inside ? source.pixel(x - p.x, y - p.y) : 0xffffffffu;
                ASSERT_EQ(target.pixel(x, y), expected) << p.x << "," << p.y << " at " << x << "," << y;
            }
        }
    }
}

TEST(Raster, StretchRepeatsAndDropsWholeRowsAndColumns)
{
    const QImage source = numbered(4, 2);
    QImage doubled = Raster::newPicture(8, 4);
    // Twice as large both ways: each source pixel becomes a 2x2 block, so target (5,3) comes from
    // source (2,1).
    Raster::stretchDraw(doubled, QRect(0, 0, 8, 4), source);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(doubled.pixel(x, y), source.pixel(x / 2, y / 2));

    // 4x2 into 2x1 is a factor of 2 each way: the centres 0.5 and 1.5 land on source columns 1 and
    // 3, and the row centre 0.5 lands on row 1.
    QImage halved = Raster::newPicture(2, 1);
    Raster::stretchDraw(halved, QRect(0, 0, 2, 1), source);
    // The source pixel under each target pixel's centre: columns 1 and 3, row 1.
    EXPECT_EQ(halved.pixel(0, 0), source.pixel(1, 1));
    EXPECT_EQ(halved.pixel(1, 0), source.pixel(3, 1));

    QImage same = Raster::newPicture(4, 2);
    Raster::stretchDraw(same, QRect(0, 0, 4, 2), source);
    EXPECT_TRUE(samePixels(same, source));
}

TEST(Raster, StretchIntoARectReachingPastTheEdgesEqualsTheUncutDrawing)
{
    const QImage source = numbered(37, 23);
    const QRect rects[] = {QRect(-128, 0, 384, 96), QRect(0, -61, 101, 202), QRect(-3, -5, 200, 7),
                           QRect(10, 10, 300, 300), QRect(-50, -50, 40, 40), QRect(0, 0, 0, 5)};
    for (const QRect &rect : rects) {
        QImage target = Raster::newPicture(128, 96);
        Raster::stretchDraw(target, rect, source);
        // The same drawing on a canvas large enough for the whole rectangle, then cut.
        const int margin = 400;
        QImage canvas = Raster::newPicture(128 + 2 * margin, 96 + 2 * margin);
        // Moved by the margin, so the target's origin falls on canvas (400, 400), where the copy
        // below cuts.
        Raster::stretchDraw(canvas, rect.translated(margin, margin), source);
        EXPECT_TRUE(samePixels(target, canvas.copy(margin, margin, 128, 96))) << rect.x() << "," << rect.y();
    }
}

TEST(Raster, StretchPicksTheSamePixelsAsImageMagickSample)
{
    QTemporaryDir dir;
    const QImage source = syntheticPhoto(97, 61);
    const QString input = dir.filePath(QStringLiteral("in.ppm"));
    ASSERT_TRUE(writeFile(input, toPpm(source)));
    // The "!" in the geometry makes ImageMagick keep the exact size, ignoring proportion; the
    // sizes shrink, enlarge, keep 1:1, change one side more than the other, and go down to a
    // single pixel.
    const QSize sizes[] = {QSize(40, 30), QSize(240, 320), QSize(97, 61), QSize(13, 200), QSize(1, 1)};
    for (const QSize size : sizes) {
        const ToolResult magick =
            runTool(kMagick, {input, QStringLiteral("-sample"),
                              QStringLiteral("%1x%2!").arg(size.width()).arg(size.height()), QStringLiteral("ppm:-")});
        ASSERT_EQ(magick.exitCode, 0) << magick.err.constData();
        QImage ours = Raster::newPicture(size.width(), size.height());
        Raster::stretchDraw(ours, QRect(QPoint(0, 0), size), source);
        EXPECT_TRUE(samePixels(ours, readPnm(magick.out))) << size.width() << "x" << size.height();
    }
}
