// The display panel's fit and the selection frame's placing, dragging and zooming, and where
// the video lands in the GIF's pictures for the part under the frame.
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

// The frame starts where the anchor keeps the part of a cropped picture, and the video then
// lands in the GIF's pictures exactly where cropping a picture of its size puts it: a 640 x 480
// video cropped to 176 x 208 is scaled to 277 x 208.
TEST(SelectionFrameTest, TheFrameStartsWhereTheAnchorKeepsTheCroppedPicture)
{
    const QSize panel(444, 333), video(640, 480);
    const struct {
        QSize target;
        CropAnchor anchor;
        QPoint place;
        QRect drawRect;
    } cases[] = {
        {{176, 208}, CropAnchor::Centre, {81, 0}, {-50, 0, 277, 208}},
        {{176, 208}, CropAnchor::HandPicked, {81, 0}, {-50, 0, 277, 208}},
        {{176, 208}, CropAnchor::TopLeft, {0, 0}, {0, 0, 277, 208}},
        {{176, 208}, CropAnchor::BottomLeft, {0, 0}, {0, 0, 277, 208}},
        {{176, 208}, CropAnchor::TopRight, {162, 0}, {-101, 0, 277, 208}},
        {{176, 208}, CropAnchor::BottomRight, {162, 0}, {-101, 0, 277, 208}},
        {{320, 100}, CropAnchor::Centre, {0, 97}, {0, -70, 320, 240}},
        {{320, 100}, CropAnchor::TopRight, {0, 0}, {0, 0, 320, 240}},
        {{320, 100}, CropAnchor::BottomLeft, {0, 194}, {0, -140, 320, 240}},
    };
    for (const auto &c : cases) {
        SelectionFrame frame;
        frame.place(panel, c.target, c.anchor, video);
        EXPECT_EQ(frame.rect().topLeft(), c.place) << int(c.anchor) << " " << c.target.width();
        EXPECT_EQ(frame.drawRect(), c.drawRect) << int(c.anchor) << " " << c.target.width();
    }
}

// Moved or zoomed, the frame's edges fall on the target's: the video covers the whole picture
// wherever the frame goes, and the part under the frame is what fills it.
TEST(SelectionFrameTest, AMovedFramesPartFillsTheTarget)
{
    SelectionFrame frame;
    frame.place(QSize(444, 333), QSize(176, 208), CropAnchor::Centre, QSize(640, 480)); // 282 x 333 at 81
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
        frame.place(panel, c.target, CropAnchor::TopLeft, QSize());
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
    frame.place(QSize(100, 100), QSize(5, 2), CropAnchor::TopLeft, QSize()); // 100 × 40
    EXPECT_EQ(frame.rect().size(), QSize(100, 40));
    frame.place(QSize(100, 100), QSize(8, 1), CropAnchor::TopLeft, QSize()); // 12.5 → 12
    EXPECT_EQ(frame.rect().height(), 12);
    frame.place(QSize(100, 100), QSize(40, 7), CropAnchor::TopLeft, QSize()); // 17.5 → 18
    EXPECT_EQ(frame.rect().height(), 18);
}

TEST(SelectionFrameTest, ShrinkingStopsBelowAHundredAndEnlargingAtThePanelsBorder)
{
    SelectionFrame frame;
    frame.place(QSize(444, 333), QSize(101, 333), CropAnchor::TopLeft, QSize()); // 101 wide, full height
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
    frame.place(QSize(444, 333), QSize(4, 3), CropAnchor::TopLeft, QSize());
    frame.shrink();
    EXPECT_EQ(frame.rect().size(), QSize(434, 326));
    frame.enlarge();
    EXPECT_EQ(frame.rect().size(), QSize(443, 333));
    EXPECT_FALSE(frame.canEnlarge());
    EXPECT_FALSE(frame.canMoveY());
    EXPECT_TRUE(frame.canMoveX());
}

} // namespace
