// Picking a range's frames on numbered videos: a number of frames spread evenly and every k-th
// frame, forwards and backwards, ranges reaching outside the video, with each capture read back
// by the number the frame shows.
#include "video/RangePick.h"
#include "NumberedVideo.h"
#include "video/MediaPlayer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The numbered videos hold frames 0 to 100, so the cases that reach past 100 expect to be cut at
// frame 100.
constexpr int kFrames = 101; // frames 0..100

using Mode = RangePick::Mode;

// One case per line of kCases: a label for the failure message, the pick (first frame, last frame,
// mode, N or k, reverse flag) and the frame numbers expected, in capture order.
struct PickCase {
    const char *what;
    RangePick pick;
    std::vector<int> captured;
};

// EvenSplit spreads N frames from the first to the last and rounds each to the nearest frame:
// 0..99 in 5 steps by 24.75 gives 0, 24.75, 49.5, 74.25 and 99, read as 0, 25, 50, 74 and 99.
const PickCase kCases[] = {
    {"0..100 split into 5 frames", {0, 100, Mode::EvenSplit, 5, false}, {0, 25, 50, 75, 100}},
    {"0..99 split into 5 frames ends at 99", {0, 99, Mode::EvenSplit, 5, false}, {0, 25, 50, 74, 99}},
    {"0..99 split into 5 frames, reverse", {0, 99, Mode::EvenSplit, 5, true}, {99, 74, 50, 25, 0}},
    {"100..0 runs backwards", {100, 0, Mode::EvenSplit, 4, false}, {100, 67, 33, 0}},
    {"N = 2 gives both ends", {3, 97, Mode::EvenSplit, 2, false}, {3, 97}},
    {"N = 1 gives the first frame", {3, 97, Mode::EvenSplit, 1, false}, {3}},
    {"a range of fewer frames than N gives each once", {57, 60, Mode::EvenSplit, 10, false}, {57, 58, 59, 60}},
    {"40..40 gives its frame once", {40, 40, Mode::EvenSplit, 5, false}, {40}},
    {"a range past the end is cut at the last frame", {0, 200, Mode::EvenSplit, 3, false}, {0, 50, 100}},
    {"a range below frame 0 is cut there", {-50, 50, Mode::EvenSplit, 3, false}, {0, 25, 50}},
    {"a range wholly past the end picks nothing", {150, 200, Mode::EvenSplit, 3, false}, {}},
    {"every 10th of 10..30", {10, 30, Mode::EveryKth, 10, false}, {10, 20, 30}},
    {"every 10th of 10..30, reverse", {10, 30, Mode::EveryKth, 10, true}, {30, 20, 10}},
    {"every k-th of 30..10 adds nothing", {30, 10, Mode::EveryKth, 10, false}, {}},
    {"every k-th of 30..10, reverse, adds nothing", {30, 10, Mode::EveryKth, 10, true}, {}},
    {"every k-th stops before the end", {90, 1000, Mode::EveryKth, 7, false}, {90, 97}},
    {"every k-th reaching the last frame stops there", {80, 5000, Mode::EveryKth, 10, false}, {80, 90, 100}},
    {"every k-th from below frame 0 starts at 0", {-5, 25, Mode::EveryKth, 10, false}, {0, 10, 20}},
    {"every k-th backwards stops before 0", {-50, 15, Mode::EveryKth, 10, true}, {15, 5}},
    {"every k-th backwards reaching frame 0 stops there", {0, 20, Mode::EveryKth, 10, true}, {20, 10, 0}},
    {"every frame of a short range", {57, 60, Mode::EveryKth, 1, false}, {57, 58, 59, 60}},
};

class RangePickTest : public ::testing::TestWithParam<const char *> {
protected:
    // Both videos are made once for the whole suite, and any ffmpeg error text is gathered in
    // s_made rather than asserted here. A key frame every 12 frames, and B-frames in the H.264
    // file, make most picked frames need a seek past a key frame.
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        s_made +=
            NumberedVideo::make(s_folder->filePath("mpeg4.avi"), kFrames, {"-c:v", "mpeg4", "-q:v", "2", "-g", "12"});
        s_made += NumberedVideo::make(s_folder->filePath("h264.mp4"), kFrames,
                                      {"-c:v", "libx264", "-crf", "12", "-g", "12", "-bf", "3", "-pix_fmt", "yuv420p"});
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }
    // A failed video stops every test with ffmpeg's error text, instead of reporting wrong frame
    // numbers.
    void SetUp() override { ASSERT_TRUE(s_made.isEmpty()) << s_made.toStdString(); }

    // Deleting the QTemporaryDir in TearDownTestSuite also removes the videos made in it.
    static inline QTemporaryDir *s_folder = nullptr;
    static inline QString s_made;
};

TEST_P(RangePickTest, CapturesTheFramesOfTheRangeInOrder)
{
    for (const PickCase &c : kCases) {
        // Each case opens a fresh player, so no position is left over from the previous case.
        MediaPlayer player;
        player.open(s_folder->filePath(QString::fromLatin1(GetParam())));
        std::vector<int> captured;
        // The callback reads the number drawn on the picture the player shows, so a seek that
        // lands on a neighbouring frame fails even when the reported position looks right.
        pickRange(player, c.pick, [&] { captured.push_back(NumberedVideo::read(player.displayedImage())); });
        EXPECT_EQ(captured, c.captured) << c.what;
    }
}

// Index 0 is the first value, "mpeg4.avi".
INSTANTIATE_TEST_SUITE_P(Files, RangePickTest, ::testing::Values("mpeg4.avi", "h264.mp4"),
                         [](const auto &info) { return info.index == 0 ? "Mpeg4Avi" : "H264Mp4"; });

} // namespace
