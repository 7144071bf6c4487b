// The thumbnail strip: which frames its slots show, its scrolling, the highlight that stays
// with the slot, removing the highlighted frame, and the buttons' states.
#include "video/FrameStrip.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage numbered(int number)
{
    QImage frame(4, 4, QImage::Format_RGB32);
    frame.fill(QColor(number, 0, 0));
    return frame;
}

std::vector<int> shown(const FrameStrip &strip)
{
    std::vector<int> numbers;
    for (int slot = 0; slot < FrameStrip::kSlots; ++slot)
        numbers.push_back(strip.frameInSlot(slot).value_or(0));
    return numbers;
}

TEST(FrameStripTest, AnEmptyStripOffersOnlyAdding)
{
    FrameStrip strip;
    EXPECT_EQ(strip.firstShown(), 0);
    EXPECT_EQ(shown(strip), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(strip.canScrollBack());
    EXPECT_FALSE(strip.canScrollOn());
    EXPECT_FALSE(strip.canClear());
    EXPECT_FALSE(strip.canRemove());
    EXPECT_FALSE(strip.canAssemble());
}

TEST(FrameStripTest, TheStripScrollsOnceAFourthFrameIsThere)
{
    FrameStrip strip;
    for (int i = 1; i <= 3; ++i)
        strip.add(numbered(i));
    EXPECT_EQ(shown(strip), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(strip.canScrollOn());
    strip.add(numbered(4));
    EXPECT_EQ(shown(strip), (std::vector<int>{1, 2, 3})); // new frames do not move the strip
    ASSERT_TRUE(strip.canScrollOn());
    strip.scrollOn();
    EXPECT_EQ(shown(strip), (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(strip.canScrollOn());
    EXPECT_TRUE(strip.canScrollBack());
    strip.scrollBack();
    EXPECT_EQ(strip.firstShown(), 1);
    EXPECT_FALSE(strip.canScrollBack());

    strip.clear();
    EXPECT_EQ(strip.count(), 0);
    EXPECT_EQ(strip.firstShown(), 0);
    EXPECT_FALSE(strip.canClear());
    strip.add(numbered(9));
    EXPECT_EQ(shown(strip), (std::vector<int>{1, 0, 0}));
}

TEST(FrameStripTest, RemovingTakesTheFrameInTheHighlightedSlot)
{
    FrameStrip strip;
    for (int i = 1; i <= 4; ++i)
        strip.add(numbered(i));
    strip.removeHighlighted(); // no slot highlighted: nothing goes
    EXPECT_EQ(strip.count(), 4);

    strip.highlight(1);
    strip.scrollOn(); // the highlight stays on the middle slot, now showing frame 3
    EXPECT_EQ(strip.highlightedSlot(), 1);
    strip.removeHighlighted();
    ASSERT_EQ(strip.count(), 3);
    EXPECT_EQ(strip.frames()[2].pixelColor(0, 0).red(), 4);
    EXPECT_EQ(shown(strip), (std::vector<int>{2, 3, 0}));

    strip.removeHighlighted(); // frame 3 (the former fourth)
    strip.removeHighlighted(); // the slot is empty now: nothing
    EXPECT_EQ(strip.count(), 2);
    strip.highlight(0);
    strip.removeHighlighted();
    strip.removeHighlighted();
    EXPECT_EQ(strip.count(), 0);
    EXPECT_EQ(strip.firstShown(), 0);
    EXPECT_FALSE(strip.canRemove());
}

} // namespace
