// The picture a video frame becomes in an animated GIF, made alike by the video dialog and by
// quorvex-cli video-gif: the decoded frame itself, upright, scaled by the pipeline over a draw
// rectangle of a white picture of the target size, so that the part of the video chosen fills
// that picture. The frame on screen is never used: it is far smaller than the video.
#pragma once

#include "picture/Pipeline.h"
#include "picture/Resampler.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>

class MediaPlayer;

class GifFrameMaker {
public:
    GifFrameMaker(QSize target, Pipeline pipeline);

    Pipeline pipeline() const { return m_pipeline; }

    // The frame on display in `player`, the whole of it at its natural size mapped onto
    // `drawRect` (in the target's pixels; what falls outside the target is cut away). Smooth:
    // the frame at the video's own resolution through the resampling filter. Classic: the
    // frame scaled by the decoder to the size it is drawn at, where that is smaller than the
    // video's own, then stretched to the nearest pixel.
    QImage make(MediaPlayer &player, const QRect &drawRect);
    // The size `make` takes the frames of a video of `natural` size at.
    QSize sourceSize(QSize natural, const QRect &drawRect) const;

private:
    QSize m_target;
    Pipeline m_pipeline;
    // The filter's weights, kept while frames of one size land on one rectangle.
    std::optional<Resampler> m_resampler;
    QSize m_sourceSize;
    QRect m_drawRect;
};
