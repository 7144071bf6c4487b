// The animated GIF made of frames picked from a video: every frame stretched to the target
// size, all shown for the same time, looping for ever.
#pragma once

#include "picture/Pipeline.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>

class TGIFImage;

// Each frame is scaled by the pipeline over `drawRect` of a white picture of the `target` size
// and becomes a frame of the animation shown for `delay` hundredths of a second: a 256-colour
// frame of the whole picture (classic), or what changed with a palette of its own (smooth).
// Without frames the result has none (and cannot be saved). `frameAdded` is called after each
// frame with the number of frames done.
std::shared_ptr<TGIFImage> assembleVideoGif(const QList<QImage> &frames, const QSize &target, const QRect &drawRect,
                                            int delay, Pipeline pipeline,
                                            const std::function<void(int)> &frameAdded = {});
