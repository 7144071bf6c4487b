#include "convert/Geometry.h"

#include "base/Arithmetic.h"

#include <algorithm>
#include <cstdint>

OutputGeometry computeGeometry(QSize source, QSize target, FitMode mode, CropAnchor anchor)
{
    const std::int64_t sw = std::max(source.width(), 1);
    const std::int64_t sh = std::max(source.height(), 1);
    const std::int64_t tw = std::max(target.width(), 1);
    const std::int64_t th = std::max(target.height(), 1);

    // tw/th against sw/sh, compared exactly: the products cannot overflow, and the exact
    // comparison is what comparing the two real quotients means.
    const std::int64_t targetSide = tw * sh;
    const std::int64_t sourceSide = sw * th;

    std::int64_t w = tw;
    std::int64_t h = th;
    QSize picture{int(tw), int(th)};
    switch (mode) {
    case FitMode::Stretch:
        break;
    case FitMode::Crop:
        if (targetSide > sourceSide) { // equal ratios take the second branch
            h = nearestQuotient(sh * tw, sw);
        } else {
            w = nearestQuotient(sw * th, sh);
        }
        break;
    case FitMode::Fit:
        if (targetSide >= sourceSide) { // equal ratios take the first branch
            w = nearestQuotient(sw * th, sh);
        } else {
            h = nearestQuotient(sh * tw, sw);
        }
        // A side that rounds to nothing keeps one pixel: a picture has at least one row and column.
        w = std::max<std::int64_t>(w, 1);
        h = std::max<std::int64_t>(h, 1);
        picture = QSize(int(w), int(h));
        break;
    }

    DrawRect rect{0, 0, picture.width(), picture.height()};
    if (mode == FitMode::Crop) {
        const QPoint place = anchoredPlace(picture, QSize(int(w), int(h)), anchor);
        rect = DrawRect{place.x(), place.y(), place.x() + int(w), place.y() + int(h)};
    }
    return OutputGeometry{picture, rect};
}

QPoint anchoredPlace(QSize outer, QSize inner, CropAnchor anchor)
{
    const bool keepRight = anchor == CropAnchor::TopRight || anchor == CropAnchor::BottomRight;
    const bool keepBottom = anchor == CropAnchor::BottomLeft || anchor == CropAnchor::BottomRight;
    const bool corner = anchor != CropAnchor::Centre && anchor != CropAnchor::HandPicked;
    if (corner)
        return QPoint(keepRight ? outer.width() - inner.width() : 0, keepBottom ? outer.height() - inner.height() : 0);
    return QPoint(outer.width() / 2 - inner.width() / 2, outer.height() / 2 - inner.height() / 2);
}

DrawRect handPickedRect(int frameLeft, int frameTop, int frameHeight, QSize display, int targetHeight)
{
    const double s = double(targetHeight) / double(std::max(frameHeight, 1));
    DrawRect rect;
    rect.left = -nearest(frameLeft * s);
    rect.top = -nearest(frameTop * s);
    rect.right = nearest(display.width() * s) + rect.left;
    rect.bottom = nearest(display.height() * s) + rect.top;
    return rect;
}
