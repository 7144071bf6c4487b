// Picking the frames of a range of a video: split evenly into a number of steps, or every
// k-th frame, forwards or backwards. The player is moved to each frame in turn and `capture`
// is called while that frame is on display.
#pragma once

#include <functional>

class MediaPlayer;

struct RangePick {
    enum class Mode {
        // Count + 1 frames from the first frame on, (last − first) / count frames apart
        // (the quotient truncated toward zero, so the last frame is reached only when the
        // count divides the range; a range ending before its start runs backwards).
        EvenSplit,
        // Every count-th frame from the first frame while the player's position is at most the
        // last frame (backwards: from the last frame while it is at least the first one).
        EveryKth,
    };

    int first = 0;
    int last = 0;
    Mode mode = Mode::EvenSplit;
    int count = 5; // the number of steps (EvenSplit) or k (EveryKth), at least 1
    bool reverse = false;
};

// Seeks through the range and calls `capture` after every seek. A seek outside the video
// changes nothing, so an even split captures the frame still on display, and every-k-th
// stops once a step cannot move the player.
void pickRange(MediaPlayer &player, const RangePick &pick, const std::function<void()> &capture);
