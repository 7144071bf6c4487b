// Drawing a picture into a rectangle of another as a pipeline scales: with the resampling
// filter, or by the nearest pixel.
#pragma once

#include "picture/Pipeline.h"

#include <QImage>
#include <QRect>
#include <QRectF>

// Draws `area` of `source` (all of it when empty; the classic pipeline always draws all of it)
// into `rect` of `target`; what falls outside `target` is cut off.
void drawScaled(QImage &target, const QRect &rect, const QImage &source, Pipeline pipeline, const QRectF &area = {});
