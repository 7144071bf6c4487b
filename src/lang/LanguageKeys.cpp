#include "lang/LanguageKeys.h"

#include "widgets/NamedControl.h"

namespace LanguageKeys {

bool translates(const Component &component)
{
    if (component.tag() == kUntranslatedTag)
        return false;
    switch (component.kind()) {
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
        return NamedControl::isNamed(component.object());
    case ComponentKind::NonVisual:
        return false;
    }
    return false;
}

bool hasHintKey(ComponentKind kind)
{
    return kind != ComponentKind::TabSheet && kind != ComponentKind::OtherControl;
}

bool hintDefaultsToCaption(ComponentKind kind)
{
    return kind == ComponentKind::Label || kind == ComponentKind::SpeedButton || kind == ComponentKind::PushButton ||
           kind == ComponentKind::Image;
}

} // namespace LanguageKeys
