// An animation made to another size by the smooth pipeline: every picture is resampled into the
// draw rectangle of a white picture of the target size, brightened or darkened, and added to the
// GIF by an AnimationEncoder. Where the caller knows which part of a picture changed, only the
// output pixels that part reaches are computed again.
#pragma once

#include "gif/AnimationEncoder.h"
#include "picture/Resampler.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>

class TGIFImage;

class ScaledAnimation {
public:
    // `brightness` is a crop-step position, 10 for none.
    ScaledAnimation(QSize target, const QRect &drawRect, int brightness = 10);
    ~ScaledAnimation();

    // The next picture of the animation (any size; all pictures of one size share the filter's
    // weights), shown for `delay` hundredths of a second. `changed` is the part of `source` that
    // may differ from the picture added before, when it had the same size; null: all of it.
    void add(const QImage &source, int delay, const QRect &changed = QRect());

    // The animation so far, looping for ever; to be played or written. Waits for the frames
    // still being encoded.
    const std::shared_ptr<TGIFImage> &gif();

private:
    QRect m_drawRect;
    int m_brightness;
    QImage m_canvas;
    std::shared_ptr<TGIFImage> m_gif;
    AnimationEncoder m_encoder;
    std::optional<Resampler> m_resampler;
    QSize m_sourceSize;
};
