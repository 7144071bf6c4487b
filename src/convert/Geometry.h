// The fitting arithmetic for one picture: the size of the output picture and the rectangle of it
// into which the source is stretch-drawn. No widgets; the page-3 controls only choose the mode.
#pragma once

#include "convert/DrawRect.h"
#include "convert/FitMode.h"

#include <QPoint>
#include <QSize>

// The TargetPicture size and DrawRect for a `source` fitted to `target` (each side 1..kMaxTargetSide).
// For the hand-picked anchor the crop step replaces the DrawRect; until then it is the
// centre's.
OutputGeometry computeGeometry(QSize source, QSize target, FitMode mode, CropAnchor anchor);

// Where a rectangle of `inner` size lies in one of `outer` size (it may be larger) when the
// anchor keeps a corner of it, or else its middle.
QPoint anchoredPlace(QSize outer, QSize inner, CropAnchor anchor);

// The hand-picked rectangle: the crop dialog's frame at (`frameLeft`, `frameTop`) with height
// `frameHeight` over a picture shown at `display` size, scaled so that the frame's height
// becomes `targetHeight`.
DrawRect handPickedRect(int frameLeft, int frameTop, int frameHeight, QSize display, int targetHeight);
