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

// A window reads some ten keys of every component: each name is built in one allocation.
inline QString key(const QString &name, const char *property)
{
    const QLatin1String suffix(property);
    QString key;
    key.reserve(name.size() + 1 + suffix.size());
    key.append(name).append(QLatin1Char('_')).append(suffix);
    return key;
}
} // namespace SkinKeys
