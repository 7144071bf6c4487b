// Colours as skin files write them: signed 32-bit numbers. A non-negative number is an RGB
// colour 0x00BBGGRR (red in the lowest byte); a negative one names a system colour by its low
// byte (-16777201, 0xFF00000F, is the button face), which here is a role of the desktop's
// palette, so such a colour follows the desktop's theme.
#pragma once

#include <QColor>
#include <QPalette>

#include <optional>

namespace SkinColor {
// The colour a number names; nothing for a system colour the desktop has no role for.
std::optional<QColor> fromNumber(int number, const QPalette &desktop);
int numberOf(const QColor &color);
// The system colour that stands for a palette role, for colours a control takes from the
// desktop rather than from a skin or its window.
int systemNumberOf(QPalette::ColorRole role);
} // namespace SkinColor
