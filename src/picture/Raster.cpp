/*
 * Allocates RGB32 pictures, white or uninitialised, converts pictures to RGB32, and copies pixels
 * 1:1 or stretched by nearest pixel. Every allocation failure goes through outOfMemory and raises
 * AppError. Both drawing routines clip to the target first, pass the source through toRgb32 so it
 * is read as 4-byte pixels, then write whole rows with memcpy or plain stores. The target's bits
 * are written as 4-byte pixels, so the target must already be 32 bits a pixel.
 */
#include "picture/Raster.h"

#include "base/Error.h"
#include "base/Reasons.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Raster {

namespace {
[[noreturn]] void outOfMemory()
{
    throw AppError(Reasons::text("ReasonOutOfMemory"));
}
} // namespace

QImage newPicture(int width, int height)
{
    // Sizes below 1 are raised to 1, so a zero or negative size gives a 1x1 picture rather than a
    // null one.
    QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    if (picture.isNull())
        outOfMemory();
    // All bits set is opaque white in RGB32.
    picture.fill(0xffffffffu);
    return picture;
}

QImage uninitialisedPicture(int width, int height)
{
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    // Rows are packed with no padding: the stride is exactly four bytes a pixel.
    const qsizetype stride = qsizetype(std::max(width, 1)) * 4;
    const std::size_t bytes = std::size_t(stride) * std::size_t(std::max(height, 1));
    // Pictures under two huge pages (4 MiB) take the ordinary allocator. Non-positive sizes also
    // come here so they get the 1x1 minimum. Example: 1000 x 1000 is 4 000 000 bytes, under 4 194
    // 304, so ordinary.
    if (bytes < 2 * kHugePage || width <= 0 || height <= 0) {
        QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
        if (picture.isNull())
            outOfMemory();
        return picture;
    }
    // Rounds up to whole huge pages. Example: 4000 x 3000 is 48 000 000 bytes, which is 22.9
    // pages, so 23 pages of 2 MiB, or 48 234 496 bytes.
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void *memory = nullptr;
    if (posix_memalign(&memory, kHugePage, rounded) != 0)
        outOfMemory();
#ifdef MADV_HUGEPAGE
    madvise(memory, rounded, MADV_HUGEPAGE); // only a hint: without huge pages it stays normal memory
#endif
    // The QImage uses the buffer in place and hands it to std::free through the cleanup function
    // when the picture is released.
    QImage picture(static_cast<uchar *>(memory), width, height, stride, QImage::Format_RGB32, std::free, memory);
    if (picture.isNull()) {
        std::free(memory);
        outOfMemory();
    }
    return picture;
}

QImage toRgb32(QImage picture)
{
    if (picture.format() == QImage::Format_RGB32)
        return picture;
    QImage converted = picture.convertToFormat(QImage::Format_RGB32);
    // A null input converts to a null result. That is not a failed allocation, so it passes
    // through without raising.
    if (converted.isNull() && !picture.isNull())
        outOfMemory();
    return converted;
}

void draw(QImage &target, int x, int y, const QImage &source)
{
    // x0..x1 and y0..y1 are the target pixels the source covers. Example: a source 100 wide at x =
    // -30 on a target 50 wide gives x0 = 0 and x1 = 50, read from source column 30.
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + source.width(), target.width());
    const int y1 = std::min(y + source.height(), target.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const QImage src = toRgb32(source);
    uchar *targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    const std::size_t bytes = std::size_t(x1 - x0) * 4;
    for (int row = y0; row < y1; ++row) {
        // row - y and x0 - x map target coordinates back to source coordinates.
        const auto *from = reinterpret_cast<const quint32 *>(src.constScanLine(row - y)) + (x0 - x);
        std::memcpy(targetBits + row * targetStride + std::size_t(x0) * 4, from, bytes);
    }
}

void stretchDraw(QImage &target, const QRect &rect, const QImage &source)
{
    const qint64 dw = rect.width();
    const qint64 dh = rect.height();
    const int left = rect.left();
    const int top = rect.top();
    const int right = left + rect.width(); // exclusive
    const int bottom = top + rect.height();
    const qint64 sw = source.width();
    const qint64 sh = source.height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(right, target.width());
    const int y1 = std::min(bottom, target.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const QImage src = toRgb32(source);

    // Source column under the centre of each target column that lands inside the target.
    std::vector<int> columns(std::size_t(x1 - x0));
    // Integer arithmetic keeps centres exact. Example: 3 source columns into 5 gives (2i+1)*3/10 =
    // 0, 0, 1, 2, 2. Positions count from rect's left, so a rect starting off the target still
    // samples as if drawn whole.
    for (int x = x0; x < x1; ++x)
        columns[std::size_t(x - x0)] = int(((2 * qint64(x - left) + 1) * sw) / (2 * dw));

    const uchar *sourceBits = src.constBits();
    const qsizetype sourceStride = src.bytesPerLine();
    uchar *targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    const std::size_t rowBytes = columns.size() * 4;
    const int *column = columns.data();
    const int count = int(columns.size());

    // Source rows never decrease down the target, so equal rows are always adjacent. A repeated
    // row is copied from the target row just written, which already holds its pixels.
    qint64 previousSourceRow = -1;
    quint32 *previousRow = nullptr;
    for (int y = y0; y < y1; ++y) {
        const qint64 sourceRow = ((2 * qint64(y - top) + 1) * sh) / (2 * dh);
        auto *to = reinterpret_cast<quint32 *>(targetBits + y * targetStride) + x0;
        if (sourceRow == previousSourceRow) {
            std::memcpy(to, previousRow, rowBytes); // an enlarged row repeats
            continue;
        }
        const auto *from = reinterpret_cast<const quint32 *>(sourceBits + sourceRow * sourceStride);
        for (int i = 0; i < count; ++i)
            to[i] = from[column[i]];
        previousSourceRow = sourceRow;
        previousRow = to;
    }
}

} // namespace Raster
