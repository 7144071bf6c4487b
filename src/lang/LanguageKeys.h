// Which components a language file addresses and the keys it addresses them by; reading a
// file and writing the template share these rules.
#pragma once

#include "widgets/ComponentRegistry.h"

#include <QString>

namespace LanguageKeys {
// Components that language files never translate carry this tag.
inline constexpr int kUntranslatedTag = 11111;

// A component of a kind with keys (menu items, boxes, buttons, panels, labels, tab sheets), or
// a picture, list or spin box given a name for screen readers (NamedControl), that is not
// tagged as untranslated.
bool translates(const Component &component);
// Every kind with keys has a hint key but the tab sheet, and the named lists and spin boxes:
// their name is all they have; the tooltip of a list is its cut-off entry (see PageFiles).
bool hasHintKey(ComponentKind kind);
// Labels, buttons and named pictures without a hint key in the file take their caption as
// hint; the other kinds keep the hint they have.
bool hintDefaultsToCaption(ComponentKind kind);

inline QString hintKey(const QString &name)
{
    return name + QStringLiteral("_Hint");
}
inline QString itemKey(const QString &name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}
} // namespace LanguageKeys
