#include "lang/ApplyLanguage.h"

#include "base/IniFile.h"
#include "lang/LanguageFile.h"
#include "lang/MessageTable.h"
#include "widgets/ComponentRegistry.h"

namespace {

// Components that language files never translate.
const int kUntranslatedTag = 11111;

bool hasLanguageKeys(ComponentKind kind)
{
    switch (kind) {
    case ComponentKind::MenuItem:
    case ComponentKind::GroupBox:
    case ComponentKind::CheckBox:
    case ComponentKind::RadioButton:
    case ComponentKind::RadioGroup:
    case ComponentKind::Panel:
    case ComponentKind::Label:
    case ComponentKind::TabSheet:
    case ComponentKind::SpeedButton:
    case ComponentKind::PushButton:
        return true;
    case ComponentKind::Image:
    case ComponentKind::OtherControl:
    case ComponentKind::NonVisual:
        return false;
    }
    return false;
}

// Labels and buttons without a hint of their own in the file take their caption as hint;
// the other kinds keep the hint they have.
bool hintDefaultsToCaption(ComponentKind kind)
{
    return kind == ComponentKind::Label || kind == ComponentKind::SpeedButton || kind == ComponentKind::PushButton;
}

void translate(const Component &component, const IniFile &file, const QString &section)
{
    const QString name = component.name();
    const QString caption = file.readString(section, name, component.caption());
    component.setCaption(caption);
    if (component.kind() != ComponentKind::TabSheet) {
        const QString hintDefault = hintDefaultsToCaption(component.kind()) ? caption : component.hint();
        component.setHint(file.readString(section, name + QStringLiteral("_Hint"), hintDefault));
    }
    for (int i = 0; i < component.itemCount(); ++i)
        component.setItem(i, file.readString(section, name + QLatin1Char('_') + QString::number(i), component.item(i)));
}

} // namespace

void ApplyLanguage(ComponentRegistry &window, const IniFile &languageFile, MessageTable &messages)
{
    const QString section = window.windowName();
    QWidget *form = window.window();
    form->setWindowTitle(languageFile.readString(section, section, form->windowTitle()));
    for (const Component &component : window.components()) {
        if (component.tag() != kUntranslatedTag && hasLanguageKeys(component.kind()))
            translate(component, languageFile, section);
    }
    messages.load(languageFile);
}

void ApplyLanguage(ComponentRegistry &window, const QString &languageName, MessageTable &messages)
{
    ApplyLanguage(window, LanguageFile::open(languageName), messages);
}
