// What the language fuzzer does with each input, shared with the regression test of its
// findings: arbitrary bytes as a language file applied to a window holding a component of
// every kind the language files address (FuzzWindow.h), then every message looked up.
#pragma once

#include "FuzzFile.h"
#include "FuzzWindow.h"
#include "base/Error.h"
#include "base/IniFile.h"
#include "lang/ApplyLanguage.h"
#include "lang/MessageTable.h"

namespace LanguageExercise {

// The number of components the file left with a caption.
inline int exercise(FuzzWindow &window, const uchar *data, qsizetype size)
{
    const FuzzFile file(data, size, QStringLiteral("ini"));
    MessageTable messages;
    try {
        applyLanguage(window.components(), IniFile(file.path()), messages);
    } catch (const AppError &) {
    }
    int captioned = 0;
    for (const Component &component : window.components().components())
        captioned += component.caption().isEmpty() ? 0 : 1;
    for (const QString &key : MessageTable::keys())
        (void)messages.text(key);
    return captioned;
}

} // namespace LanguageExercise
