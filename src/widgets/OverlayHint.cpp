/*
 * A label shown as a tool-tip window that lets input pass through and is shown without activating,
 * so the window under it keeps the focus.
 */
#include "widgets/OverlayHint.h"

#include <QToolTip>

OverlayHint::OverlayHint(QWidget *owner)
    : QLabel(owner,
             Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(1);
    setTextFormat(Qt::PlainText);
}

void OverlayHint::showAt(const QPoint &globalTopLeft, const QString &text)
{
    setText(text);
    // Sizes the label to the new text before moving it, so that the whole text shows.
    adjustSize();
    move(globalTopLeft);
    show();
}
