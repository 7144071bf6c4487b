#include "gif/GifCompositor.h"

#include <cstring>

GifCompositor::GifCompositor(const TGIFImage &image, const QImage &underlay, QRgb background, bool drawTransparent,
                             bool clearsBackground)
    : m_image(image), m_drawTransparent(drawTransparent), m_background(background)
{
    const QSize screen(image.width(), image.height());
    m_shown = underlay.size() == screen ? underlay.convertToFormat(QImage::Format_RGB32)
                                        : underlay.scaled(screen).convertToFormat(QImage::Format_RGB32);

    // A separate composed state is needed only when some frame restores the background (2) or
    // what was there before it (3); otherwise frames simply pile up on the picture shown.
    bool restoresBackground = clearsBackground;
    bool restoresPrevious = false;
    for (const auto &frame : image.images()) {
        restoresBackground |= disposalOf(*frame) == 2;
        restoresPrevious |= disposalOf(*frame) == 3;
    }
    if (restoresBackground && drawTransparent)
        m_underlay = m_shown.copy();
    if (restoresBackground || restoresPrevious) {
        m_composed = m_shown.copy();
        m_work = m_shown.copy();
    }
}

int GifCompositor::disposalOf(const TGIFSubImage &frame)
{
    int disposal = 1;
    for (const auto &extension : frame.extensions())
        if (auto *control = dynamic_cast<const TGIFGraphicControlExtension *>(extension.get()))
            disposal = control->disposal();
    return disposal;
}

const QImage &GifCompositor::draw(int index)
{
    const TGIFSubImage &frame = *m_image.frame(index);
    const int disposal = disposalOf(frame);
    if (m_composed.isNull()) {
        m_image.drawFrame(m_shown, m_shown.rect(), index, m_drawTransparent);
        m_previousDisposal = disposal;
        return m_shown;
    }
    switch (disposal) {
    case 0:
    case 1:
    case 2:
        m_image.drawFrame(m_composed, m_composed.rect(), index, m_drawTransparent);
        m_shown = m_composed.copy();
        if (disposal == 2)
            restoreBackground(frame.boundsRect());
        break;
    case 3:
        // The composed state stays as it was before this frame.
        if (m_previousDisposal == 0 || m_previousDisposal == 1) {
            m_image.drawFrame(m_shown, m_shown.rect(), index, m_drawTransparent);
        } else if (m_previousDisposal == 2 || m_previousDisposal == 3) {
            std::memcpy(m_work.bits(), m_composed.constBits(), size_t(m_composed.sizeInBytes()));
            m_image.drawFrame(m_work, m_work.rect(), index, m_drawTransparent);
            m_shown = m_work.copy();
        }
        break;
    default:
        break; // 4 to 7 are undefined methods: the frame is not shown
    }
    m_previousDisposal = disposal;
    return m_shown;
}

QRect GifCompositor::changedArea(int index) const
{
    const QRect screen(0, 0, m_image.width(), m_image.height());
    if (index <= 0 || index >= m_image.count())
        return screen;
    return (m_image.frame(index)->boundsRect() | m_image.frame(index - 1)->boundsRect()) & screen;
}

void GifCompositor::restoreBackground(const QRect &area)
{
    if (m_composed.isNull())
        return;
    const QRect clipped = area & m_composed.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(m_composed.scanLine(y)) + clipped.left();
        if (!m_underlay.isNull())
            std::memcpy(row, reinterpret_cast<const QRgb *>(m_underlay.constScanLine(y)) + clipped.left(),
                        size_t(clipped.width()) * sizeof(QRgb));
        else
            std::fill(row, row + clipped.width(), m_background);
    }
}
