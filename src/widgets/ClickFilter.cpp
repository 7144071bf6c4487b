#include "widgets/ClickFilter.h"

#include "widgets/HandlerGuard.h"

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

bool ClickFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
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
