// Scaling a picture into a rectangle with a Lanczos-3 filter, the way the best image tools
// resize: every output pixel is a weighted sum of the source pixels around the point it maps
// to, the filter widened by the shrink factor so that every source pixel counts when a picture
// is made smaller. The filter is separable: rows first, then columns, in fixed point.
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <vector>

class Resampler {
public:
    // Maps `area` of a source picture of `sourceSize` (in source pixels; the whole picture when
    // it is empty) onto `rect` of a target picture of `targetSize`. `rect` may reach past the
    // target's edges; only the target pixels inside both are ever written. The source pixels
    // outside `area` still lend their weight to the pixels near its edges, as far as the
    // picture goes; beyond its edges the filter is cut off and the weights made whole again.
    Resampler(QSize sourceSize, const QRectF &area, const QRect &rect, QSize targetSize);

    // Draws `source` (of the size given) into the target pixels of `rect` that lie in `clip`.
    void draw(const QImage &source, QImage &target, const QRect &clip) const;
    void draw(const QImage &source, QImage &target) const { draw(source, target, target.rect()); }

    // The target pixels whose value depends on a source pixel of `sourceArea`.
    QRect affectedBy(const QRect &sourceArea) const;

    // One call for one picture: `source`, all of it or `area`, drawn into `rect` of `target`.
    static void drawSmooth(QImage &target, const QRect &rect, const QImage &source, const QRectF &area = {});
    // `source` scaled to `size` as a new picture.
    static QImage scaled(const QImage &source, QSize size);

    // Weights are fixed point with this many fraction bits.
    static constexpr int kWeightBits = 14;

    // For each output pixel along one axis, the source pixels it reads and their weights.
    struct Axis {
        int outFirst = 0; // the first output pixel inside the target
        int outCount = 0;
        std::vector<int> first;       // first source pixel of each output pixel
        std::vector<int> count;       // how many source pixels it reads
        std::vector<int> weightStart; // where its weights start in `weights`
        std::vector<std::int16_t> weights;

        void build(int sourceLength, double areaStart, double areaLength, int rectStart, int rectLength,
                   int targetLength);
        int lastSource(int out) const { return first[std::size_t(out)] + count[std::size_t(out)]; }
    };

private:
    // The two orders of the passes, for the target pixels `out`.
    void drawRowsFirst(const QImage &source, QImage &target, const QRect &out) const;
    void drawColumnsFirst(const QImage &source, QImage &target, const QRect &out) const;

    Axis m_columns;
    Axis m_rows;
    QSize m_sourceSize;
};
