// The window's outline from its background picture: runs of pixels that differ from the
// colour at (1, 1), row by row.
#include "app/WindowOutline.h"

#include <gtest/gtest.h>

namespace {

const QRgb kKey = qRgb(255, 0, 255);
const QRgb kBody = qRgb(20, 30, 60);

// A picture drawn from rows of characters: '.' is the key colour, anything else the body.
QImage picture(const std::vector<const char *> &rows)
{
    QImage image(int(strlen(rows[0])), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, rows[y][x] == '.' ? kKey : kBody);
    }
    return image;
}

QRegion region(std::initializer_list<QRect> rects)
{
    QRegion united;
    for (const QRect &rect : rects)
        united += rect;
    return united;
}

TEST(WindowOutlineTest, RunsOfNonKeyPixelsRowByRow)
{
    struct Case {
        const char *what;
        std::vector<const char *> rows;
        QRegion outline;
    };
    const Case cases[] = {
        {"a key-coloured margin is cut away",
         {".....", ".....", "..##.", "..##.", "....."},
         region({QRect(2, 2, 2, 2)})},
        {"rounded corners and a hole in the middle",
         {".......", "..###..", ".#####.", ".##.##.", ".#####.", "..###.."},
         region({QRect(2, 1, 3, 1), QRect(1, 2, 5, 1), QRect(1, 3, 2, 1), QRect(4, 3, 2, 1), QRect(1, 4, 5, 1),
                 QRect(2, 5, 3, 1)})},
        {"runs reaching the picture's edges",
         {"#.##", "#.##", "####"},
         region({QRect(0, 0, 1, 2), QRect(2, 0, 2, 2), QRect(0, 2, 4, 1)})},
        // The key is whatever (1, 1) holds, even the body colour of the other pictures.
        {"the key is taken at (1, 1)",
         {"...", ".#.", "..."},
         region({QRect(0, 0, 3, 1), QRect(0, 1, 1, 1), QRect(2, 1, 1, 1), QRect(0, 2, 3, 1)})},
        {"every pixel in the key colour: no outline", {"....", "....", "...."}, QRegion()},
    };
    for (const Case &outline : cases) {
        SCOPED_TRACE(outline.what);
        const QRegion found = WindowOutline::fromBackground(picture(outline.rows));
        EXPECT_TRUE(found.xored(outline.outline).isEmpty());
        EXPECT_EQ(found.isEmpty(), outline.outline.isEmpty());
    }
}

TEST(WindowOutlineTest, PicturesWithoutAPixelAtOneOneHaveNoOutline)
{
    EXPECT_TRUE(WindowOutline::fromBackground(QImage()).isEmpty());
    EXPECT_TRUE(WindowOutline::fromBackground(picture({"###"})).isEmpty());
}

// Rows with the same runs make one band: a tall picture's outline stays a few rectangles.
TEST(WindowOutlineTest, EqualRowsShareOneBand)
{
    QImage tall(300, 800, QImage::Format_RGB32);
    tall.fill(kKey);
    for (int y = 10; y < 790; ++y) {
        for (int x = 10; x < 290; ++x)
            tall.setPixel(x, y, kBody);
    }
    const QRegion outline = WindowOutline::fromBackground(tall);
    EXPECT_EQ(outline.rectCount(), 1);
    EXPECT_EQ(outline.boundingRect(), QRect(10, 10, 280, 780));
}

} // namespace
