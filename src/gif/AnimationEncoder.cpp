#include "gif/AnimationEncoder.h"

#include "gif/ColorLookup.h"
#include "gif/GifException.h"
#include "gif/GifImage.h"
#include "picture/Raster.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool nearlyEqual(QRgb a, QRgb b)
{
    constexpr int t = AnimationEncoder::kStillTolerance;
    return std::abs(qRed(a) - qRed(b)) <= t && std::abs(qGreen(a) - qGreen(b)) <= t &&
           std::abs(qBlue(a) - qBlue(b)) <= t;
}

} // namespace

AnimationEncoder::AnimationEncoder(TGIFImage &gif, QSize size)
    : m_gif(gif), m_size(size), m_drawnFor(Raster::newPicture(size.width(), size.height())),
      m_changed(std::size_t(size.width()) * std::size_t(size.height()))
{
    gif.setWidth(size.width());
    gif.setHeight(size.height());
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
    if (m_first) {
        std::fill(m_changed.begin(), m_changed.end(), quint8(1));
        appendFrame(indexedFrame(source, whole, false), QPoint(0, 0), delay, -1);
        m_first = false;
        return;
    }
    const QRect box = markChanged(source, changed.isNull() ? whole : changed & whole);
    if (box.isEmpty()) {
        // Nothing to draw: one transparent pixel keeps the frame and its delay.
        QImage nothing(1, 1, QImage::Format_Indexed8);
        nothing.setColorTable({qRgb(0, 0, 0)});
        nothing.fill(0);
        appendFrame(nothing, QPoint(0, 0), delay, 0);
        return;
    }
    bool allChanged = true;
    for (int y = box.top(); y <= box.bottom() && allChanged; ++y) {
        const quint8 *row = m_changed.data() + std::size_t(y) * std::size_t(m_size.width());
        allChanged = std::all_of(row + box.left(), row + box.left() + box.width(), [](quint8 c) { return c != 0; });
    }
    const QImage indexed = indexedFrame(source, box, !allChanged);
    appendFrame(indexed, box.topLeft(), delay, allChanged ? -1 : indexed.colorCount() - 1);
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
            if (!nearlyEqual(now[x], drawn[x])) {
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

// The changed pixels of `box` mapped to their palette, serpentine, each one's error spread to
// its changed neighbours; the others take the transparent index, the last one.
QImage AnimationEncoder::indexedFrame(const QImage &picture, const QRect &box, bool withTransparency)
{
    const int width = box.width();
    const std::size_t stride = std::size_t(m_size.width());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        const quint8 *mark = m_changed.data() + std::size_t(y) * stride;
        for (int x = box.left(); x <= box.right(); ++x)
            if (mark[x])
                m_chooser.add(row[x]);
    }
    const std::vector<TGIFColor> colours = m_chooser.choose();
    const int transparent = withTransparency ? int(colours.size()) : -1;

    QImage indexed(box.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        throw GIFException(
            QStringLiteral("Not enough memory for a picture of %1 × %2 pixels").arg(width).arg(box.height()));
    QList<QRgb> table;
    for (const TGIFColor &c : colours)
        table << c.rgb();
    if (withTransparency)
        table << qRgb(0, 0, 0);
    indexed.setColorTable(table);

    TSlowColorLookup lookup(colours.data(), int(colours.size()));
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
        for (int i = 0; i < width; ++i) {
            const int x = forwards ? i : width - 1 - i;
            if (!mark[x]) {
                out[x] = uchar(transparent);
                continue;
            }
            const QRgb p = source[x];
            int *here = thisRow.data() + std::size_t(x + 1) * 3;
            const int wanted[3] = {qRed(p), qGreen(p), qBlue(p)};
            int value[3];
            for (int c = 0; c < 3; ++c)
                value[c] = std::clamp(wanted[c] + (here[c] + 8) / 16, 0, 255);
            const int index = lookup.lookup(value[0], value[1], value[2]);
            out[x] = uchar(index);
            drawnFor[x] = p;
            const TGIFColor &shown = colours[std::size_t(index)];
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

void AnimationEncoder::appendFrame(const QImage &indexed, QPoint place, int delay, int transparentIndex)
{
    const int index = m_gif.add(indexed);
    TGIFSubImage *frame = m_gif.frame(index);
    TGIFImageDescriptor descriptor = frame->imageDescriptor();
    descriptor.left = quint16(place.x());
    descriptor.top = quint16(place.y());
    frame->setImageDescriptor(descriptor);
    if (index == 0)
        frame->extensions().add(std::make_unique<TGIFAppExtNSLoop>(frame));
    auto control = std::make_unique<TGIFGraphicControlExtension>(frame);
    control->setDelay(delay);
    control->setDisposal(1); // each frame stays under the next, which draws only what changed
    if (transparentIndex >= 0) {
        control->setTransparent(true);
        control->setTransparentColorIndex(transparentIndex);
    }
    frame->extensions().add(std::move(control));
}
