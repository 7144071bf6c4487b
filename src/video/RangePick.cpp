#include "video/RangePick.h"

#include "video/MediaPlayer.h"

#include <algorithm>
#include <limits>

namespace {

void pickEvenSplit(MediaPlayer &player, const RangePick &pick, const std::function<void()> &capture)
{
    const int steps = std::max(pick.count, 1);
    const long long step = (static_cast<long long>(pick.last) - pick.first) / steps;
    for (int i = 0; i <= steps; ++i) {
        const long long target = pick.first + (pick.reverse ? steps - i : i) * step;
        // A frame number beyond what an int holds lies outside every video: nothing moves.
        if (target >= 0 && target <= std::numeric_limits<int>::max())
            player.seek(int(target));
        capture();
    }
}

void pickEveryKth(MediaPlayer &player, const RangePick &pick, const std::function<void()> &capture)
{
    const long long k = std::max(pick.count, 1);
    const auto inRange = [&](int position) { return pick.reverse ? position >= pick.first : position <= pick.last; };
    player.seek(pick.reverse ? pick.last : pick.first);
    while (inRange(player.position())) {
        capture();
        const int before = player.position();
        const long long target = pick.reverse ? before - k : before + k;
        if (target >= 0 && target <= std::numeric_limits<int>::max())
            player.seek(int(target));
        if (player.position() == before)
            break; // the step left the video: this frame is not taken twice
    }
}

} // namespace

void pickRange(MediaPlayer &player, const RangePick &pick, const std::function<void()> &capture)
{
    if (pick.mode == RangePick::Mode::EvenSplit)
        pickEvenSplit(player, pick, capture);
    else
        pickEveryKth(player, pick, capture);
}
