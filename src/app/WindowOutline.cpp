#include "app/WindowOutline.h"

namespace {

// The maximal runs of non-key pixels of one row, as [start, end) pairs.
QList<QPair<int, int>> runsOfRow(const QRgb *row, int width, QRgb key)
{
    QList<QPair<int, int>> runs;
    int x = 0;
    while (x < width) {
        while (x < width && (row[x] & 0xffffffu) == key)
            ++x;
        const int start = x;
        while (x < width && (row[x] & 0xffffffu) != key)
            ++x;
        if (x > start)
            runs.append({start, x});
    }
    return runs;
}

} // namespace

namespace WindowOutline {

QRegion fromBackground(const QImage &background)
{
    if (background.width() < 2 || background.height() < 2)
        return QRegion();
    const QImage picture = background.convertToFormat(QImage::Format_RGB32);
    const QRgb key = picture.pixel(1, 1) & 0xffffffu;
    // The rectangles are handed over in one call, in the banded order a region keeps them:
    // rows with the same runs as the row above only make that band taller. Uniting them one
    // by one would rebuild the region for every run.
    QList<QRect> rects;
    QList<QPair<int, int>> bandRuns;
    qsizetype bandFirst = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const QList<QPair<int, int>> runs =
            runsOfRow(reinterpret_cast<const QRgb *>(picture.constScanLine(y)), picture.width(), key);
        if (!runs.isEmpty() && runs == bandRuns && bandFirst < rects.size() && rects.last().bottom() == y - 1) {
            for (qsizetype i = bandFirst; i < rects.size(); ++i)
                rects[i].setBottom(y);
            continue;
        }
        bandFirst = rects.size();
        bandRuns = runs;
        for (const auto &[start, end] : runs)
            rects.append(QRect(start, y, end - start, 1));
    }
    QRegion outline;
    outline.setRects(rects.constData(), int(rects.size()));
    return outline;
}

} // namespace WindowOutline
