/*
 * Draws the catalogue page's pictures with QPainter into fresh images. The three button icons go
 * on a transparent 23-pixel square. Each brand logo is a rounded, vertically shaded plate carrying
 * the maker's name. Every call builds its own image and painter; the only shared data is the fixed
 * table of twelve colour sets, from which a logo's index picks one.
 */
#include "catalogue/CatalogueArt.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// One logo's colours: the gradient runs from top at the upper edge to bottom at the lower edge,
// and text colours the name.
struct LogoColours {
    QColor top;
    QColor bottom;
    QColor text;
};

// Twelve calm pairs, one per logo, so neighbouring logos are told apart at a glance.
const std::array<LogoColours, 12> kLogoColours = {{
    {QColor(0x34, 0x4e, 0x86), QColor(0x1f, 0x31, 0x5c), Qt::white},
    {QColor(0x3f, 0x7f, 0x6a), QColor(0x24, 0x55, 0x46), Qt::white},
    {QColor(0x8a, 0x3f, 0x5a), QColor(0x5e, 0x26, 0x3c), Qt::white},
    {QColor(0x5a, 0x5a, 0x66), QColor(0x35, 0x35, 0x3f), QColor(0xf4, 0xd3, 0x5e)},
    {QColor(0x2f, 0x6d, 0x9a), QColor(0x1a, 0x47, 0x6a), Qt::white},
    {QColor(0xe6, 0xec, 0xf5), QColor(0xbf, 0xca, 0xdb), QColor(0x1f, 0x31, 0x5c)},
    {QColor(0x6b, 0x4f, 0x8f), QColor(0x47, 0x33, 0x63), Qt::white},
    {QColor(0x3a, 0x6f, 0x8f), QColor(0x22, 0x4a, 0x63), QColor(0xe8, 0xf4, 0xff)},
    {QColor(0x28, 0x3b, 0x63), QColor(0x14, 0x20, 0x3c), QColor(0x9f, 0xd3, 0xff)},
    {QColor(0x4b, 0x7d, 0x8c), QColor(0x2d, 0x56, 0x62), Qt::white},
    {QColor(0x7d, 0x6a, 0x3a), QColor(0x55, 0x46, 0x22), Qt::white},
    {QColor(0x8c, 0x4b, 0x32), QColor(0x61, 0x30, 0x1e), QColor(0xff, 0xe7, 0xc4)},
}};

} // namespace

namespace CatalogueArt {

QImage buttonIcon(Icon icon)
{
    // Premultiplied alpha over a transparent fill lets the icon sit on any button background.
    QImage image(23, 23, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case Icon::Add:
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x3c, 0x9a, 0x4c));
        // The disc spans 2.5 to 20.5, so its centre is 11.5, the point both cross strokes pass
        // through.
        painter.drawEllipse(QRectF(2.5, 2.5, 18, 18));
        painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(11.5, 6.5), QPointF(11.5, 16.5));
        painter.drawLine(QPointF(6.5, 11.5), QPointF(16.5, 11.5));
        break;
    case Icon::Delete:
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xc0, 0x3c, 0x3c));
        painter.drawEllipse(QRectF(2.5, 2.5, 18, 18));
        painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
        // Each diagonal runs 4 pixels either side of the disc's centre at 11.5.
        painter.drawLine(QPointF(7.5, 7.5), QPointF(15.5, 15.5));
        painter.drawLine(QPointF(15.5, 7.5), QPointF(7.5, 15.5));
        break;
    case Icon::Rename: {
        // A pencil lying from the top right down to the bottom left, over a line.
        painter.setPen(QPen(QColor(0x5b, 0x7b, 0xb8), 1.6));
        painter.drawLine(QPointF(4, 19.5), QPointF(19, 19.5));
        // Once the origin is moved to the icon's middle and turned by -45 degrees, the local x
        // axis points up and to the right. So the end piece at x 5 to 7.5 lies top right, and the
        // point at x -9 lies bottom left.
        painter.translate(11.5, 11);
        painter.rotate(-45);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xf0, 0xb8, 0x3c));
        painter.drawRect(QRectF(-5, -2.2, 10, 4.4));
        painter.setBrush(QColor(0xd9, 0x7a, 0x8c));
        painter.drawRect(QRectF(5, -2.2, 2.5, 4.4));
        QPainterPath tip;
        tip.moveTo(-5, -2.2);
        tip.lineTo(-9, 0);
        tip.lineTo(-5, 2.2);
        tip.closeSubpath();
        painter.setBrush(QColor(0xf3, 0xe0, 0xc0));
        painter.drawPath(tip);
        painter.setBrush(QColor(0x33, 0x33, 0x33));
        painter.drawEllipse(QPointF(-8.3, 0), 0.9, 0.9);
        break;
    }
    }
    return image;
}

QImage brandLogo(const QString &makerName, int index)
{
    // The index wraps modulo twelve, so a thirteenth logo would reuse the first colour set.
    const LogoColours &colours = kLogoColours[size_t(index) % kLogoColours.size()];
    QImage image(80, 20, QImage::Format_RGB32);
    image.fill(QColor(0xe9, 0xee, 0xf6)); // the page colour shows at the rounded corners
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient gradient(0, 0, 0, 20);
    gradient.setColorAt(0, colours.top);
    gradient.setColorAt(1, colours.bottom);
    QPainterPath shape;
    // The plate is inset by half a pixel so that the antialiased 79 x 19 outline falls on pixel
    // centres inside the 80 x 20 image.
    shape.addRoundedRect(QRectF(0.5, 0.5, 79, 19), 4, 4);
    painter.fillPath(shape, gradient);

    // The name in bold italic capitals, shrunk until it fits the logo with a small margin.
    const QString text = makerName.toUpper();
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setItalic(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    int pixelSize = 13;
    // Sizes are tried from 13 px down to 7 px, stopping at the first one whose text is at most 72
    // pixels wide, which leaves 4 pixels on each side. If none fits, the loop leaves the font at 7
    // px.
    for (; pixelSize > 6; --pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetrics(font).horizontalAdvance(text) <= 72)
            break;
    }
    painter.setFont(font);
    // A translucent black copy, drawn first and one pixel down and to the right, shadows the
    // coloured name drawn over it.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(QRect(1, 1, 80, 20), Qt::AlignCenter, text);
    painter.setPen(colours.text);
    painter.drawText(QRect(0, 0, 80, 20), Qt::AlignCenter, text);
    return image;
}

} // namespace CatalogueArt
