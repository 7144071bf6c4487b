#include "widgets/NamedControl.h"

#include <QEvent>
#include <QString>
#include <QWidget>

namespace {

// Kept on the control, as its tag is, so whatever holds the control can tell.
const char *const kNamedProperty = "namedControl";

// Gives the button it belongs to its hint as its name whenever the hint changes.
class NameFromHint : public QObject {
public:
    explicit NameFromHint(QWidget *button) : QObject(button)
    {
        button->installEventFilter(this);
        button->setAccessibleName(button->toolTip());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTipChange) {
            auto *button = static_cast<QWidget *>(watched);
            button->setAccessibleName(button->toolTip());
        }
        return false;
    }
};

} // namespace

namespace NamedControl {

void setName(QWidget *control, const QString &name)
{
    control->setProperty(kNamedProperty, true);
    control->setAccessibleName(name);
}

bool isNamed(const QObject *object)
{
    return object && object->property(kNamedProperty).toBool();
}

void nameByHint(QWidget *button)
{
    new NameFromHint(button);
}

} // namespace NamedControl
