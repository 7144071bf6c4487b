// The display panel's fit and the selection frame's placing, dragging and zooming.
#include "video/SelectionFrame.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectionFrameTest, TheDisplayKeepsTheVideosProportionsInsideTheArea)
{
    const QSize area(544, 335);
    EXPECT_EQ(SelectionFrame::fitDisplay(QSize(640, 480), area), QSize(444, 333));
    EXPECT_EQ(SelectionFrame::fitDisplay(QSize(1280, 720), area), QSize(542, 304));
    EXPECT_EQ(SelectionFrame::fitDisplay(QSize(176, 144), area), QSize(407, 333));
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
        frame.place(panel, c.target);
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
    frame.place(QSize(100, 100), QSize(5, 2)); // 100 × 40
    EXPECT_EQ(frame.rect().size(), QSize(100, 40));
    frame.place(QSize(100, 100), QSize(8, 1)); // 12.5 → 12
    EXPECT_EQ(frame.rect().height(), 12);
    frame.place(QSize(100, 100), QSize(40, 7)); // 17.5 → 18
    EXPECT_EQ(frame.rect().height(), 18);
}

TEST(SelectionFrameTest, ShrinkingStopsBelowAHundredAndEnlargingAtThePanelsBorder)
{
    SelectionFrame frame;
    frame.place(QSize(444, 333), QSize(101, 333)); // 101 wide, full height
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
    frame.place(QSize(444, 333), QSize(4, 3));
    frame.shrink();
    EXPECT_EQ(frame.rect().size(), QSize(434, 326));
    frame.enlarge();
    EXPECT_EQ(frame.rect().size(), QSize(443, 333));
    EXPECT_FALSE(frame.canEnlarge());
    EXPECT_FALSE(frame.canMoveY());
    EXPECT_TRUE(frame.canMoveX());
}

} // namespace
