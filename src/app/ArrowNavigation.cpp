#include "app/ArrowNavigation.h"

#include <Qt>

#include <cstdlib>
#include <limits>

namespace ArrowNavigation {

std::optional<Arrow> arrowOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
        return Arrow::Left;
    case Qt::Key_Right:
        return Arrow::Right;
    case Qt::Key_Up:
        return Arrow::Up;
    case Qt::Key_Down:
        return Arrow::Down;
    default:
        return std::nullopt;
    }
}

int next(const std::vector<QRect> &places, int from, Arrow arrow)
{
    if (from < 0 || from >= int(places.size()))
        return from;
    const QRect &origin = places[from];
    const bool across = arrow == Arrow::Up || arrow == Arrow::Down;
    const int sign = arrow == Arrow::Left || arrow == Arrow::Up ? -1 : 1;
    int best = from;
    bool bestInLine = false;
    long long bestScore = std::numeric_limits<long long>::max();
    for (int i = 0; i < int(places.size()); ++i) {
        const QRect &place = places[i];
        if (i == from || place.isEmpty())
            continue;
        const QPoint offset = place.center() - origin.center();
        // The distance the arrow points along, and the distance across it.
        const long long ahead = sign * (across ? offset.y() : offset.x());
        const long long aside = std::abs(across ? offset.x() : offset.y());
        if (ahead <= 0)
            continue;
        // In line: the two overlap across the arrow, as neighbours in a row or column do.
        const bool inLine = across ? place.left() <= origin.right() && origin.left() <= place.right()
                                   : place.top() <= origin.bottom() && origin.top() <= place.bottom();
        const long long score = inLine ? ahead : ahead + 2 * aside;
        if ((inLine && !bestInLine) || (inLine == bestInLine && score < bestScore)) {
            best = i;
            bestInLine = inLine;
            bestScore = score;
        }
    }
    return best;
}

} // namespace ArrowNavigation
