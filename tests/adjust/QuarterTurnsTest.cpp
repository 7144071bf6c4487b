// Quarter turns: where each pixel goes, sizes, inverse pairs, and the steps the turn reports.
#include "picture/QuarterTurns.h"

#include "PixelByPixel.h"
#include "support/NumberedPicture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage turned(QImage picture, int turns)
{
    RotateQuarterTurns(picture, turns);
    return picture;
}

struct RecordedProgress : TurnProgress {
    std::vector<int> steps;
    int planned = -1;
    int started = 0;
    int finished = 0;
    void turnStarted() override { ++started; }
    void stepsPlanned(int count) override { planned = count; }
    void stepReached(int position) override { steps.push_back(position); }
    void turnFinished() override { ++finished; }
};

} // namespace

TEST(RotateQuarterTurns, ThreeByTwoCornersLandWhereTheTurnPutsThem)
{
    const QImage p = numberedPicture(3, 2);
    const QRgb topLeft = p.pixel(0, 0);
    const QRgb bottomRight = p.pixel(2, 1);

    const QImage quarter = turned(p, 1);
    ASSERT_EQ(quarter.size(), QSize(2, 3));
    EXPECT_EQ(quarter.pixel(1, 0), topLeft);
    EXPECT_EQ(quarter.pixel(0, 2), bottomRight);

    const QImage half = turned(p, 2);
    ASSERT_EQ(half.size(), QSize(3, 2));
    EXPECT_EQ(half.pixel(2, 1), topLeft);
    EXPECT_EQ(half.pixel(0, 0), bottomRight);

    const QImage back = turned(p, 3);
    ASSERT_EQ(back.size(), QSize(2, 3));
    EXPECT_EQ(back.pixel(0, 2), topLeft);
    EXPECT_EQ(back.pixel(1, 0), bottomRight);
}

// Sizes around the band of lines the turn works in, so every partial tile is crossed.
TEST(RotateQuarterTurns, EveryPixelGoesWhereThePixelByPixelTurnPutsIt)
{
    const QSize sizes[] = {{3, 2}, {1, 7}, {64, 64}, {65, 63}, {130, 70}, {1, 129}};
    for (const QSize size : sizes)
        for (int turns = 1; turns <= 3; ++turns) {
            const QImage p = numberedPicture(size.width(), size.height());
            EXPECT_EQ(turned(p, turns), turnedPixelByPixel(p, turns))
                << size.width() << "x" << size.height() << " turned " << turns;
        }
}

TEST(RotateQuarterTurns, InversePairsGiveTheStartingPictureBack)
{
    const QImage p = numberedPicture(130, 70);
    EXPECT_EQ(turned(turned(p, 1), 3), p);
    EXPECT_EQ(turned(turned(p, 3), 1), p);
    EXPECT_EQ(turned(turned(p, 2), 2), p);
}

TEST(RotateQuarterTurns, OneByOneAndOtherCountsLeaveThePictureAsItIs)
{
    const QImage dot = numberedPicture(1, 1);
    for (int turns : {0, 1, 2, 3})
        EXPECT_EQ(turned(dot, turns), dot) << turns;
    const QImage p = numberedPicture(3, 2);
    for (int turns : {0, 4, -1})
        EXPECT_EQ(turned(p, turns), p) << turns;
}

TEST(RotateQuarterTurns, OtherFormatsAreTurnedIntoRgb32)
{
    const QImage p = numberedPicture(70, 3, QImage::Format_RGB888);
    const QImage quarter = turned(p, 1);
    EXPECT_EQ(quarter.format(), QImage::Format_RGB32);
    EXPECT_EQ(quarter, turnedPixelByPixel(p.convertToFormat(QImage::Format_RGB32), 1));
}

TEST(RotateQuarterTurns, ReportsOneStepPerSourceRowOrColumnInOrder)
{
    const struct {
        int turns;
        int steps;
    } cases[] = {{1, 70}, {2, 130}, {3, 70}};
    for (const auto &c : cases) {
        QImage p = numberedPicture(130, 70);
        RecordedProgress progress;
        RotateQuarterTurns(p, c.turns, &progress);
        EXPECT_EQ(progress.started, 1);
        EXPECT_EQ(progress.planned, c.steps);
        ASSERT_EQ(progress.steps.size(), std::size_t(c.steps)) << c.turns;
        for (int i = 0; i < c.steps; ++i)
            ASSERT_EQ(progress.steps[std::size_t(i)], i + 1);
        EXPECT_EQ(progress.finished, 1);
    }

    QImage p = numberedPicture(3, 2);
    RecordedProgress none;
    RotateQuarterTurns(p, 0, &none);
    EXPECT_EQ(none.started, 1);
    EXPECT_EQ(none.planned, -1);
    EXPECT_TRUE(none.steps.empty());
    EXPECT_EQ(none.finished, 1);
}
