#include "video/FilmDisplay.h"

#include <QPainter>

FilmDisplay::FilmDisplay(QWidget *parent) : Panel(parent)
{
    setColor(Qt::black);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FilmDisplay::showFrame(const QImage &frame)
{
    m_frame = frame;
    update();
}

void FilmDisplay::setOutline(const QRect &outline)
{
    if (outline == m_outline)
        return;
    m_outline = outline;
    update();
}

void FilmDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(0, 0, m_frame);
    if (m_outline.isEmpty())
        return;
    QPen pen(Qt::white, 1, Qt::DashLine);
    painter.setPen(pen);
    const QPoint corners[] = {m_outline.topLeft(), m_outline.bottomLeft(), m_outline.bottomRight(),
                              m_outline.topRight(), m_outline.topLeft()};
    painter.drawPolyline(corners, 5);
}
