// Turning frames into pictures: the 8-bit frame picture with its transparency mask, drawing
// one frame into a rectangle of an RGB32 surface, and the first frame on the logical screen.
#include "base/Arithmetic.h"
#include "base/Reasons.h"
#include "gif/GifImage.h"

#include <cstring>

namespace {

// The palette colour nearest to white, or white without a palette.
QRgb nearestToWhite(const TGIFColorMap *colors)
{
    if (!colors || colors->count() == 0)
        return qRgb(255, 255, 255);
    int best = 0;
    int bestDistance = 0x7FFFFFFF;
    for (int i = 0; i < colors->count(); ++i) {
        const TGIFColor c = colors->color(i);
        const int dr = 255 - c.red;
        const int dg = 255 - c.green;
        const int db = 255 - c.blue;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return colors->color(best).rgb();
}

} // namespace

void TGIFImage::checkPictureSize(qint64 width, qint64 height, int bytesPerPixel) const
{
    if (width * height * bytesPerPixel > m_memoryLimit)
        throw GIFException(Reasons::text("ReasonPictureMemory").arg(width).arg(height));
}

const QImage &TGIFSubImage::bitmap() const
{
    if (!m_bitmap.isNull() || empty())
        return m_bitmap;
    const TGIFColorMap *colors = activeColorMap();
    image()->checkPictureSize(width(), height(), 1);
    QImage picture(width(), height(), QImage::Format_Indexed8);
    if (picture.isNull())
        throw GIFException(Reasons::text("ReasonPictureMemory").arg(width()).arg(height()));
    picture.setColorTable(colors->colorTable());
    for (int y = 0; y < height(); ++y)
        std::memcpy(picture.scanLine(y), data() + qsizetype(y) * width(), size_t(width()));
    m_bitmap = picture;
    return m_bitmap;
}

const QImage &TGIFSubImage::mask() const
{
    if (m_maskMade)
        return m_mask;
    m_maskMade = true;
    const int index = transparentColorIndex();
    if (index < 0 || empty())
        return m_mask;
    QImage mask(width(), height(), QImage::Format_Mono);
    if (mask.isNull())
        return m_mask;
    mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mask.fill(0);
    bool any = false;
    const quint8 *pixels = data();
    for (int y = 0; y < height(); ++y) {
        const quint8 *row = pixels + qsizetype(y) * width();
        uchar *bits = mask.scanLine(y);
        for (int x = 0; x < width(); ++x) {
            if (row[x] == index) {
                bits[x >> 3] |= uchar(0x80 >> (x & 7));
                any = true;
            }
        }
    }
    if (any)
        m_mask = mask;
    return m_mask;
}

void TGIFSubImage::draw(QImage &surface, const QRect &rect, bool drawTransparent) const
{
    if (empty() || rect.width() <= 0 || rect.height() <= 0 || surface.isNull())
        return;
    const TGIFColorMap *colors = activeColorMap();
    if (surface.format() != QImage::Format_RGB32 && surface.format() != QImage::Format_ARGB32)
        surface = surface.convertToFormat(QImage::Format_RGB32);
    const QList<QRgb> palette = colors->colorTable();
    const int skip = drawTransparent ? transparentColorIndex() : -1;
    const quint8 *pixels = data();

    // Nearest source pixel: destination pixel d of n samples source pixel ((2d + 1) · size) / 2n.
    const QRect clipped = rect & surface.rect();
    if (clipped.isEmpty())
        return;
    std::vector<int> sourceColumn(size_t(clipped.width()));
    for (int x = clipped.left(); x <= clipped.right(); ++x)
        sourceColumn[size_t(x - clipped.left())] =
            int((qint64(2 * (x - rect.left()) + 1) * width()) / (qint64(2) * rect.width()));
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const int sourceRow = int((qint64(2 * (y - rect.top()) + 1) * height()) / (qint64(2) * rect.height()));
        const quint8 *source = pixels + qsizetype(sourceRow) * width();
        QRgb *target = reinterpret_cast<QRgb *>(surface.scanLine(y)) + clipped.left();
        for (int i = 0; i < clipped.width(); ++i) {
            const int index = source[sourceColumn[size_t(i)]];
            if (index != skip)
                target[i] = palette[index];
        }
    }
}

int TGIFImage::shownFrameIndex() const
{
    return m_shownFrame >= 0 && m_shownFrame < count() ? m_shownFrame : 0;
}

void TGIFImage::drawFrame(QImage &surface, const QRect &rect, int index, bool drawTransparent) const
{
    if (index < 0 || index >= count() || width() == 0 || height() == 0)
        return;
    const TGIFSubImage *frame = m_images.at(index);
    const int left = rect.left() + mulDiv(frame->left(), rect.width(), width());
    const int top = rect.top() + mulDiv(frame->top(), rect.height(), height());
    const int right = rect.left() + mulDiv(frame->left() + frame->width(), rect.width(), width());
    const int bottom = rect.top() + mulDiv(frame->top() + frame->height(), rect.height(), height());
    frame->draw(surface, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), drawTransparent);
}

void TGIFImage::draw(QImage &surface, const QRect &rect) const
{
    if (empty())
        return;
    drawFrame(surface, rect, shownFrameIndex(), m_drawOptions.testFlag(TGIFDrawOption::DrawTransparent));
}

const QImage &TGIFImage::bitmap() const
{
    if (!m_bitmap.isNull() || empty())
        return m_bitmap;
    const TGIFSubImage *first = m_images.at(0);
    checkPictureSize(width(), height(), 4);
    if (first->width() == width() && first->height() == height()) {
        // Transparent pixels show the colour of their palette entry.
        const QImage &frameBitmap = first->bitmap();
        if (!frameBitmap.isNull())
            m_bitmap = frameBitmap.convertToFormat(QImage::Format_RGB32);
        return m_bitmap;
    }
    QImage picture(width(), height(), QImage::Format_RGB32);
    if (picture.isNull())
        return m_bitmap;
    // A new picture with the image's palette is white, or the palette's colour nearest to white.
    const TGIFColorMap *palette =
        globalColorMap().count() > 0 ? static_cast<const TGIFColorMap *>(&globalColorMap()) : &first->colorMap();
    picture.fill(nearestToWhite(palette));
    drawFrame(picture, picture.rect(), 0, false);
    m_bitmap = picture;
    return m_bitmap;
}
