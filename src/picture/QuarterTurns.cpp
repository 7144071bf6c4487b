#include "picture/QuarterTurns.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "picture/Raster.h"

#include <algorithm>
#include <array>

namespace {

// Lines moved between two progress reports, and the side of the square tiles in which a
// quarter turn reads and writes: 64 x 64 pixels of source and of result stay in the cache
// together, where a plain row-by-column turn misses it on every write.
constexpr int Band = 64;

// Tells the progress watcher that the turn is over however it ends.
class FinishGuard {
public:
    explicit FinishGuard(TurnProgress *progress) : m_progress(progress)
    {
        if (m_progress)
            m_progress->turnStarted();
    }
    ~FinishGuard()
    {
        if (m_progress)
            m_progress->turnFinished();
    }
    FinishGuard(const FinishGuard &) = delete;
    FinishGuard &operator=(const FinishGuard &) = delete;

private:
    TurnProgress *m_progress;
};

quint32 *rowOf(QImage &picture, int y)
{
    return reinterpret_cast<quint32 *>(picture.scanLine(y));
}

const quint32 *rowOf(const QImage &picture, int y)
{
    return reinterpret_cast<const quint32 *>(picture.constScanLine(y));
}

void reportBand(TurnProgress *progress, int first, int end)
{
    if (progress)
        for (int position = first + 1; position <= end; ++position)
            progress->stepReached(position);
}

// A quarter turn: source pixel (x, y) goes to (H-1-y, x) clockwise, to (y, W-1-x) counter-
// clockwise. Steps are source rows.
template <bool Clockwise> QImage quarterTurned(const QImage &source, TurnProgress *progress)
{
    const int w = source.width();
    const int h = source.height();
    QImage turned = Raster::uninitialisedPicture(h, w);
    if (progress)
        progress->stepsPlanned(h);
    std::array<const quint32 *, Band> band{};
    for (int y0 = 0; y0 < h; y0 += Band) {
        const int y1 = std::min(y0 + Band, h);
        reportBand(progress, y0, y1);
        for (int y = y0; y < y1; ++y)
            band[y - y0] = rowOf(source, y);
        for (int x0 = 0; x0 < w; x0 += Band) {
            const int x1 = std::min(x0 + Band, w);
            for (int x = x0; x < x1; ++x) {
                quint32 *to = rowOf(turned, Clockwise ? x : w - 1 - x);
                for (int y = y0; y < y1; ++y)
                    to[Clockwise ? h - 1 - y : y] = band[y - y0][x];
            }
        }
    }
    return turned;
}

// A half turn: source pixel (x, y) goes to (W-1-x, H-1-y). Steps are source columns.
QImage halfTurned(const QImage &source, TurnProgress *progress)
{
    const int w = source.width();
    const int h = source.height();
    QImage turned = Raster::uninitialisedPicture(w, h);
    if (progress)
        progress->stepsPlanned(w);
    for (int x0 = 0; x0 < w; x0 += Band) {
        const int x1 = std::min(x0 + Band, w);
        reportBand(progress, x0, x1);
        for (int y = 0; y < h; ++y) {
            const quint32 *from = rowOf(source, y);
            quint32 *to = rowOf(turned, h - 1 - y);
            for (int x = x0; x < x1; ++x)
                to[w - 1 - x] = from[x];
        }
    }
    return turned;
}

} // namespace

void RotateQuarterTurns(QImage &picture, int turns, TurnProgress *progress)
{
    const FinishGuard guard(progress);
    if (turns < 1 || turns > 3 || picture.isNull())
        return;
    const QImage source =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    if (source.isNull())
        throw AppError(Reasons::text("ReasonOutOfMemory"));
    switch (turns) {
    case 1:
        picture = quarterTurned<true>(source, progress);
        break;
    case 2:
        picture = halfTurned(source, progress);
        break;
    default:
        picture = quarterTurned<false>(source, progress);
        break;
    }
}

QRectF turnedArea(const QRectF &area, QSize size, int turns)
{
    const double w = size.width();
    const double h = size.height();
    switch (turns) {
    case 1:
        return QRectF(h - area.bottom(), area.left(), area.height(), area.width());
    case 2:
        return QRectF(w - area.right(), h - area.bottom(), area.width(), area.height());
    case 3:
        return QRectF(area.top(), w - area.right(), area.height(), area.width());
    default:
        return area;
    }
}
