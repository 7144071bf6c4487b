// The catalogue page's own pictures, drawn in code: the icons of the small add, delete and
// rename buttons, and the brand logos as the maker's name in styled letters.
#pragma once

#include <QImage>
#include <QString>

namespace CatalogueArt {
enum class Icon { Add, Delete, Rename };
// 23 x 23 with a transparent background.
QImage buttonIcon(Icon icon);
// 80 x 20; the shown name comes from the logo's control name, the colours from its place.
QImage brandLogo(const QString &makerName, int index);
} // namespace CatalogueArt
