// The progress window's logic: when the 20 ms timer shows it, its layouts, its gauges, and a
// quarter turn shown in it. A fake clock stands in for time.
#include "convert/ProgressWindowModel.h"

#include <gtest/gtest.h>

namespace {

struct FakeClock {
    qint64 now = 1000;
    ProgressWindowModel::Clock clock()
    {
        return [this] { return now; };
    }
};

} // namespace

TEST(ProgressWindow, AppearsOnlyAtATimerTickWhileEventsAreProcessed)
{
    FakeClock time;
    ProgressWindowModel window(time.clock());

    window.show();
    EXPECT_TRUE(window.isTimerOn());
    EXPECT_FALSE(window.isVisible());
    time.now += 30;
    EXPECT_FALSE(window.isVisible()); // time alone shows nothing
    window.hide();
    EXPECT_FALSE(window.eventsProcessed()); // switched off before any events were processed
    EXPECT_FALSE(window.isVisible());

    window.show();
    time.now += 10;
    window.show(); // already on: the first tick stays due 20 ms after the first show
    time.now += 9;
    EXPECT_FALSE(window.eventsProcessed());
    EXPECT_FALSE(window.isVisible());
    time.now += 1;
    EXPECT_TRUE(window.eventsProcessed());
    EXPECT_TRUE(window.isVisible());
    time.now += 5;
    EXPECT_FALSE(window.eventsProcessed());
    time.now += 15;
    EXPECT_TRUE(window.eventsProcessed()); // each tick brings it to the front again

    window.hide();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isTimerOn());
    time.now += 100;
    EXPECT_FALSE(window.eventsProcessed());
}

TEST(ProgressWindow, TakesTheHeightOfItsLayoutEachTimeItAppears)
{
    EXPECT_EQ(ProgressWindowModel::layoutHeight(false), 107);
    EXPECT_EQ(ProgressWindowModel::layoutHeight(true), 147);

    FakeClock time;
    ProgressWindowModel window(time.clock());
    EXPECT_EQ(window.height(), 155);
    window.content.twoBarLayout = true;
    window.show();
    time.now += 20;
    window.eventsProcessed();
    EXPECT_EQ(window.height(), 147);

    window.content.twoBarLayout = false; // applies the next time the window appears
    time.now += 20;
    window.eventsProcessed();
    EXPECT_EQ(window.height(), 147);
    window.hide();
    window.show();
    time.now += 20;
    window.eventsProcessed();
    EXPECT_EQ(window.height(), 107);
}

TEST(ProgressWindow, GaugePercentagesAndPlacement)
{
    const struct {
        int maxValue, progress, percent;
    } gauges[] = {
        {3, 0, 0}, {3, 1, 33}, {3, 2, 66}, {3, 3, 100}, {1500, 750, 50}, {0, 0, 0}, {2000000000, 1999999999, 99}};
    for (const auto &g : gauges)
        EXPECT_EQ((GaugeValue{g.maxValue, g.progress}.percent()), g.percent) << g.progress << "/" << g.maxValue;

    EXPECT_EQ(ProgressWindowModel::centredOver({100, 50, 600, 400}, {337, 155}), QPoint(231, 172));
}

TEST(ProgressWindow, AQuarterTurnShowsItsTitleAndAGaugeOfOneStepPerRow)
{
    FakeClock time;
    ProgressWindowModel window(time.clock());
    window.content.twoBarLayout = true;
    window.content.caption1 = QStringLiteral("Кадр 3 из 7");
    int visibleSteps = 0;
    int lastProgress = 0;
    bool stepsInOrder = true;
    RotationProgress progress(window, QStringLiteral("Поворот"), [&] {
        time.now += 1; // each row takes a millisecond
        window.eventsProcessed();
        stepsInOrder = stepsInOrder && window.content.gauge1.progress == lastProgress + 1;
        lastProgress = window.content.gauge1.progress;
        visibleSteps += window.isVisible();
    });

    QImage picture(2000, 1500, QImage::Format_RGB32);
    picture.fill(Qt::white);
    RotateQuarterTurns(picture, 1, &progress);

    EXPECT_EQ(picture.size(), QSize(1500, 2000));
    EXPECT_EQ(window.content.caption, QStringLiteral("Поворот"));
    EXPECT_TRUE(window.content.caption1.isEmpty());
    EXPECT_FALSE(window.content.twoBarLayout);
    EXPECT_EQ(window.content.gauge1.maxValue, 1500);
    EXPECT_EQ(window.content.gauge1.progress, 1500);
    EXPECT_TRUE(stepsInOrder);
    EXPECT_EQ(visibleSteps, 1500 - 19); // from the 20th millisecond on
    EXPECT_EQ(window.height(), 107);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isTimerOn());

    // No turn: the timer goes on and off without events in between, so nothing shows.
    visibleSteps = 0;
    RotateQuarterTurns(picture, 0, &progress);
    EXPECT_EQ(visibleSteps, 0);
    EXPECT_EQ(window.content.gauge1.maxValue, 3);
    EXPECT_FALSE(window.isVisible());
}
