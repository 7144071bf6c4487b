#include "widgets/NamedControl.h"

#include <QString>
#include <QWidget>

namespace {
// Kept on the control, as its tag is, so whatever holds the control can tell.
const char *const kNamedProperty = "namedControl";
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

} // namespace NamedControl
