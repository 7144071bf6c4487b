#include "widgets/ClickFilter.h"

#include "widgets/HandlerGuard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

ClickFilter::ClickFilter(QWidget *widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

ClickFilter *ClickFilter::of(QWidget *widget)
{
    if (auto *existing = widget->findChild<ClickFilter *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ClickFilter(widget);
}

void ClickFilter::onClick(QWidget *widget, QObject *context, std::function<void()> handler)
{
    connect(of(widget), &ClickFilter::clicked, context, guarded(std::move(handler)));
}

namespace {

// Space or Enter, held with no modifier but the keypad's, as a button takes them.
bool isClickKey(const QKeyEvent *key)
{
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && !key->isAutoRepeat() &&
           (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

} // namespace

// A key reaches the widget's parents as well when the widget leaves it; only the widget with
// the focus is clicked by it.
bool ClickFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        if (static_cast<QWidget *>(watched)->hasFocus() && isClickKey(static_cast<QKeyEvent *>(event))) {
            emit clicked();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
        m_pressed = false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton &&
            static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint()))
            emit clicked();
    }
    return false;
}
