#include "app/BuiltInArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kFrame(0x0f, 0x18, 0x30);
const QColor kDeep(0x1d, 0x2b, 0x4a);
const QColor kAccent(0x5b, 0x7b, 0xb8);
const QColor kPage(0xe9, 0xee, 0xf6);

QImage blank(const QSize &size, const QColor &fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The sample scene of the fitting pictures: sky, sun, a hill and a tree, drawn into `area`.
void drawScene(QPainter &painter, const QRectF &area)
{
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.translate(area.topLeft());
    painter.scale(area.width() / 64.0, area.height() / 44.0);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, 0, 64, 44), QColor(0x8e, 0xc8, 0xf0));
    painter.setBrush(QColor(0xf7, 0xd0, 0x3c));
    painter.drawEllipse(QRectF(46, 5, 11, 11));
    painter.setBrush(QColor(0x4c, 0x9a, 0x3a));
    painter.drawEllipse(QRectF(-16, 26, 96, 40));
    painter.setBrush(QColor(0x7a, 0x4e, 0x26));
    painter.drawRect(QRectF(15, 20, 3, 12));
    painter.setBrush(QColor(0x2f, 0x72, 0x2a));
    painter.drawEllipse(QRectF(9, 10, 15, 14));
    painter.restore();
}

void drawArrow(QPainter &painter, const QPointF &from, const QPointF &to)
{
    painter.setPen(QPen(kDeep, 3));
    painter.drawLine(from, to - QPointF(6, 0));
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to + QPointF(-9, -6));
    head.lineTo(to + QPointF(-9, 6));
    head.closeSubpath();
    painter.fillPath(head, kDeep);
}

} // namespace

namespace BuiltInArt {

QImage windowBackground(const QSize &size)
{
    QImage image = blank(size, kFrame);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, kDeep.lighter(130));
    gradient.setColorAt(1, kDeep);
    painter.fillRect(QRect(QPoint(2, 2), size - QSize(4, 4)), gradient);
    painter.setPen(kAccent);
    painter.drawRect(QRect(QPoint(1, 1), size - QSize(3, 3)));
    return image;
}

QImage tab(bool active, const QSize &size)
{
    QImage image = blank(size, kDeep);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, active ? kAccent.lighter(130) : kDeep.lighter(160));
    gradient.setColorAt(1, active ? kAccent : kDeep.lighter(120));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(1, 1, size.width() - 2, size.height() + 6), 6, 6);
    painter.fillPath(shape, gradient);
    return image;
}

QImage titleButton(Glyph glyph)
{
    QImage image = blank(QSize(16, 16), kAccent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    switch (glyph) {
    case Glyph::Settings:
        painter.drawEllipse(QRectF(4, 4, 8, 8));
        break;
    case Glyph::Help:
        painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case Glyph::StayOnTop:
        painter.drawLine(8, 3, 8, 13);
        painter.drawLine(4, 7, 8, 3);
        painter.drawLine(12, 7, 8, 3);
        break;
    case Glyph::Minimise:
        painter.drawLine(4, 12, 12, 12);
        break;
    case Glyph::Close:
        painter.drawLine(4, 4, 12, 12);
        painter.drawLine(12, 4, 4, 12);
        break;
    }
    return image;
}

QImage exitButton(const QSize &size)
{
    QImage image = blank(size, kDeep);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 5, 5);
    painter.fillPath(shape, kAccent);
    return image;
}

QImage fittingMode(int tag)
{
    QImage image = blank(QSize(180, 74), kPage);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawScene(painter, QRectF(8, 15, 64, 44));
    drawArrow(painter, QPointF(80, 37), QPointF(104, 37));

    // Stretch and fit end in a portrait frame; cropping keeps a part of the scene (marked on
    // the left) and enlarges it to the output size.
    const QRectF target(126, 11, 40, 52);
    painter.setPen(QPen(kDeep, 1, Qt::DashLine));
    if (tag == 1) {
        drawScene(painter, target);
        painter.drawRect(target);
        return image;
    }
    if (tag == 2) {
        painter.fillRect(target, Qt::white);
        drawScene(painter, QRectF(target.left(), target.center().y() - 13.75, 40, 27.5));
        painter.drawRect(target);
        return image;
    }
    const QRectF scene(8, 15, 64, 44);
    const QSizeF kept(scene.width() * 0.6, scene.height() * 0.6);
    const qreal freeX = scene.width() - kept.width();
    const qreal freeY = scene.height() - kept.height();
    qreal x = freeX / 2; // centre
    qreal y = freeY / 2;
    if (tag >= 3 && tag <= 6) {
        x = (tag == 4 || tag == 6) ? freeX : 0;
        y = tag >= 5 ? freeY : 0;
    } else if (tag == 8) {
        x = freeX * 0.8;
        y = freeY * 0.3;
    }
    const QRectF part(scene.topLeft() + QPointF(x, y), kept);
    QPainterPath outside;
    outside.addRect(scene);
    outside.addRect(part);
    painter.fillPath(outside, QColor(255, 255, 255, 140));
    painter.drawRect(part);
    const QRectF output(116, 19, 56, 38);
    const qreal scale = output.width() / kept.width();
    painter.setClipRect(output);
    drawScene(painter, QRectF(output.left() - x * scale, output.top() - y * scale, scene.width() * scale,
                              scene.height() * scale));
    painter.setClipping(false);
    painter.setPen(QPen(kDeep, 1));
    painter.drawRect(output);
    return image;
}

} // namespace BuiltInArt
