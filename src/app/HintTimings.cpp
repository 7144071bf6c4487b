/*
 * Makes hints show quickly and stay shown. The proxy style answers the tooltip wake-up and
 * fall-asleep delays, and an event filter on the whole application shows each widget's tooltip
 * itself, passing the long display time to QToolTip::showText.
 */
#include "app/HintTimings.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {

const int kShowDelay = 100;
const int kHideDelay = 999999;

// Qt hides a tooltip after a few seconds of its own; the program's hints stay.
class HintDisplay : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Other events, and widgets without a tooltip, pass on to Qt unchanged.
        if (event->type() != QEvent::ToolTip || !widget || widget->toolTip().isEmpty())
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), kHideDelay);
        // Consuming the event keeps Qt from showing its own tooltip with its shorter timeout.
        return true;
    }
};

} // namespace

int HintStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return kShowDelay;
    if (hint == SH_ToolTip_FallAsleepDelay)
        return kHideDelay;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void installHintTimings()
{
    QApplication::setStyle(new HintStyle);
    qApp->installEventFilter(new HintDisplay(qApp));
}
