/*
 * Chooses the scaler by pipeline: Classic stretches by nearest pixel and ignores `area`; any other
 * pipeline resamples `area` smoothly.
 */
#include "picture/ScaledDrawing.h"

#include "picture/Raster.h"
#include "picture/Resampler.h"

void drawScaled(QImage &target, const QRect &rect, const QImage &source, Pipeline pipeline, const QRectF &area)
{
    if (pipeline == Pipeline::Classic)
        Raster::stretchDraw(target, rect, source);
    else
        Resampler::drawSmooth(target, rect, source, area);
}
