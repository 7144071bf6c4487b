// Where the four wizard pages lie in the main window, and how they look.
#pragma once

#include "widgets/ComponentRegistry.h"
#include "widgets/Panel.h"

#include <QRect>

namespace PageGeometry {
inline const QRect kPage(8, 49, 721, 457);
// A page panel without bevel, in the page colour.
void setUpPage(Panel *page);
// The page's background picture, filling the page under its controls: empty unless a skin
// supplies one.
void addBackground(Panel *page, ComponentRegistry &components, const QString &name);
} // namespace PageGeometry
