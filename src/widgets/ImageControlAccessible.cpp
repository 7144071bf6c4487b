/*
 * Registers a factory with QAccessible that answers for ImageControl widgets with an Interface.
 * The Interface takes its role, its checked or selected state and its press action from the
 * control's button role and chosen flag.
 */
#include "widgets/ImageControlAccessible.h"

#include "widgets/ClickFilter.h"
#include "widgets/ImageControl.h"

#include <QAccessibleWidget>

namespace {

class Interface : public QAccessibleWidget {
public:
    explicit Interface(ImageControl *control) : QAccessibleWidget(control, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        switch (control()->buttonRole()) {
        case ImageControl::ButtonRole::None:
            return QAccessible::Graphic;
        case ImageControl::ButtonRole::Button:
            return QAccessible::Button;
        case ImageControl::ButtonRole::PageTab:
            return QAccessible::PageTab;
        case ImageControl::ButtonRole::Choice:
            return QAccessible::RadioButton;
        }
        return QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A choice reports checkable and checked, and a page tab selectable and selected, both
        // from isChosen; other roles keep the base state.
        if (control()->buttonRole() == ImageControl::ButtonRole::Choice) {
            state.checkable = true;
            state.checked = control()->isChosen();
        } else if (control()->buttonRole() == ImageControl::ButtonRole::PageTab) {
            state.selectable = true;
            state.selected = control()->isChosen();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        if (!isButton())
            return QAccessibleWidget::actionNames();
        // The press action is listed first, ahead of the base widget's actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // A press on a disabled control goes to the base class instead of clicking; a click goes
        // through the control's ClickFilter.
        if (isButton() && actionName == pressAction() && control()->isEnabled())
            ClickFilter::of(control())->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    ImageControl *control() const { return static_cast<ImageControl *>(widget()); }
    bool isButton() const { return control()->buttonRole() != ImageControl::ButtonRole::None; }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    // Only a widget whose class name is ImageControl gets an Interface; any other object gets
    // null, so this factory does not answer for it.
    if (className == QLatin1String("ImageControl") && object && object->isWidgetType())
        return new Interface(static_cast<ImageControl *>(object));
    return nullptr;
}

} // namespace

namespace ImageControlAccessible {

void install()
{
    // A function-local static runs the lambda once, so the factory is installed a single time
    // however often install is called.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace ImageControlAccessible
