/*
 * Draws the dialog's built-in pictures with QPainter: transport and zoom buttons, the range bar,
 * the tick scale and two red pointers. Every picture but the opaque scale starts transparent, so
 * whatever a shape leaves uncovered shows the control beneath.
 */
#include "video/TransportArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace TransportArt {

namespace {

const QColor kFace(0x2f, 0x4f, 0x8f);
const QColor kGlyph(Qt::white);

QImage blank(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// The tip sits at `right` at mid-height, so a `right` smaller than `left` points the triangle
// left, as First and Previous use.
void triangle(QPainter &painter, double left, double right, double top, double bottom)
{
    painter.drawPolygon(QPolygonF({QPointF(left, top), QPointF(right, (top + bottom) / 2), QPointF(left, bottom)}));
}

} // namespace

QImage button(Button button)
{
    QImage picture = blank(25, 25);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFace);
    // The half-pixel offset centres the 24-pixel face in the 25-pixel picture.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 24, 24), 5, 5);
    painter.setBrush(kGlyph);
    switch (button) {
    case Button::First:
        painter.drawRect(QRectF(6, 7, 2, 11));
        triangle(painter, 18, 8, 7, 18);
        break;
    case Button::Previous:
        triangle(painter, 17, 8, 7, 18);
        break;
    case Button::Play:
        triangle(painter, 8, 19, 6, 19);
        break;
    case Button::Pause:
        painter.drawRect(QRectF(7, 6, 4, 13));
        painter.drawRect(QRectF(14, 6, 4, 13));
        break;
    case Button::Stop:
        painter.drawRect(QRectF(7, 7, 11, 11));
        break;
    case Button::Next:
        triangle(painter, 8, 17, 7, 18);
        break;
    case Button::Last:
        triangle(painter, 7, 17, 7, 18);
        painter.drawRect(QRectF(17, 7, 2, 11));
        break;
    // Two crossing 3-pixel bars make a plus; Shrink keeps only the horizontal one.
    case Button::Enlarge:
        painter.drawRect(QRectF(6, 11, 13, 3));
        painter.drawRect(QRectF(11, 6, 3, 13));
        break;
    case Button::Shrink:
        painter.drawRect(QRectF(6, 11, 13, 3));
        break;
    }
    return picture;
}

QImage rangeBar()
{
    QImage picture = blank(129, 9);
    QPainter painter(&picture);
    // White two-pixel ends at columns 0–1 and 127–128 mark the bar's edges.
    painter.fillRect(picture.rect(), QColor(0x1c, 0x3a, 0x78));
    painter.fillRect(QRect(0, 0, 2, 9), Qt::white);
    painter.fillRect(QRect(127, 0, 2, 9), Qt::white);
    return picture;
}

QImage scale(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(0xe8, 0xee, 0xf8));
    QPainter painter(&picture);
    painter.setPen(QColor(0x40, 0x50, 0x70));
    // Ticks rise from the bottom row: full height at multiples of 50, half height otherwise; with
    // height 20, x=30 runs from y 19 up to 10.
    for (int x = 0; x < width; x += 10)
        painter.drawLine(x, height - 1, x, x % 50 == 0 ? 0 : height / 2);
    painter.drawLine(0, height - 1, width - 1, height - 1);
    return picture;
}

QImage scalePointer()
{
    QImage picture = blank(9, 25);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc0, 0x20, 0x20));
    // The stem, centred on x 4.5, sits above an upward triangle whose tip at y 15 overlaps it.
    painter.drawRect(QRectF(3.5, 0, 2, 17));
    painter.drawPolygon(QPolygonF({QPointF(0, 25), QPointF(9, 25), QPointF(4.5, 15)}));
    return picture;
}

QImage filmMarker()
{
    QImage picture = blank(8, 13);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc0, 0x20, 0x20));
    // A downward triangle filling the picture, its tip at the bottom centre.
    painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(8, 0), QPointF(4, 13)}));
    return picture;
}

} // namespace TransportArt
