// Which components a skin file addresses and the keys it addresses them by; applying a skin
// and writing the template share these rules.
#pragma once

#include "widgets/ComponentRegistry.h"

#include <QString>

namespace SkinKeys {
// Every control, shown or hidden, has its bounds; menu items and other non-visual components
// have no keys at all.
bool hasBounds(ComponentKind kind);
// Labels and group boxes have a background colour.
bool hasColor(ComponentKind kind);
// Labels, tab sheets and group boxes have a font: size, name and colour.
bool hasFont(ComponentKind kind);
// Images have their transparency and a picture.
bool isImage(ComponentKind kind);

inline QString key(const QString &name, const char *property)
{
    return name + QLatin1Char('_') + QLatin1String(property);
}
} // namespace SkinKeys
