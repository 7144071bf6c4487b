// Frame numbers from time stamps: stamps arrive in decoding order, with gaps and duplicates,
// and key frames decide when a seek is needed.
#include "video/FrameIndex.h"

#include <gtest/gtest.h>

namespace {

// Stamps 0, 40, …, 360 (frames 0 to 9) given in a reordered decoding order, one twice;
// key frames 0 (frame 0) and 200 (frame 5).
FrameIndex reorderedIndex()
{
    FrameIndex index;
    for (const int stamp : {0, 80, 40, 120, 160, 200, 280, 240, 320, 360, 240})
        index.add(stamp, stamp == 0 || stamp == 200);
    index.finish();
    return index;
}

TEST(FrameIndexTest, NumbersFramesByPresentationOrder)
{
    const FrameIndex index = reorderedIndex();
    EXPECT_EQ(index.frameCount(), 10);
    struct Case {
        int64_t stamp;
        int frame;
    };
    for (const Case &c : {Case{0, 0}, Case{40, 1}, Case{280, 7}, Case{360, 9}, Case{-5, 0}, Case{41, 2}, Case{999, 9}})
        EXPECT_EQ(index.frameAt(c.stamp), c.frame) << c.stamp;
    EXPECT_EQ(index.timestampOf(7), 280);
}

TEST(FrameIndexTest, KeyFramesDecideWhetherDecodingOnReachesAFrame)
{
    const FrameIndex index = reorderedIndex();
    EXPECT_TRUE(index.sameRun(0, 4));
    EXPECT_FALSE(index.sameRun(0, 5));
    EXPECT_FALSE(index.sameRun(4, 6));
    EXPECT_TRUE(index.sameRun(5, 9));
    struct Case {
        int frame, key;
    };
    for (const Case &c : {Case{0, 0}, Case{3, 0}, Case{5, 0}, Case{6, 5}, Case{9, 5}})
        EXPECT_EQ(index.keyFrameBefore(c.frame), c.key) << c.frame;
}

} // namespace
