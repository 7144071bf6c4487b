// Which components a language file addresses and the keys it addresses them by; reading a
// file and writing the template share these rules.
#pragma once

#include "widgets/ComponentRegistry.h"

#include <QString>

namespace LanguageKeys {
// Components that language files never translate carry this tag.
inline constexpr int kUntranslatedTag = 11111;

// A component of a kind with keys (menu items, boxes, buttons, panels, labels, tab sheets)
// that is not tagged as untranslated.
bool translates(const Component &component);
// Every kind with keys but the tab sheet has a hint key.
bool hasHintKey(ComponentKind kind);
// Labels and buttons without a hint key in the file take their caption as hint; the other
// kinds keep the hint they have.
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
