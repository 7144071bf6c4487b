#include "app/ToolTipHook.h"

#include <QCoreApplication>
#include <QEvent>

ToolTipHook::ToolTipHook(QObject *owner, Handler handler) : QObject(owner), m_handler(std::move(handler))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool ToolTipHook::eventFilter(QObject *watched, QEvent *event)
{
    return event->type() == QEvent::ToolTip && m_handler(watched);
}
