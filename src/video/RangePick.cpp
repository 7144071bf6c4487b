#include "video/RangePick.h"

#include "video/MediaPlayer.h"

#include <algorithm>
#include <cstdint>

namespace {

// Frames `from` to `to` (either way round) spread over `count` frames, both ends included.
std::vector<int> evenlySpread(int from, int to, int count)
{
    const std::int64_t direction = to < from ? -1 : 1;
    const std::int64_t length = (std::int64_t(to) - from) * direction;
    const std::int64_t taken = std::min<std::int64_t>(std::max(count, 1), length + 1);
    if (taken == 1)
        return {from};
    std::vector<int> frames;
    for (std::int64_t i = 0; i < taken; ++i) {
        // i / (taken - 1) of the way, to the nearest frame (a half away from the start). No more
        // frames are taken than the range holds, so the steps are a frame or more: none comes twice.
        const std::int64_t offset = (2 * i * length + taken - 1) / (2 * (taken - 1));
        frames.push_back(int(from + direction * offset));
    }
    return frames;
}

std::vector<int> everyKth(int low, int high, int k, bool reverse)
{
    std::vector<int> frames;
    const std::int64_t step = std::max(k, 1);
    if (reverse) {
        for (std::int64_t frame = high; frame >= low; frame -= step)
            frames.push_back(int(frame));
    } else {
        for (std::int64_t frame = low; frame <= high; frame += step)
            frames.push_back(int(frame));
    }
    return frames;
}

} // namespace

std::vector<int> RangePick::frames(int lastFrame) const
{
    const bool backwards = last < first;
    if (mode == Mode::EveryKth && backwards)
        return {};
    const int low = std::max(std::min(first, last), 0);
    const int high = std::min(std::max(first, last), lastFrame);
    if (low > high)
        return {};
    if (mode == Mode::EveryKth)
        return everyKth(low, high, count, reverse);
    std::vector<int> spread = backwards ? evenlySpread(high, low, count) : evenlySpread(low, high, count);
    if (reverse)
        std::reverse(spread.begin(), spread.end());
    return spread;
}

void pickRange(MediaPlayer &player, const RangePick &pick, const std::function<void()> &capture)
{
    for (const int frame : pick.frames(player.length())) {
        player.seek(frame);
        capture();
    }
}
