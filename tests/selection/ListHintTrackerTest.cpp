/*
 * Checks that ListHintTracker remembers the list row under the mouse, that mouseMoved reports only
 * a change of row, and that an entry's text is laid over it at the row's top only when it is wider
 * than the list.
 */
#include "selection/ListHintTracker.h"

#include <gtest/gtest.h>

namespace {

TEST(ListHintTrackerTest, CutOffEntryGetsItsTextLaidOverIt)
{
    ListHintTracker tracker;
    EXPECT_EQ(tracker.row(), -1);
    EXPECT_FALSE(tracker.mouseMoved(-1, 0, 0, 100, QString())) << "no entry under the mouse from the start";

    // The list is 100 wide: text 100 wide fits and gets no hint, while 101 is one pixel over and
    // gets one.
    const struct {
        int row, top, textWidth;
        const char *text;
        bool changed;
        const char *hint;
        int hintTop;
    } moves[] = {
        {0, 0, 250, "/a/very/long/path.jpg", true, "/a/very/long/path.jpg", 0},
        {0, 0, 250, "/a/very/long/path.jpg", false, "/a/very/long/path.jpg", 0}, // same entry: nothing
        {1, 13, 40, "/b.jpg", true, "", 13},                                     // fits: no tooltip
        {2, 26, 100, "/exactly/fits.jpg", true, "", 26},                         // as wide as the list
        {3, 39, 101, "/one/pixel/over.jpg", true, "/one/pixel/over.jpg", 39},
        {-1, 0, 0, "", true, "", -1},
    };
    for (const auto &m : moves) {
        EXPECT_EQ(tracker.mouseMoved(m.row, m.top, m.textWidth, 100, m.text), m.changed) << m.row;
        EXPECT_EQ(tracker.row(), m.row);
        EXPECT_EQ(tracker.hintText(), QString::fromUtf8(m.hint)) << m.row;
        EXPECT_EQ(tracker.hintOrigin(), QPoint(0, m.hintTop)) << m.row;
    }
}

} // namespace
