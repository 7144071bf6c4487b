#include "app/BuiltInArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kFrame(0x0f, 0x18, 0x30);
const QColor kDeep(0x1d, 0x2b, 0x4a);
const QColor kAccent(0x5b, 0x7b, 0xb8);
const QColor kPage(0xe9, 0xee, 0xf6);
const QColor kOutside(0xff, 0x00, 0xff);
const QSize kWindow(750, 549);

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

// The window is the rounded body; the key colour around it (also at (1, 1)) lies outside
// the outline. The body's edge is drawn without smoothing, so no blend of the key colour
// ends up inside the window.
QImage windowBackground(const QSize &size)
{
    QImage image = blank(size, kOutside);
    QPainter painter(&image);
    const QRectF body(0, 0, kWindow.width(), kWindow.height());
    QPainterPath outline;
    outline.addRoundedRect(body, 12, 12);
    QLinearGradient gradient(0, 0, 0, kWindow.height());
    gradient.setColorAt(0, kDeep.lighter(135));
    gradient.setColorAt(0.08, kDeep);
    gradient.setColorAt(1, kFrame);
    painter.fillPath(outline, gradient);

    painter.setRenderHint(QPainter::Antialiasing);
    // Kept clear of the edge so that smoothing never touches a pixel outside the body.
    painter.setPen(QPen(kAccent, 1));
    painter.drawRoundedRect(body.adjusted(2, 2, -2, -2), 10, 10);
    painter.setPen(QPen(kAccent.darker(130), 1));
    painter.drawLine(QPointF(12, 22.5), QPointF(kWindow.width() - 12, 22.5));
    // A soft frame around the page area.
    painter.setPen(QPen(kAccent.darker(160), 1));
    painter.drawRoundedRect(QRectF(6.5, 47.5, 724, 460), 3, 3);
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

// A rounded key on the title bar's colour; the close key is red.
QImage titleButton(Glyph glyph)
{
    QImage image = blank(QSize(16, 16), kDeep.lighter(135));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 16);
    const QColor base = glyph == Glyph::Close ? QColor(0xc2, 0x45, 0x45) : kAccent;
    face.setColorAt(0, base.lighter(125));
    face.setColorAt(1, base.darker(115));
    QPainterPath key;
    key.addRoundedRect(QRectF(0.5, 0.5, 15, 15), 3.5, 3.5);
    painter.fillPath(key, face);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::Settings:
        // A cog: a ring with eight teeth.
        for (int tooth = 0; tooth < 8; ++tooth) {
            painter.save();
            painter.translate(8, 8);
            painter.rotate(tooth * 45);
            painter.drawLine(QPointF(0, -3.6), QPointF(0, -5.6));
            painter.restore();
        }
        painter.drawEllipse(QPointF(8, 8), 3, 3);
        break;
    case Glyph::Help: {
        QFont font = painter.font();
        font.setPixelSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Glyph::StayOnTop:
        // A pin.
        painter.drawLine(QPointF(8, 9), QPointF(8, 13.5));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(5.5, 3, 5, 3));
        painter.drawLine(QPointF(4, 8.5), QPointF(12, 8.5));
        painter.drawLine(QPointF(6.5, 6), QPointF(6, 8.5));
        painter.drawLine(QPointF(9.5, 6), QPointF(10, 8.5));
        break;
    case Glyph::Minimise:
        painter.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 11.5));
        break;
    case Glyph::Close:
        painter.drawLine(QPointF(5, 5), QPointF(11, 11));
        painter.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    }
    return image;
}

QImage lit(const QImage &key)
{
    QImage image = key.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), QColor(0xff, 0xb0, 0x30));
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.fillRect(image.rect(), QColor(0x50, 0x30, 0x00));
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
