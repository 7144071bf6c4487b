/*
 * Paints the pictures of a light skin with QPainter, each as a fixed-size RGB32 image built from
 * four palette colours. The pictures are the window background with its shaped outline, tabs, an
 * exit button, title-bar keys, a page and an about box. windowShape supplies the outline that both
 * fills and strokes the window body, and everything outside it is filled with kOutside. warmed
 * converts a finished picture by swapping its red and blue channels.
 */
#include "LightSkinArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kCream(0xf6, 0xf1, 0xe7);
const QColor kTerracotta(0xb5, 0x55, 0x30);
const QColor kBrown(0x4a, 0x33, 0x24);
const QColor kBeige(0xe2, 0xd5, 0xbf);
// The window's own size; windowBackground's image is 10 pixels wider and 8 taller, and that extra
// area is covered in kOutside.
const QSize kWindow(750, 549);

// Corners cut at 45 degrees and a shallow notch in the middle of the lower edge.
QPolygonF windowShape()
{
    const int w = kWindow.width();
    const int h = kWindow.height();
    const int cut = 18;
    // The lower edge, traced from right to left: at x 470 it rises 9 pixels to y 540 by x 455,
    // runs flat to 295 and drops back at 280, making a notch 190 wide at its base.
    return QPolygonF({QPointF(cut, 0), QPointF(w - cut, 0), QPointF(w, cut), QPointF(w, h - cut), QPointF(w - cut, h),
                      QPointF(470, h), QPointF(455, h - 9), QPointF(295, h - 9), QPointF(280, h), QPointF(cut, h),
                      QPointF(0, h - cut), QPointF(0, cut)});
}

} // namespace

namespace LightSkinArt {

// The body is filled without smoothing, so no blend of the key colour ends up inside it.
QImage windowBackground()
{
    QImage image(760, 557, QImage::Format_RGB32);
    image.fill(kOutside);
    QPainter painter(&image);
    QPainterPath body;
    body.addPolygon(windowShape());
    body.closeSubpath();
    painter.fillPath(body, kCream);
    // Clipping to the body keeps the title band and the inner frame out of the cut corners.
    painter.setClipPath(body);
    QLinearGradient band(0, 0, 0, 22);
    band.setColorAt(0, kTerracotta.lighter(115));
    band.setColorAt(1, kTerracotta);
    // The 22-row band runs from a lighter terracotta at the top to plain terracotta, with a
    // two-row brown line under it at row 22.
    painter.fillRect(QRect(0, 0, kWindow.width(), 22), band);
    painter.fillRect(QRect(0, 22, kWindow.width(), 2), kBrown);
    painter.setPen(QPen(kBeige.darker(115), 1));
    // A thin darker-beige frame, 722 by 458 at 7,48, marks the content area.
    painter.drawRect(QRect(7, 48, 722, 458));
    // Clipping is turned off so the 2 pixel outline, centred on the polygon's edge, draws on both
    // sides of the body's border.
    painter.setClipping(false);
    painter.setPen(QPen(kBrown, 2));
    painter.drawPolygon(windowShape());
    // Nothing beyond the window's size belongs to it.
    painter.fillRect(QRect(kWindow.width(), 0, 10, image.height()), kOutside);
    // Columns 750 to 759 and rows 549 to 556 are repainted, removing any outline pixels that fell
    // outside the window.
    painter.fillRect(QRect(0, kWindow.height(), image.width(), 8), kOutside);
    return image;
}

QImage tab(bool active)
{
    QImage image(185, 25, QImage::Format_RGB32);
    image.fill(kCream);
    QPainter painter(&image);
    // Rows 0 and 1 stay cream; an active tab is lighter with a 3-row terracotta top, and an
    // inactive one is beige with a single darker row.
    painter.fillRect(QRect(1, 2, 183, 23), active ? QColor(0xff, 0xfc, 0xf6) : kBeige);
    painter.fillRect(QRect(1, 2, 183, active ? 3 : 1), active ? kTerracotta : kBeige.darker(120));
    // Darker one-pixel side edges at columns 0 and 184.
    painter.fillRect(QRect(0, 2, 1, 23), kBeige.darker(125));
    painter.fillRect(QRect(184, 2, 1, 23), kBeige.darker(125));
    return image;
}

QImage exitButton()
{
    QImage image(73, 25, QImage::Format_RGB32);
    image.fill(kCream);
    QPainter painter(&image);
    // A one-pixel brown frame surrounds a terracotta face whose upper 11 rows are lighter.
    painter.fillRect(QRect(0, 0, 73, 25), kBrown);
    painter.fillRect(QRect(1, 1, 71, 23), kTerracotta);
    painter.fillRect(QRect(1, 1, 71, 11), kTerracotta.lighter(112));
    return image;
}

// Square keys in the title band's colour with cream glyphs; the close key is cream with a
// terracotta cross.
QImage titleButton(Glyph glyph)
{
    QImage image(16, 16, QImage::Format_RGB32);
    // The outer one-pixel ring keeps the band colour, so the key sits in the title band around a
    // 14 by 14 face.
    image.fill(kTerracotta);
    QPainter painter(&image);
    const bool close = glyph == Glyph::Close;
    painter.fillRect(QRect(1, 1, 14, 14), close ? kCream : kTerracotta.darker(115));
    // Square caps and mitred joins keep the 2 pixel strokes square at their ends and corners.
    painter.setPen(QPen(close ? kTerracotta : kCream, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    switch (glyph) {
    case Glyph::Settings:
        painter.drawLine(4, 5, 12, 5);
        painter.drawLine(4, 8, 12, 8);
        painter.drawLine(4, 11, 12, 11);
        break;
    case Glyph::Help:
        painter.drawLine(5, 4, 11, 4);
        painter.drawLine(11, 4, 11, 8);
        painter.drawLine(11, 8, 8, 8);
        painter.drawLine(8, 8, 8, 10);
        painter.drawPoint(8, 12);
        break;
    case Glyph::StayOnTop:
        painter.drawLine(4, 4, 12, 4);
        painter.drawLine(8, 7, 8, 12);
        painter.drawLine(5, 9, 8, 6);
        painter.drawLine(11, 9, 8, 6);
        break;
    case Glyph::Minimise:
        painter.drawLine(4, 11, 12, 11);
        break;
    case Glyph::Close:
        painter.drawLine(5, 5, 11, 11);
        painter.drawLine(11, 5, 5, 11);
        break;
    }
    return image;
}

QImage page()
{
    QImage image(721, 457, QImage::Format_RGB32);
    QPainter painter(&image);
    // The vertical gradient covers every pixel, so the image needs no fill first.
    QLinearGradient paper(0, 0, 0, 457);
    paper.setColorAt(0, QColor(0xfd, 0xfb, 0xf6));
    paper.setColorAt(1, QColor(0xf1, 0xea, 0xdc));
    painter.fillRect(image.rect(), paper);
    return image;
}

QImage aboutBackground()
{
    QImage image(382, 276, QImage::Format_RGB32);
    image.fill(kCream);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 382, 59), kTerracotta);
    painter.fillRect(QRect(0, 59, 382, 2), kBrown);
    // The OK button's light text stands on a dark strip.
    painter.fillRect(QRect(0, 224, 382, 52), kBrown);
    painter.setPen(QPen(kBrown, 2));
    // The 2 pixel pen, centred on a rectangle one pixel in, keeps the frame within the 382 by 276
    // image.
    painter.drawRect(QRect(1, 1, 380, 274));
    return image;
}

QImage warmed(const QImage &picture)
{
    // rgbSwapped exchanges red and blue, so terracotta 0xb5,0x55,0x30 comes out as 0x30,0x55,0xb5;
    // the result is in the ARGB32 format given by the conversion.
    return picture.convertToFormat(QImage::Format_ARGB32).rgbSwapped();
}

} // namespace LightSkinArt
