// Brightness positions (Part 4.4): the colour routines' examples and the whole-picture change.
#include "picture/Brightness.h"

#include "picture/Raster.h"

#include <gtest/gtest.h>

// Darkening by 10 keeps 90% of each channel, rounded to nearest (51 becomes 45.9, so 46).
// Brightening by 10 moves each channel a tenth of the way to 255 (200 becomes 205.5, so 206). At
// 100 both reach the ends.
TEST(Brightness, ColourRoutinesGiveThePartsExamples)
{
    EXPECT_EQ(Brightness::darkenColor(qRgb(200, 100, 51), 10), qRgb(180, 90, 46));
    EXPECT_EQ(Brightness::brightenColor(qRgb(200, 100, 51), 10), qRgb(206, 116, 71));
    EXPECT_EQ(Brightness::darkenColor(qRgb(200, 100, 51), 100), qRgb(0, 0, 0));
    EXPECT_EQ(Brightness::brightenColor(qRgb(200, 100, 51), 100), qRgb(255, 255, 255));
}

// Position 20 gives all black, 0 all white and 10 no change. Position 15 halves each channel
// toward black. The pixels not set stay white, as the check at (2, 1) shows.
TEST(Brightness, PositionsTwentyZeroFifteenAndTen)
{
    QImage picture = Raster::newPicture(3, 2);
    picture.setPixel(0, 0, qRgb(200, 200, 200));
    picture.setPixel(1, 0, qRgb(10, 20, 30));

    QImage black = picture;
    Brightness::apply(black, 20);
    QImage white = picture;
    Brightness::apply(white, 0);
    QImage half = picture;
    Brightness::apply(half, 15);
    QImage unchanged = picture;
    Brightness::apply(unchanged, 10);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(black.pixel(x, y), qRgb(0, 0, 0));
            EXPECT_EQ(white.pixel(x, y), qRgb(255, 255, 255));
            EXPECT_EQ(unchanged.pixel(x, y), picture.pixel(x, y));
        }
    }
    EXPECT_EQ(half.pixel(0, 0), qRgb(100, 100, 100));
    EXPECT_EQ(half.pixel(2, 1), qRgb(127, 127, 127)); // white 255 - MulDiv(255, 50, 100) = 127
}
