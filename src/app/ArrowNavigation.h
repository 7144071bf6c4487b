// Which of a group of controls an arrow key moves to, by where the controls lie, so a group
// laid out as a grid is walked as it is seen, wherever a skin has moved its members.
#pragma once

#include <QRect>

#include <optional>
#include <vector>

namespace ArrowNavigation {

enum class Arrow { Left, Right, Up, Down };

// The arrow of a key code (Qt::Key_Left…); none for any other key.
std::optional<Arrow> arrowOf(int qtKey);

// The index of the control the arrow leads to from `from`: the nearest one that way in the same
// row (or column), else the nearest one that way in another, a step sideways counting twice a
// step straight on; `from` itself at the edge of the group. Empty places (hidden controls) are
// never chosen.
int next(const std::vector<QRect> &places, int from, Arrow arrow);

} // namespace ArrowNavigation
