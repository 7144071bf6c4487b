// The timeline's arithmetic: the range bar's drags, the scale's numbers and pointers, and
// films too short for a whole frame per pixel.
#include "video/FilmTimeline.h"

#include <gtest/gtest.h>

namespace {

TEST(FilmTimelineTest, ActivationShowsTheWholeFilm)
{
    FilmTimeline timeline;
    timeline.activate(1599);
    EXPECT_EQ(timeline.framesPerPixel(), 3); // 1599 div 533
    EXPECT_EQ(timeline.rangeStart(), 0);
    EXPECT_EQ(timeline.rangeEnd(), 1599);
    EXPECT_EQ(timeline.rangeMiddle(), 799);
    EXPECT_EQ(timeline.pathLeft(), 4);
    EXPECT_EQ(timeline.pathWidth(), 533);
}

// After a drag over the whole bar the range ends at a multiple of the frames per pixel: the
// film's length only when 533 divides it.
TEST(FilmTimelineTest, ARangeBarDraggedToFullWidthEndsAtAWholeNumberOfPixels)
{
    struct Case {
        int length;
        int end;
    };
    for (const Case c : {Case{1066, 1066}, Case{1100, 1066}, Case{5330, 5330}}) {
        FilmTimeline timeline;
        timeline.activate(c.length);
        timeline.pathPressed(200); // the middle: a move, which cannot go anywhere
        timeline.pathDragged(210);
        EXPECT_EQ(timeline.rangeStart(), 0) << c.length;
        EXPECT_EQ(timeline.rangeEnd(), c.end) << c.length;
    }
}

TEST(FilmTimelineTest, TheEndsAndTheMiddleOfTheRangeBarMoveWhatTheyHold)
{
    FilmTimeline timeline;
    timeline.activate(5330); // 10 frames per pixel
    timeline.pathPressed(2); // left end
    timeline.pathDragged(102);
    EXPECT_EQ(timeline.pathLeft(), 104);
    EXPECT_EQ(timeline.pathWidth(), 433);
    EXPECT_EQ(timeline.rangeStart(), 1000);
    EXPECT_EQ(timeline.rangeEnd(), 5330);

    timeline.pathPressed(431); // right end
    timeline.pathDragged(231);
    EXPECT_EQ(timeline.pathWidth(), 233);
    EXPECT_EQ(timeline.rangeEnd(), 3330);
    EXPECT_EQ(timeline.frameAtScale(0), 1000); // the scale shows the range from end to end
    EXPECT_EQ(timeline.frameAtScale(528), 3330);

    timeline.pathPressed(100); // the middle
    timeline.pathDragged(150);
    EXPECT_EQ(timeline.pathLeft(), 154);
    EXPECT_EQ(timeline.rangeStart(), 1500);
    EXPECT_EQ(timeline.rangeEnd(), 3830);
    EXPECT_EQ(timeline.rangeMiddle(), 1500 + 2330 / 2);
}

TEST(FilmTimelineTest, DragsPastTheLimitsLeaveTheBarAlone)
{
    FilmTimeline timeline;
    timeline.activate(5330);
    timeline.pathPressed(2);
    timeline.pathDragged(-10); // left of the film bar
    EXPECT_EQ(timeline.pathLeft(), 4);
    timeline.pathDragged(600); // past the right end
    EXPECT_EQ(timeline.pathLeft(), 4);
    EXPECT_EQ(timeline.pathWidth(), 533);

    timeline.pathPressed(530);
    timeline.pathDragged(530 - 524); // would leave 9 pixels
    EXPECT_EQ(timeline.pathWidth(), 533);
    timeline.pathDragged(530 - 523); // leaves 10
    EXPECT_EQ(timeline.pathWidth(), 10);
    EXPECT_EQ(timeline.rangeEnd(), 100);

    timeline.pathPressed(5);
    timeline.pathDragged(600); // a move past the right end
    EXPECT_EQ(timeline.pathLeft(), 4);
}

// The pointer's middle stands over the pixel the mouse is at, and the frame shown is the one
// under it: from the range's first frame on the scale's first pixel to its last on the last.
TEST(FilmTimelineTest, TheScaleAndItsPointerMapPixelsToFramesOfTheRange)
{
    FilmTimeline timeline;
    timeline.activate(5280); // 10 frames for each of the 528 steps between the scale's pixels
    const struct {
        int x, frame, pointerLeft;
    } pixels[] = {
        {0, 0, 4}, {100, 1000, 104}, {528, 5280, 532}, {-5, 0, 4}, {600, 5280, 532},
    };
    for (const auto &p : pixels) {
        EXPECT_EQ(timeline.frameAtScale(p.x), p.frame) << p.x;
        EXPECT_EQ(timeline.pointerLeftAt(p.x), p.pointerLeft) << p.x;
    }
    EXPECT_EQ(timeline.pointerLeftFor(1004), 104); // 100.4 pixels
    EXPECT_EQ(timeline.pointerLeftFor(1005), 105); // 100.5: a half to the later pixel
    EXPECT_EQ(timeline.pointerLeftFor(5281), std::nullopt);
    EXPECT_EQ(timeline.markerLeftFor(1000), 1000 / 9 + 4 - 4);

    // While the film plays the pointer stands where a press would have put it for that frame.
    for (const int length : {5280, 1000, 529}) {
        timeline.activate(length);
        for (int x = 0; x < 529; ++x)
            ASSERT_EQ(timeline.pointerLeftFor(timeline.frameAtScale(x)), timeline.pointerLeftAt(x))
                << length << " " << x;
    }
}

// Films of a few frames leave zero frames per pixel: nothing divides by it, and frames are
// spread over the bars in proportion.
TEST(FilmTimelineTest, ShortFilmsSpreadTheirFramesOverTheBars)
{
    for (int length : {0, 1, 2, 3, 200, 528}) {
        FilmTimeline timeline;
        timeline.activate(length);
        EXPECT_EQ(timeline.framesPerPixel(), 0);
        EXPECT_EQ(timeline.pointerLeftFor(length), length > 0 ? 532 : 4) << length;
        EXPECT_EQ(timeline.markerLeftFor(0), 0);
        EXPECT_EQ(timeline.frameAtScale(528), length) << length;
        EXPECT_EQ(timeline.frameAtScale(0), 0);
    }
    FilmTimeline timeline;
    timeline.activate(266);
    timeline.pathPressed(2);
    timeline.pathDragged(268);             // the left end to the film bar's middle
    EXPECT_EQ(timeline.rangeStart(), 132); // 266 of 533 pixels
    EXPECT_EQ(timeline.rangeEnd(), 266);
}

} // namespace
