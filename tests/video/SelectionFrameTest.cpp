// The display panel's fit and the selection frame's placing, dragging and zooming, and where
// the video lands in the GIF's pictures for the part under the frame or, when stretching or
// fitting, for the whole video.
#include "video/SelectionFrame.h"

#include "base/Arithmetic.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectionFrameTest, TheDisplayKeepsTheVideosProportionsInsideTheArea)
{
    const QSize area(544, 335);
    EXPECT_EQ(SelectionFrame::fitDisplay(QSize(640, 480), area), QSize(444, 333));
    EXPECT_EQ(SelectionFrame::fitDisplay(QSize(1280, 720), area), QSize(542, 304));
    EXPECT_EQ(SelectionFrame::fitDisplay(QSize(176, 144), area), QSize(407, 333));
}

// Cropping, the frame starts where the anchor keeps the part of a cropped picture, and the video
// then lands in the GIF's pictures exactly where cropping a picture of its size puts it: a
// 640 x 480 video cropped to 176 x 208 is scaled to 277 x 208. Stretching and fitting keep the
// whole video whatever the anchor: the frame covers the panel and the video fills the GIF's
// pictures, which take the scaled size when fitting (176 x 132; 133.3 x 100 is 133 x 100).
TEST(SelectionFrameTest, TheFrameStartsWherePageThreeKeepsThePicture)
{
    const QSize panel(444, 333), video(640, 480);
    const struct {
        QSize target;
        FitMode mode;
        CropAnchor anchor;
        QRect frame;
        QRect drawRect;
    } cases[] = {
        {{176, 208}, FitMode::Crop, CropAnchor::Centre, {81, 0, 282, 333}, {-50, 0, 277, 208}},
        {{176, 208}, FitMode::Crop, CropAnchor::HandPicked, {81, 0, 282, 333}, {-50, 0, 277, 208}},
        {{176, 208}, FitMode::Crop, CropAnchor::TopLeft, {0, 0, 282, 333}, {0, 0, 277, 208}},
        {{176, 208}, FitMode::Crop, CropAnchor::BottomLeft, {0, 0, 282, 333}, {0, 0, 277, 208}},
        {{176, 208}, FitMode::Crop, CropAnchor::TopRight, {162, 0, 282, 333}, {-101, 0, 277, 208}},
        {{176, 208}, FitMode::Crop, CropAnchor::BottomRight, {162, 0, 282, 333}, {-101, 0, 277, 208}},
        {{320, 100}, FitMode::Crop, CropAnchor::Centre, {0, 97, 444, 139}, {0, -70, 320, 240}},
        {{320, 100}, FitMode::Crop, CropAnchor::TopRight, {0, 0, 444, 139}, {0, 0, 320, 240}},
        {{320, 100}, FitMode::Crop, CropAnchor::BottomLeft, {0, 194, 444, 139}, {0, -140, 320, 240}},
        {{176, 208}, FitMode::Stretch, CropAnchor::TopRight, {0, 0, 444, 333}, {0, 0, 176, 208}},
        {{176, 208}, FitMode::Fit, CropAnchor::Centre, {0, 0, 444, 333}, {0, 0, 176, 132}},
        {{320, 100}, FitMode::Fit, CropAnchor::HandPicked, {0, 0, 444, 333}, {0, 0, 133, 100}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.mode)) + " " + std::to_string(int(c.anchor)) + " " +
                     std::to_string(c.target.width()));
        SelectionFrame frame;
        frame.place(panel, c.target, c.mode, c.anchor, video);
        EXPECT_EQ(frame.rect(), c.frame);
        EXPECT_EQ(frame.drawRect(), c.drawRect);
        const bool wholeVideo = c.mode != FitMode::Crop;
        EXPECT_EQ(frame.takesWholeVideo(), wholeVideo);
        EXPECT_EQ(frame.pictureSize(), wholeVideo ? c.drawRect.size() : c.target);
    }
}

// A frame over the whole video stays there whatever the mouse and the zoom buttons do, and
// the video keeps filling the pictures; cropping afterwards gives a frame to place again.
TEST(SelectionFrameTest, AFrameOverTheWholeVideoNeitherMovesNorZooms)
{
    const QSize panel(444, 333), target(176, 208), video(640, 480);
    SelectionFrame frame;
    frame.place(panel, target, FitMode::Fit, CropAnchor::TopLeft, video);
    EXPECT_FALSE(frame.canMoveX() || frame.canMoveY() || frame.canEnlarge() || frame.canShrink());
    frame.pressed(QPoint(200, 150));
    frame.dragged(QPoint(20, 300));
    frame.shrink();
    frame.dragged(QPoint(400, 10));
    frame.enlarge();
    EXPECT_EQ(frame.rect(), QRect(QPoint(0, 0), panel));
    EXPECT_EQ(frame.drawRect(), QRect(0, 0, 176, 132));

    frame.place(panel, target, FitMode::Crop, CropAnchor::TopLeft, video);
    EXPECT_FALSE(frame.takesWholeVideo());
    EXPECT_EQ(frame.rect(), QRect(0, 0, 282, 333));
    EXPECT_TRUE(frame.canMoveX());
    EXPECT_TRUE(frame.canShrink());
}

// Moved or zoomed, the frame's edges fall on the target's: the video covers the whole picture
// wherever the frame goes, and the part under the frame is what fills it.
TEST(SelectionFrameTest, AMovedFramesPartFillsTheTarget)
{
    SelectionFrame frame;
    frame.place(QSize(444, 333), QSize(176, 208), FitMode::Crop, CropAnchor::Centre,
                QSize(640, 480)); // 282 x 333 at 81
    frame.pressed(QPoint(100, 100));
    frame.dragged(QPoint(0, 100)); // to the left edge
    EXPECT_EQ(frame.drawRect(), QRect(0, 0, 277, 208));
    frame.dragged(QPoint(400, 100)); // to the right edge, 162
    EXPECT_EQ(frame.drawRect(), QRect(-101, 0, 277, 208));
    frame.shrink(); // 272 x 321 at (162, 0): 162 x 176 / 272 = 104.8, 282 x 176 / 272 = 182.5
    EXPECT_EQ(frame.drawRect(), QRect(-105, 0, 287, 216));

    for (const QPoint by : {QPoint(-37, 5), QPoint(-90, 3), QPoint(13, -1), QPoint(-500, -500), QPoint(500, 500)}) {
        frame.pressed(QPoint(0, 0));
        frame.dragged(by);
        frame.shrink();
        const QRect covered = frame.drawRect();
        EXPECT_TRUE(covered.contains(QRect(0, 0, 176, 208))) << by.x() << "," << by.y();
        // The frame's own part lands on the target: its left edge at 0, its right at 176.
        EXPECT_EQ(-covered.left(), nearestQuotient(frame.rect().left() * 176, frame.rect().width())) << by.x();
    }
}

TEST(SelectionFrameTest, TheFrameTakesTheTargetsProportionsAndMovesOnlyWhereItHasRoom)
{
    struct Case {
        QSize target;
        QRect rect;
        bool moveX;
        bool moveY;
    };
    const QSize panel(444, 333);
    for (const Case c : {Case{QSize(176, 208), QRect(0, 0, 282, 333), true, false}, // taller: full height
                         Case{QSize(320, 100), QRect(0, 0, 444, 139), false, true}, // wider: full width
                         Case{QSize(4, 3), QRect(0, 0, 444, 333), false, false}}) { // the panel's own
        SelectionFrame frame;
        frame.place(panel, c.target, FitMode::Crop, CropAnchor::TopLeft, QSize());
        EXPECT_EQ(frame.rect(), c.rect) << c.target.width();
        EXPECT_EQ(frame.canMoveX(), c.moveX);
        EXPECT_EQ(frame.canMoveY(), c.moveY);
        frame.pressed(QPoint(10, 10));
        frame.dragged(QPoint(500, 500));
        EXPECT_EQ(frame.rect().left(), c.moveX ? 444 - c.rect.width() : 0);
        EXPECT_EQ(frame.rect().top(), c.moveY ? 333 - c.rect.height() : 0);
        frame.dragged(QPoint(-500, -500));
        EXPECT_EQ(frame.rect().topLeft(), QPoint(0, 0));
    }
}

// 176 × 208 on 444 × 333 gives 281.77… → 282; halves go to the even neighbour.
TEST(SelectionFrameTest, SizesRoundHalvesToEven)
{
    SelectionFrame frame;
    frame.place(QSize(100, 100), QSize(5, 2), FitMode::Crop, CropAnchor::TopLeft, QSize()); // 100 × 40
    EXPECT_EQ(frame.rect().size(), QSize(100, 40));
    frame.place(QSize(100, 100), QSize(8, 1), FitMode::Crop, CropAnchor::TopLeft, QSize()); // 12.5 → 12
    EXPECT_EQ(frame.rect().height(), 12);
    frame.place(QSize(100, 100), QSize(40, 7), FitMode::Crop, CropAnchor::TopLeft, QSize()); // 17.5 → 18
    EXPECT_EQ(frame.rect().height(), 18);
}

TEST(SelectionFrameTest, ShrinkingStopsBelowAHundredAndEnlargingAtThePanelsBorder)
{
    SelectionFrame frame;
    frame.place(QSize(444, 333), QSize(101, 333), FitMode::Crop, CropAnchor::TopLeft, QSize()); // 101 wide, full height
    ASSERT_EQ(frame.rect().width(), 101);
    frame.shrink();
    EXPECT_EQ(frame.rect().size(), QSize(91, 300));
    EXPECT_TRUE(frame.canMoveX());
    EXPECT_TRUE(frame.canMoveY());
    EXPECT_TRUE(frame.canShrink());
    frame.shrink();
    EXPECT_EQ(frame.rect().width(), 91);
    EXPECT_FALSE(frame.canShrink());

    frame.pressed(QPoint(0, 0));
    frame.dragged(QPoint(400, 400)); // to the bottom-right corner
    EXPECT_EQ(frame.rect().bottomRight(), QPoint(443, 332));
    frame.enlarge(); // 300 × 101 / 91 = 332.97…: the frame now touches the top and bottom
    EXPECT_EQ(frame.rect().size(), QSize(101, 333));
    EXPECT_EQ(frame.rect().bottomRight(), QPoint(443, 332)); // pushed back inside the panel
    EXPECT_TRUE(frame.canShrink());
    EXPECT_TRUE(frame.canEnlarge());
    frame.enlarge();
    EXPECT_EQ(frame.rect().size(), QSize(101, 333));
    EXPECT_FALSE(frame.canEnlarge());

    // The errors of the steps add up: 444 × 333 shrinks to 434 × 326 (325.5 to the even
    // neighbour), and enlarging it again passes the bottom border and comes back 443 × 333.
    frame.place(QSize(444, 333), QSize(4, 3), FitMode::Crop, CropAnchor::TopLeft, QSize());
    frame.shrink();
    EXPECT_EQ(frame.rect().size(), QSize(434, 326));
    frame.enlarge();
    EXPECT_EQ(frame.rect().size(), QSize(443, 333));
    EXPECT_FALSE(frame.canEnlarge());
    EXPECT_FALSE(frame.canMoveY());
    EXPECT_TRUE(frame.canMoveX());
}

} // namespace
