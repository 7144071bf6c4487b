#include "picture/Resampler.h"

#include "picture/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr int kLobes = 3;
constexpr int kOne = 1 << Resampler::kWeightBits;
// Rows filtered along their length keep this many fraction bits in 16-bit cells. Like the peers'
// 8- and 16-bit pipelines, the rows are clamped to the range of a channel between the passes,
// which keeps the filter's overshoot at sharp edges from adding up over both passes.
constexpr int kRowFractionBits = 6;
constexpr int kRowMax = 255 << kRowFractionBits;
constexpr int kRowShift = Resampler::kWeightBits - kRowFractionBits;
constexpr int kColumnShift = Resampler::kWeightBits + kRowFractionBits;

double lanczos(double x)
{
    x = std::fabs(x);
    if (x < 1e-9)
        return 1.0;
    if (x >= kLobes)
        return 0.0;
    const double px = std::numbers::pi * x;
    return kLobes * std::sin(px) * std::sin(px / kLobes) / (px * px);
}

quint32 clampedPixel(int blue, int green, int red)
{
    const auto channel = [](int value) { return quint32(std::clamp(value, 0, 255)); };
    return 0xff000000u | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

} // namespace

void Resampler::Axis::build(int sourceLength, double areaStart, double areaLength, int rectStart, int rectLength,
                            int targetLength)
{
    outFirst = std::max(rectStart, 0);
    const int outEnd = std::min(qint64(rectStart) + rectLength, qint64(targetLength));
    outCount = std::max(outEnd - outFirst, 0);
    first.resize(std::size_t(outCount));
    count.resize(std::size_t(outCount));
    weightStart.resize(std::size_t(outCount));
    weights.clear();
    if (outCount == 0 || sourceLength <= 0)
        return;

    const double factor = areaLength / rectLength; // source pixels per output pixel
    const double scale = std::max(factor, 1.0);
    const double support = kLobes * scale;
    std::vector<double> exact;
    for (int i = 0; i < outCount; ++i) {
        const double centre = areaStart + (outFirst + i - rectStart + 0.5) * factor;
        int start = std::max(int(std::floor(centre - support + 0.5)), 0);
        int stop = std::min(int(std::floor(centre + support + 0.5)), sourceLength);
        exact.clear();
        double sum = 0;
        for (int s = start; s < stop; ++s) {
            exact.push_back(lanczos((s + 0.5 - centre) / scale));
            sum += exact.back();
        }
        if (exact.empty() || std::fabs(sum) < 1e-9) {
            // A point beyond the picture's edge takes the nearest pixel of the edge.
            start = std::clamp(int(std::floor(centre)), 0, sourceLength - 1);
            stop = start + 1;
            exact.assign(1, 1.0);
            sum = 1.0;
        }

        // Fixed-point weights that add up to exactly one, the rounding left on the largest.
        std::vector<int> fixed(exact.size());
        int total = 0;
        std::size_t largest = 0;
        for (std::size_t k = 0; k < exact.size(); ++k) {
            fixed[k] = int(std::lround(exact[k] / sum * kOne));
            total += fixed[k];
            if (std::abs(fixed[k]) > std::abs(fixed[largest]))
                largest = k;
        }
        fixed[largest] += kOne - total;
        // Taps that round to nothing at either end are not read at all.
        std::size_t lead = 0;
        std::size_t trail = fixed.size();
        while (lead + 1 < trail && fixed[lead] == 0)
            ++lead;
        while (trail - 1 > lead && fixed[trail - 1] == 0)
            --trail;

        first[std::size_t(i)] = start + int(lead);
        count[std::size_t(i)] = int(trail - lead);
        weightStart[std::size_t(i)] = int(weights.size());
        for (std::size_t k = lead; k < trail; ++k)
            weights.push_back(std::int16_t(fixed[k]));
    }
}

Resampler::Resampler(QSize sourceSize, const QRectF &area, const QRect &rect, QSize targetSize)
    : m_sourceSize(sourceSize)
{
    const QRectF whole = area.isEmpty() ? QRectF(QPointF(0, 0), QSizeF(sourceSize)) : area;
    m_columns.build(sourceSize.width(), whole.left(), whole.width(), rect.left(), rect.width(), targetSize.width());
    m_rows.build(sourceSize.height(), whole.top(), whole.height(), rect.top(), rect.height(), targetSize.height());
}

namespace {

// Both passes keep four cells a pixel, blue, green, red and one unused, so that a row of
// pixels and a row of filtered cells are walked alike.
constexpr int kCells = 4;

// The four cells of a pixel as 32-bit lanes, summed in one go.
using Lanes = int __attribute__((vector_size(16)));

Lanes lanesOf(const uchar *cells)
{
    using Bytes = unsigned char __attribute__((vector_size(4)));
    Bytes bytes;
    std::memcpy(&bytes, cells, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

Lanes lanesOf(const std::int16_t *cells)
{
    using Shorts = short __attribute__((vector_size(8)));
    Shorts shorts;
    std::memcpy(&shorts, cells, sizeof shorts);
    return __builtin_convertvector(shorts, Lanes);
}

// Weighted sums along a row: output `i` (the axis's output first + i) reads the pixels the axis
// gives it from `from`, whose first cell is the one of source pixel `offset`.
template <typename In>
void sumAlong(const In *from, int offset, const Resampler::Axis &axis, int first, int count, int *sums)
{
    for (int i = 0; i < count; ++i) {
        const std::size_t o = std::size_t(first + i);
        const In *pixel = from + std::size_t(axis.first[o] - offset) * kCells;
        const std::int16_t *weight = axis.weights.data() + axis.weightStart[o];
        Lanes sum = {0, 0, 0, 0};
        for (int k = 0, n = axis.count[o]; k < n; ++k, pixel += kCells)
            sum += lanesOf(pixel) * int(weight[k]);
        std::memcpy(sums + kCells * i, &sum, sizeof sum);
    }
}

// Weighted sums across rows: every cell of the `count` rows, each row with its weight.
template <typename In>
void sumAcross(const In *const *rows, const std::int16_t *weights, int count, std::size_t cells, int *sums)
{
    std::fill(sums, sums + cells, 0);
    for (int k = 0; k < count; ++k) {
        const In *row = rows[k];
        const int w = weights[k];
        for (std::size_t j = 0; j < cells; ++j)
            sums[j] += int(row[j]) * w;
    }
}

// Sums of pixels times weights, as cells of the first pass.
void toCells(const int *sums, std::size_t cells, std::int16_t *out)
{
    constexpr int half = 1 << (kRowShift - 1);
    for (std::size_t j = 0; j < cells; ++j)
        out[j] = std::int16_t(std::clamp((sums[j] + half) >> kRowShift, 0, kRowMax));
}

// Sums of cells times weights, as pixels.
void toPixels(const int *sums, int width, quint32 *out)
{
    constexpr int half = 1 << (kColumnShift - 1);
    for (int i = 0; i < width; ++i)
        out[i] = clampedPixel((sums[kCells * i] + half) >> kColumnShift, (sums[kCells * i + 1] + half) >> kColumnShift,
                              (sums[kCells * i + 2] + half) >> kColumnShift);
}

} // namespace

void Resampler::draw(const QImage &sourcePicture, QImage &target, const QRect &clip) const
{
    const QRect out =
        clip & target.rect() & QRect(m_columns.outFirst, m_rows.outFirst, m_columns.outCount, m_rows.outCount);
    if (out.isEmpty() || sourcePicture.size() != m_sourceSize || m_sourceSize.isEmpty())
        return;
    const QImage source = Raster::toRgb32(sourcePicture);
    // The order of the passes is ImageMagick's: the clamping between them makes the result
    // depend on it at sharp edges, and its resize is the reference the filter is measured by.
    const qint64 columns = m_columns.outCount;
    const qint64 rows = m_rows.outCount;
    if (columns * (m_sourceSize.height() + rows) > rows * (m_sourceSize.width() + columns))
        drawRowsFirst(source, target, out);
    else
        drawColumnsFirst(source, target, out);
}

// Rows filtered along their length wait in a ring just large enough for the rows that one
// output row reads; each source row is filtered once.
void Resampler::drawRowsFirst(const QImage &source, QImage &target, const QRect &out) const
{
    const int c0 = out.left() - m_columns.outFirst;
    const int r0 = out.top() - m_rows.outFirst;
    const int width = out.width();
    const std::size_t cells = std::size_t(width) * kCells;
    int ringRows = 1;
    for (int r = r0; r < r0 + out.height(); ++r)
        ringRows = std::max(ringRows, m_rows.count[std::size_t(r)]);
    std::vector<std::int16_t> ring(std::size_t(ringRows) * cells);
    std::vector<int> sums(cells);
    std::vector<const std::int16_t *> taps(static_cast<std::size_t>(ringRows));
    int filteredEnd = m_rows.first[std::size_t(r0)];
    for (int r = r0; r < r0 + out.height(); ++r) {
        const int first = m_rows.first[std::size_t(r)];
        const int n = m_rows.count[std::size_t(r)];
        for (int s = std::max(filteredEnd, first); s < first + n; ++s) {
            sumAlong(source.constScanLine(s), 0, m_columns, c0, width, sums.data());
            toCells(sums.data(), cells, ring.data() + std::size_t(s % ringRows) * cells);
        }
        filteredEnd = std::max(filteredEnd, first + n);
        for (int k = 0; k < n; ++k)
            taps[std::size_t(k)] = ring.data() + std::size_t((first + k) % ringRows) * cells;
        sumAcross(taps.data(), m_rows.weights.data() + m_rows.weightStart[std::size_t(r)], n, cells, sums.data());
        toPixels(sums.data(), width, reinterpret_cast<quint32 *>(target.scanLine(out.top() + r - r0)) + out.left());
    }
}

// Each output row: the source rows it reads filtered across into one row of cells over the
// source columns the output columns read, then that row filtered along.
void Resampler::drawColumnsFirst(const QImage &source, QImage &target, const QRect &out) const
{
    const int c0 = out.left() - m_columns.outFirst;
    const int c1 = c0 + out.width();
    const int r0 = out.top() - m_rows.outFirst;
    int from = m_columns.first[std::size_t(c0)];
    int to = m_columns.lastSource(c0);
    for (int c = c0; c < c1; ++c) {
        from = std::min(from, m_columns.first[std::size_t(c)]);
        to = std::max(to, m_columns.lastSource(c));
    }
    const std::size_t sourceCells = std::size_t(to - from) * kCells;
    std::vector<int> sums(std::max(sourceCells, std::size_t(out.width()) * kCells));
    std::vector<std::int16_t> line(sourceCells);
    std::vector<const uchar *> taps;
    for (int r = r0; r < r0 + out.height(); ++r) {
        const int first = m_rows.first[std::size_t(r)];
        const int n = m_rows.count[std::size_t(r)];
        taps.clear();
        for (int k = 0; k < n; ++k)
            taps.push_back(source.constScanLine(first + k) + std::size_t(from) * kCells);
        sumAcross(taps.data(), m_rows.weights.data() + m_rows.weightStart[std::size_t(r)], n, sourceCells, sums.data());
        toCells(sums.data(), sourceCells, line.data());
        sumAlong(line.data(), from, m_columns, c0, out.width(), sums.data());
        toPixels(sums.data(), out.width(),
                 reinterpret_cast<quint32 *>(target.scanLine(out.top() + r - r0)) + out.left());
    }
}

QRect Resampler::affectedBy(const QRect &sourceArea) const
{
    const auto span = [](const Axis &axis, int from, int to) -> std::pair<int, int> {
        int low = -1;
        int high = -1;
        for (int i = 0; i < axis.outCount; ++i) {
            if (axis.first[std::size_t(i)] < to && axis.lastSource(i) > from) {
                if (low < 0)
                    low = i;
                high = i;
            }
        }
        return {low, high};
    };
    if (sourceArea.isEmpty())
        return {};
    const auto [left, right] = span(m_columns, sourceArea.left(), sourceArea.left() + sourceArea.width());
    const auto [top, bottom] = span(m_rows, sourceArea.top(), sourceArea.top() + sourceArea.height());
    if (left < 0 || top < 0)
        return {};
    return QRect(QPoint(m_columns.outFirst + left, m_rows.outFirst + top),
                 QPoint(m_columns.outFirst + right, m_rows.outFirst + bottom));
}

void Resampler::drawSmooth(QImage &target, const QRect &rect, const QImage &source, const QRectF &area)
{
    Resampler(source.size(), area, rect, target.size()).draw(source, target);
}

QImage Resampler::scaled(const QImage &source, QSize size)
{
    QImage picture = Raster::uninitialisedPicture(size.width(), size.height());
    drawSmooth(picture, picture.rect(), source);
    return picture;
}
