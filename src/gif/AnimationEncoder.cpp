#include "gif/AnimationEncoder.h"

#include "gif/GifException.h"
#include "gif/GifImage.h"
#include "gif/NearestColour.h"
#include "picture/Raster.h"

#include <algorithm>
#include <cstdlib>

AnimationEncoder::AnimationEncoder(TGIFImage &gif, QSize size)
    : m_gif(gif), m_size(size), m_drawnFor(Raster::newPicture(size.width(), size.height())),
      m_changed(std::size_t(size.width()) * std::size_t(size.height()))
{
    gif.setWidth(size.width());
    gif.setHeight(size.height());
}

AnimationEncoder::Palette::Palette(std::vector<TGIFColor> chosen, bool global)
    : colours(std::move(chosen)), lookup(colours), transparent(int(colours.size())), global(global)
{
    colours.push_back({0, 0, 0});
}

std::unique_ptr<AnimationEncoder::Palette> AnimationEncoder::choosePalette(bool global)
{
    auto palette = std::make_unique<Palette>(m_chooser.choose(255), global);
    m_chooser.forget();
    return palette;
}

void AnimationEncoder::add(const QImage &picture, int delay, const QRect &changed)
{
    const QImage source = Raster::toRgb32(picture);
    if (source.size() != m_size)
        throw GIFException(QStringLiteral("A frame of %1 × %2 pixels in an animation of %3 × %4")
                               .arg(source.width())
                               .arg(source.height())
                               .arg(m_size.width())
                               .arg(m_size.height()));
    const QRect whole(QPoint(0, 0), m_size);
    if (!m_global) {
        // The first frame, whole: its colours are the global table.
        std::fill(m_changed.begin(), m_changed.end(), quint8(1));
        for (int y = 0; y < m_size.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            for (int x = 0; x < m_size.width(); ++x)
                m_chooser.add(row[x]);
        }
        m_global = choosePalette(true);
        m_gif.globalColorMap().setColors(m_global->colours.data(), int(m_global->colours.size()));
        appendFrame(indexedFrame(source, whole, *m_global), QPoint(0, 0), delay, *m_global, false);
        return;
    }
    const QRect box = markChanged(source, changed.isNull() ? whole : changed & whole);
    if (box.isEmpty()) {
        // Nothing to draw: one transparent pixel keeps the frame and its delay.
        QImage nothing(1, 1, QImage::Format_Indexed8);
        QList<QRgb> table;
        for (const TGIFColor &c : m_global->colours)
            table << c.rgb();
        nothing.setColorTable(table);
        nothing.fill(uint(m_global->transparent));
        appendFrame(nothing, QPoint(0, 0), delay, *m_global, true);
        return;
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        const quint8 *mark = m_changed.data() + std::size_t(y) * std::size_t(m_size.width());
        for (int x = box.left(); x <= box.right(); ++x)
            if (mark[x])
                m_chooser.add(row[x]);
    }
    const std::unique_ptr<Palette> palette = choosePalette(false);
    appendFrame(indexedFrame(source, box, *palette), box.topLeft(), delay, *palette, !allChangedIn(box));
}

bool AnimationEncoder::allChangedIn(const QRect &box) const
{
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const quint8 *row = m_changed.data() + std::size_t(y) * std::size_t(m_size.width());
        if (!std::all_of(row + box.left(), row + box.left() + box.width(), [](quint8 c) { return c != 0; }))
            return false;
    }
    return true;
}

QRect AnimationEncoder::markChanged(const QImage &picture, const QRect &area)
{
    std::fill(m_changed.begin(), m_changed.end(), quint8(0));
    int left = m_size.width();
    int right = -1;
    int top = m_size.height();
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *now = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        const auto *drawn = reinterpret_cast<const QRgb *>(m_drawnFor.constScanLine(y));
        quint8 *mark = m_changed.data() + std::size_t(y) * std::size_t(m_size.width());
        bool any = false;
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((now[x] ^ drawn[x]) & 0xFFFFFFu) {
                mark[x] = 1;
                left = std::min(left, x);
                right = std::max(right, x);
                any = true;
            }
        }
        if (any) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The changed pixels of `box` mapped to the palette, serpentine, each one's error spread to its
// changed neighbours; the others take the transparent index.
QImage AnimationEncoder::indexedFrame(const QImage &picture, const QRect &box, Palette &palette)
{
    const int width = box.width();
    const std::size_t stride = std::size_t(m_size.width());
    QImage indexed(box.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        throw GIFException(
            QStringLiteral("Not enough memory for a picture of %1 × %2 pixels").arg(width).arg(box.height()));
    QList<QRgb> table;
    for (const TGIFColor &c : palette.colours)
        table << c.rgb();
    indexed.setColorTable(table);

    // Errors in sixteenths of a level, for this row and the next, one cell of margin each side.
    std::vector<int> thisRow(std::size_t(width + 2) * 3);
    std::vector<int> nextRow(std::size_t(width + 2) * 3);
    for (int y = 0; y < box.height(); ++y) {
        const int sy = box.top() + y;
        const auto *source = reinterpret_cast<const QRgb *>(picture.constScanLine(sy)) + box.left();
        auto *drawnFor = reinterpret_cast<QRgb *>(m_drawnFor.scanLine(sy)) + box.left();
        const quint8 *mark = m_changed.data() + std::size_t(sy) * stride + box.left();
        uchar *out = indexed.scanLine(y);
        const bool forwards = y % 2 == 0;
        const int step = forwards ? 1 : -1;
        std::fill(nextRow.begin(), nextRow.end(), 0);
        int previous = -1; // the index of the pixel before: a neighbour's colour is often near
        for (int i = 0; i < width; ++i) {
            const int x = forwards ? i : width - 1 - i;
            if (!mark[x]) {
                out[x] = uchar(palette.transparent);
                continue;
            }
            const QRgb p = source[x];
            int *here = thisRow.data() + std::size_t(x + 1) * 3;
            const int wanted[3] = {qRed(p), qGreen(p), qBlue(p)};
            int value[3];
            for (int c = 0; c < 3; ++c)
                value[c] = std::clamp(wanted[c] + (here[c] + 8) / 16, 0, 255);
            const int index = palette.lookup.nearest(value[0], value[1], value[2], previous);
            previous = index;
            out[x] = uchar(index);
            drawnFor[x] = p;
            const TGIFColor &shown = palette.colours[std::size_t(index)];
            const int got[3] = {shown.red, shown.green, shown.blue};
            int *ahead = here + 3 * step;
            int *below = nextRow.data() + std::size_t(x + 1) * 3;
            for (int c = 0; c < 3; ++c) {
                const int error = (value[c] - got[c]) * kDitherStrength; // in sixteenths
                ahead[c] += error * 7 / 16;
                below[c - 3 * step] += error * 3 / 16;
                below[c] += error * 5 / 16;
                below[c + 3 * step] += error / 16;
            }
        }
        std::swap(thisRow, nextRow);
    }
    return indexed;
}

void AnimationEncoder::appendFrame(const QImage &indexed, QPoint place, int delay, const Palette &palette,
                                   bool transparency)
{
    const int index = m_gif.add(indexed);
    TGIFSubImage *frame = m_gif.frame(index);
    TGIFImageDescriptor descriptor = frame->imageDescriptor();
    descriptor.left = quint16(place.x());
    descriptor.top = quint16(place.y());
    frame->setImageDescriptor(descriptor);
    if (palette.global)
        frame->colorMap().clear(); // the global colour table serves
    if (index == 0)
        frame->extensions().add(std::make_unique<TGIFAppExtNSLoop>(frame));
    auto control = std::make_unique<TGIFGraphicControlExtension>(frame);
    control->setDelay(delay);
    control->setDisposal(1); // each frame stays under the next, which draws only what changed
    if (transparency) {
        control->setTransparent(true);
        control->setTransparentColorIndex(palette.transparent);
    }
    frame->extensions().add(std::move(control));
}
