// Where the four wizard pages lie in the main window, and how they look.
#pragma once

#include "widgets/Panel.h"

#include <QRect>

namespace PageGeometry {
inline const QRect kPage(8, 49, 721, 457);
// A page panel without bevel, in the page colour.
void setUpPage(Panel *page);
} // namespace PageGeometry
