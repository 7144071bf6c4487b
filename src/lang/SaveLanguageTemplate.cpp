#include "lang/SaveLanguageTemplate.h"

#include "base/IniFile.h"
#include "lang/LanguageKeys.h"
#include "lang/MessageTable.h"
#include "widgets/ComponentRegistry.h"

void saveLanguageTemplate(const ComponentRegistry &window, IniFile &languageFile, const MessageTable &messages)
{
    const QString section = window.windowName();
    languageFile.writeString(section, section, window.windowCaption());
    for (const Component &component : window.components()) {
        if (!LanguageKeys::translates(component))
            continue;
        const QString name = component.name();
        languageFile.writeString(section, name, component.caption());
        // Every kind but the tab sheet writes the hint it has now, labels and buttons included.
        if (LanguageKeys::hasHintKey(component.kind()))
            languageFile.writeString(section, LanguageKeys::hintKey(name), component.hint());
        for (int i = 0; i < component.itemCount(); ++i)
            languageFile.writeString(section, LanguageKeys::itemKey(name, i), component.item(i));
    }
    for (const QString &key : MessageTable::templateKeys())
        languageFile.writeString(MessageTable::section(), key, messages.text(key));
}

void saveLanguageTemplates(const std::vector<ComponentRegistry *> &windows, IniFile &languageFile,
                           const MessageTable &messages)
{
    for (const ComponentRegistry *window : windows)
        saveLanguageTemplate(*window, languageFile, messages);
}
