// The language of a first start, before the user has chosen one: the desktop's. Russian
// desktops keep the program's built-in texts; any other uses the English file when the
// program has one.
#pragma once

#include <QString>

namespace FirstStartLanguage {

// The locale the desktop asks programs to speak: LC_ALL, else LC_MESSAGES, else LANG, the
// first one set ("ru_RU.UTF-8", "en_GB.UTF-8", "C").
QString desktopLocale();

// "default" (the built-in texts) for a Russian locale, or when there is no English language
// file at `englishFile`; "English" otherwise.
QString choose(const QString &locale, const QString &englishFile);

} // namespace FirstStartLanguage
