#include "lang/ApplyLanguage.h"

#include "base/IniFile.h"
#include "lang/LanguageFile.h"
#include "lang/LanguageKeys.h"
#include "lang/MessageTable.h"
#include "widgets/ComponentRegistry.h"

namespace {

// Every read passes the current text as default, so a partial file changes only what it names.
void translate(const Component &component, const IniFile &file, const QString &section)
{
    const QString name = component.name();
    const QString caption = file.readString(section, name, component.caption());
    component.setCaption(caption);
    if (LanguageKeys::hasHintKey(component.kind())) {
        const QString hintDefault = LanguageKeys::hintDefaultsToCaption(component.kind()) ? caption : component.hint();
        component.setHint(file.readString(section, LanguageKeys::hintKey(name), hintDefault));
    }
    // Items are replaced, never added: keys beyond the last item are not read.
    for (int i = 0; i < component.itemCount(); ++i)
        component.setItem(i, file.readString(section, LanguageKeys::itemKey(name, i), component.item(i)));
}

} // namespace

// Without a file there is nothing to translate: the designed texts and hints stay, where
// reading each key of an absent file would turn every button's hint into its caption. The
// window and the messages are read from one reading of the file.
void applyLanguage(ComponentRegistry &window, const IniFile &file, MessageTable &messages)
{
    const IniFile languageFile = file.snapshot();
    if (languageFile.exists()) {
        const QString section = window.windowName();
        window.setWindowCaption(languageFile.readString(section, section, window.windowCaption()));
        for (const Component &component : window.components()) {
            if (LanguageKeys::translates(component))
                translate(component, languageFile, section);
        }
    }
    messages.load(languageFile);
    messages.useForReasons();
}

void applyLanguage(ComponentRegistry &window, const QString &languageName, MessageTable &messages)
{
    applyLanguage(window, LanguageFile::open(languageName), messages);
}
