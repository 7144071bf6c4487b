#include "video/FrameCapture.h"

#include "picture/Raster.h"

#include <cstring>

namespace FrameCapture {

QImage capture(const QImage &displayed, const QRect &selection, Border border)
{
    QImage frame = Raster::newPicture(std::max(selection.width(), 1), std::max(selection.height(), 1));
    const int inset = border == Border::KeepOutlineWhite ? 1 : 0;
    // The part of the selection inside both the inset and the displayed picture, in the
    // selection's own coordinates.
    const QRect inner(inset, inset, selection.width() - 2 * inset, selection.height() - 2 * inset);
    // A selection of one pixel has nothing inside its outline (a rectangle of negative size
    // would be taken the other way round).
    if (!inner.isValid())
        return frame;
    const QRect inside = inner.intersected(displayed.rect().translated(-selection.topLeft()));
    if (inside.isEmpty())
        return frame;
    const QImage source = Raster::toRgb32(displayed);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(selection.top() + y)) +
                           selection.left() + inside.left();
        auto *to = reinterpret_cast<QRgb *>(frame.scanLine(y)) + inside.left();
        std::memcpy(to, from, std::size_t(inside.width()) * sizeof(QRgb));
    }
    return frame;
}

} // namespace FrameCapture
