// Picking the frames of a range of a video: a number of frames spread evenly over it, or every
// k-th frame, forwards or backwards. Only frames of the video are picked: the range is first
// cut to the video's frames, and a range that holds none of them picks nothing.
#pragma once

#include <functional>
#include <vector>

class MediaPlayer;

struct RangePick {
    enum class Mode {
        // `count` frames spread evenly from the first frame to the last, both ends included
        // (a range ending before its start runs backwards); a range of fewer frames than that
        // gives each of its frames once, and a count of one the first frame alone.
        EvenSplit,
        // Every count-th frame from the first frame on while it is at most the last frame
        // (backwards: from the last frame while it is at least the first one); a range ending
        // before its start picks nothing.
        EveryKth,
    };

    int first = 0;
    int last = 0;
    Mode mode = Mode::EvenSplit;
    int count = 5; // the number of frames (EvenSplit) or k (EveryKth), at least 1
    bool reverse = false;

    // The frame numbers picked from a video whose last frame is `lastFrame`, in order.
    std::vector<int> frames(int lastFrame) const;
};

// Shows each frame of the pick in turn and calls `capture` while it is on display.
void pickRange(MediaPlayer &player, const RangePick &pick, const std::function<void()> &capture);
