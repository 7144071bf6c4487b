/*
 * A frame whose bevel maps to frame styles and which paints its caption over the frame,
 * word-wrapped inside the contents with a small margin.
 */
#include "widgets/Panel.h"

#include <QPainter>

Panel::Panel(QWidget *parent) : QFrame(parent)
{
    setBevel(Bevel::None);
}

void Panel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void Panel::setCaptionAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Panel::setCaptionShown(bool shown)
{
    m_captionShown = shown;
    update();
}

void Panel::setBevel(Bevel bevel)
{
    switch (bevel) {
    case Bevel::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::Lowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case Bevel::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
}

void Panel::setColor(const QColor &color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    // Autofill is needed for the window colour to be painted at all, and it stays on afterwards.
    setAutoFillBackground(true);
}

void Panel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty() || !m_captionShown)
        return;
    QPainter painter(this);
    // Insets the text 4 pixels left and right and 2 top and bottom within the contents rectangle.
    painter.drawText(contentsRect().adjusted(4, 2, -4, -2), int(m_alignment) | Qt::TextWordWrap, m_caption);
}
