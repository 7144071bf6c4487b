// Arrow keys through a group laid out in two dimensions: along the row or column first, then
// to the nearest control the arrow points at, a step sideways weighing twice a step straight on.
#include "app/ArrowNavigation.h"

#include <gtest/gtest.h>

namespace {

using ArrowNavigation::Arrow;

// A grid like page 3's modes, listed out of order as a skin may have moved them:
//   0 1
//   2 3 4
//   5 6 7
const std::vector<QRect> kGrid = {
    QRect(8, 22, 180, 74),    QRect(270, 22, 180, 74), QRect(8, 212, 180, 74),   QRect(270, 212, 180, 74),
    QRect(532, 212, 180, 74), QRect(8, 322, 180, 74),  QRect(270, 322, 180, 74), QRect(532, 322, 180, 74),
};

TEST(ArrowNavigationTest, EachArrowLeadsToTheNearestControlThatWay)
{
    struct Case {
        int from;
        Arrow arrow;
        int to;
    };
    const Case cases[] = {
        {2, Arrow::Right, 3},
        {3, Arrow::Right, 4},
        {2, Arrow::Down, 5},
        {5, Arrow::Up, 2},
        {2, Arrow::Up, 0},
        {4, Arrow::Left, 3},
        {6, Arrow::Left, 5},
        {3, Arrow::Up, 1},
        {1, Arrow::Down, 3},
        // The row ends: the nearest further along in another row.
        {1, Arrow::Right, 4},
        {4, Arrow::Up, 1},
        {0, Arrow::Right, 1},
        // At the edge the choice stays.
        {0, Arrow::Left, 0},
        {0, Arrow::Up, 0},
        {7, Arrow::Right, 7},
        {5, Arrow::Down, 5},
    };
    for (const Case &arrowCase : cases)
        EXPECT_EQ(ArrowNavigation::next(kGrid, arrowCase.from, arrowCase.arrow), arrowCase.to)
            << arrowCase.from << " " << int(arrowCase.arrow);
}

// A hidden control (an empty place) is jumped over, to the next in line even where one in the
// row below lies nearer; a start outside the list stays where it is.
TEST(ArrowNavigationTest, HiddenControlsAreJumpedOver)
{
    std::vector<QRect> places = kGrid;
    places[3] = QRect();
    EXPECT_EQ(ArrowNavigation::next(places, 2, Arrow::Right), 4);
    EXPECT_EQ(ArrowNavigation::next(places, 1, Arrow::Down), 6);
    EXPECT_EQ(ArrowNavigation::next(places, -1, Arrow::Down), -1);
    EXPECT_EQ(ArrowNavigation::next({}, 0, Arrow::Down), 0);
}

TEST(ArrowNavigationTest, OnlyTheFourArrowKeysAreArrows)
{
    EXPECT_EQ(ArrowNavigation::arrowOf(Qt::Key_Left), Arrow::Left);
    EXPECT_EQ(ArrowNavigation::arrowOf(Qt::Key_Right), Arrow::Right);
    EXPECT_EQ(ArrowNavigation::arrowOf(Qt::Key_Up), Arrow::Up);
    EXPECT_EQ(ArrowNavigation::arrowOf(Qt::Key_Down), Arrow::Down);
    for (int key : {int(Qt::Key_Tab), int(Qt::Key_Space), int(Qt::Key_PageDown), int(Qt::Key_Home)})
        EXPECT_EQ(ArrowNavigation::arrowOf(key), std::nullopt) << key;
}

} // namespace
