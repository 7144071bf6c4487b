#include "gif/AnimationEncoder.h"

#include "base/Reasons.h"
#include "gif/GifException.h"
#include "gif/GifImage.h"
#include "gif/NearestColour.h"
#include "gif/PaletteChooser.h"
#include "picture/Raster.h"

#include <QThread>

#include <algorithm>
#include <memory>

namespace {

// Colours chosen for a frame: at most 255, then one for the transparent pixels.
struct Palette {
    explicit Palette(std::vector<TGIFColor> chosen)
        : colours(std::move(chosen)), lookup(colours), transparent(int(colours.size()))
    {
        colours.push_back({0, 0, 0});
    }
    std::vector<TGIFColor> colours;
    CachedNearestColour lookup;
    int transparent; // the last entry
};

// Colours for the pixels of `picture` in `box` that `changed` marks (one byte a pixel over
// `area`). Each worker keeps its own histogram, a megabyte cleared after every frame.
Palette paletteFor(const QImage &picture, const QRect &box, const QRect &area, const std::vector<quint8> &changed)
{
    thread_local PaletteChooser chooser;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        const quint8 *mark = changed.data() + std::size_t(y - area.top()) * std::size_t(area.width()) - area.left();
        for (int x = box.left(); x <= box.right(); ++x)
            if (mark[x])
                chooser.add(row[x]);
    }
    Palette palette(chooser.choose(255));
    chooser.forget();
    return palette;
}

// Marks in `changed` (one byte a pixel over `area`) the pixels of `area` where `picture` differs
// from `before`; returns the rectangle around them.
QRect markChanged(const QImage &before, const QImage &picture, const QRect &area, std::vector<quint8> &changed)
{
    changed.assign(std::size_t(area.width()) * std::size_t(area.height()), 0);
    int left = area.right() + 1;
    int right = -1;
    int top = area.bottom() + 1;
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *now = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        const auto *was = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        quint8 *mark = changed.data() + std::size_t(y - area.top()) * std::size_t(area.width()) - area.left();
        bool any = false;
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((now[x] ^ was[x]) & 0xFFFFFFu) {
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

bool allChangedIn(const QRect &box, const QRect &area, const std::vector<quint8> &changed)
{
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const quint8 *row = changed.data() + std::size_t(y - area.top()) * std::size_t(area.width()) - area.left();
        if (!std::all_of(row + box.left(), row + box.left() + box.width(), [](quint8 c) { return c != 0; }))
            return false;
    }
    return true;
}

QImage indexedFrame(const QImage &picture, const QRect &box, const QRect &area, const std::vector<quint8> &changed,
                    Palette &palette);

} // namespace

AnimationEncoder::AnimationEncoder(TGIFImage &gif, QSize size) : m_gif(gif), m_size(size)
{
    gif.setWidth(size.width());
    gif.setHeight(size.height());
    m_workers.setMaxThreadCount(std::max(QThread::idealThreadCount(), 1));
}

AnimationEncoder::~AnimationEncoder()
{
    for (std::future<Frame> &frame : m_encoding)
        frame.wait();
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
    const QRect area = m_before.isNull() || changed.isNull() ? whole : changed & whole;
    auto task = std::make_shared<std::packaged_task<Frame()>>(
        [before = m_before, source, area, delay] { return encode(before, source, area, delay); });
    m_encoding.push_back(task->get_future());
    m_workers.start([task] { (*task)(); });
    m_before = source;
    // A few frames ahead of the GIF keep every worker busy and few pictures in memory.
    addEncodedUntil(std::size_t(m_workers.maxThreadCount()) + 1);
}

void AnimationEncoder::finish()
{
    addEncodedUntil(0);
}

void AnimationEncoder::addEncodedUntil(std::size_t pending)
{
    while (m_encoding.size() > pending) {
        std::future<Frame> next = std::move(m_encoding.front());
        m_encoding.pop_front();
        addToGif(next.get());
    }
}

// `before` is null for the first frame, which is written whole in the global colours.
AnimationEncoder::Frame AnimationEncoder::encode(const QImage &before, const QImage &picture, const QRect &area,
                                                 int delay)
{
    Frame frame;
    frame.delay = delay;
    std::vector<quint8> changed;
    QRect box = area;
    if (before.isNull())
        changed.assign(std::size_t(area.width()) * std::size_t(area.height()), 1);
    else
        box = markChanged(before, picture, area, changed);
    if (box.isEmpty())
        return frame;
    Palette palette = paletteFor(picture, box, area, changed);
    frame.indexed = indexedFrame(picture, box, area, changed, palette);
    frame.place = box.topLeft();
    if (!before.isNull() && !allChangedIn(box, area, changed))
        frame.transparent = palette.transparent;
    return frame;
}

void AnimationEncoder::addToGif(Frame frame)
{
    const bool nothingChanged = frame.indexed.isNull();
    if (nothingChanged) {
        // Nothing to draw: one transparent pixel of the global colours keeps the frame and its delay.
        frame.indexed = QImage(1, 1, QImage::Format_Indexed8);
        QList<QRgb> table;
        for (const TGIFColor &c : m_global)
            table << c.rgb();
        frame.indexed.setColorTable(table);
        frame.transparent = int(m_global.size()) - 1;
        frame.indexed.fill(uint(frame.transparent));
    }
    const bool first = m_gif.count() == 0;
    if (first) {
        // The first frame's colours are the global table.
        for (const QRgb colour : frame.indexed.colorTable())
            m_global.push_back({quint8(qRed(colour)), quint8(qGreen(colour)), quint8(qBlue(colour))});
        m_gif.globalColorMap().setColors(m_global.data(), int(m_global.size()));
    }
    const int index = m_gif.add(frame.indexed);
    TGIFSubImage *added = m_gif.frame(index);
    TGIFImageDescriptor descriptor = added->imageDescriptor();
    descriptor.left = quint16(frame.place.x());
    descriptor.top = quint16(frame.place.y());
    added->setImageDescriptor(descriptor);
    if (first || nothingChanged)
        added->colorMap().clear(); // the global colour table serves
    if (first)
        added->extensions().add(std::make_unique<TGIFAppExtNSLoop>(added));
    auto control = std::make_unique<TGIFGraphicControlExtension>(added);
    control->setDelay(frame.delay);
    control->setDisposal(1); // each frame stays under the next, which draws only what changed
    if (frame.transparent >= 0) {
        control->setTransparent(true);
        control->setTransparentColorIndex(frame.transparent);
    }
    added->extensions().add(std::move(control));
}

namespace {

// The changed pixels of `box` mapped to the palette, serpentine, each one's error spread to its
// changed neighbours; the others take the transparent index.
QImage indexedFrame(const QImage &picture, const QRect &box, const QRect &area, const std::vector<quint8> &changed,
                    Palette &palette)
{
    const int width = box.width();
    QImage indexed(box.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        throw GIFException(Reasons::text("ReasonPictureMemory").arg(width).arg(box.height()));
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
        const quint8 *mark =
            changed.data() + std::size_t(sy - area.top()) * std::size_t(area.width()) + (box.left() - area.left());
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
            const TGIFColor &shown = palette.colours[std::size_t(index)];
            const int got[3] = {shown.red, shown.green, shown.blue};
            int *ahead = here + 3 * step;
            int *below = nextRow.data() + std::size_t(x + 1) * 3;
            for (int c = 0; c < 3; ++c) {
                const int error = (value[c] - got[c]) * AnimationEncoder::kDitherStrength; // in sixteenths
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

} // namespace
