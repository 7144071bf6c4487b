// The colour routines and the whole-picture brightness change.
#include "picture/Brightness.h"

#include <gtest/gtest.h>

namespace {

// Every value 0..255 appears in each channel, each channel in a different order, so a table
// put in the wrong channel or shifted by one shows.
QImage allChannelValues()
{
    QImage picture(256, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 256; ++x)
            picture.setPixel(x, y, qRgb(x, (x * 7 + y) % 256, 255 - x));
    return picture;
}

} // namespace

TEST(ColourRoutines, ChangeEachChannelByItsShareOfThePercentage)
{
    const struct {
        QRgb colour;
        int k;
        QRgb darker, brighter;
    } cases[] = {
        {qRgb(200, 100, 51), 10, qRgb(180, 90, 46), qRgb(206, 116, 71)},
        {qRgb(200, 100, 51), 0, qRgb(200, 100, 51), qRgb(200, 100, 51)},
        {qRgb(200, 100, 51), 100, qRgb(0, 0, 0), qRgb(255, 255, 255)},
        {qRgb(5, 250, 0), 10, qRgb(4, 225, 0), qRgb(30, 251, 26)}, // halves (0.5) go up in MulDiv
        {qRgb(255, 255, 255), 50, qRgb(127, 127, 127), qRgb(255, 255, 255)},
        {qRgb(0, 0, 0), 50, qRgb(0, 0, 0), qRgb(128, 128, 128)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DarkenColor(c.colour, c.k), c.darker) << std::hex << c.colour << " by " << std::dec << c.k;
        EXPECT_EQ(BrightenColor(c.colour, c.k), c.brighter) << std::hex << c.colour << " by " << std::dec << c.k;
    }
}

TEST(ApplyBrightness, PositionsTenFifteenTwentyAndZero)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(200, 200, 200));
    picture.setPixel(1, 0, qRgb(255, 255, 255)); // white that the source might not cover

    const struct {
        int position;
        QRgb first, second;
    } cases[] = {
        {10, qRgb(200, 200, 200), qRgb(255, 255, 255)},
        {15, qRgb(100, 100, 100), qRgb(127, 127, 127)},
        {20, qRgb(0, 0, 0), qRgb(0, 0, 0)},
        {0, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    };
    for (const auto &c : cases) {
        QImage changed = picture;
        ApplyBrightness(changed, c.position);
        EXPECT_EQ(changed.pixel(0, 0), c.first) << "position " << c.position;
        EXPECT_EQ(changed.pixel(1, 0), c.second) << "position " << c.position;
    }
}

TEST(ApplyBrightness, EveryPositionMatchesTheColourRoutinesPixelByPixel)
{
    const QImage original = allChannelValues();
    for (int position = 0; position <= 20; ++position) {
        QImage changed = original;
        ApplyBrightness(changed, position);
        for (int y = 0; y < original.height(); ++y)
            for (int x = 0; x < original.width(); ++x) {
                const QRgb c = original.pixel(x, y);
                const QRgb expected = position > 10   ? DarkenColor(c, (position - 10) * 10)
                                      : position < 10 ? BrightenColor(c, (10 - position) * 10)
                                                      : c;
                ASSERT_EQ(changed.pixel(x, y), expected) << "position " << position << " at " << x << "," << y;
            }
    }
}

TEST(ApplyBrightness, PicturesInOtherFormatsEndInRgb32)
{
    QImage picture = allChannelValues().convertToFormat(QImage::Format_RGB888);
    ApplyBrightness(picture, 13);
    ASSERT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.pixel(200, 1), DarkenColor(qRgb(200, (200 * 7 + 1) % 256, 55), 30));
}

TEST(ApplyBrightness, FromOnePictureIntoAnotherLeavesTheFirstAsItIs)
{
    const QImage original = allChannelValues();
    QImage expected = original;
    ApplyBrightness(expected, 4);

    QImage from = original;
    QImage shared = from; // shares its pixels until written
    ApplyBrightness(from, shared, 4);
    EXPECT_EQ(shared, expected);
    EXPECT_EQ(from, original);

    QImage other(3, 3, QImage::Format_RGB32); // another size
    ApplyBrightness(from, other, 4);
    EXPECT_EQ(other, expected);

    // A picture of its own of the right size is written where it is, position 10 included.
    const uchar *memory = other.constBits();
    ApplyBrightness(from, other, 10);
    EXPECT_EQ(other, original);
    EXPECT_EQ(other.constBits(), memory);

    QImage converted = original.convertToFormat(QImage::Format_RGB888);
    ApplyBrightness(converted, converted, 4);
    EXPECT_EQ(converted, expected);
}
