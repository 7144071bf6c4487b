// The animated GIF made of frames picked from a video: pictures of one size, all shown for the
// same time, looping for ever; built one picture at a time by quorvex-cli video-gif, all at
// once by the video dialog.
#pragma once

#include "picture/Pipeline.h"

#include <QImage>
#include <QList>

#include <memory>

class AnimationEncoder;
class TGIFImage;

// The GIF's delay for a frame shown `milliseconds` long: the nearest hundredth of a second (a
// half to the even neighbour), at least one.
int gifDelayOf(int milliseconds);

class VideoGifBuilder {
public:
    // Frames shown for `delay` hundredths of a second: whole 256-colour frames with octree
    // palettes (classic), or what changed with palettes of their own (smooth).
    VideoGifBuilder(int delay, Pipeline pipeline);
    ~VideoGifBuilder();

    // The next picture; every picture has the size of the first.
    void add(const QImage &picture);
    // The animation, to be played or written; without pictures it has no frames (and cannot
    // be saved). Waits for the frames still being encoded.
    std::shared_ptr<TGIFImage> gif();

private:
    int m_delay;
    Pipeline m_pipeline;
    std::shared_ptr<TGIFImage> m_gif;
    std::unique_ptr<AnimationEncoder> m_encoder;
};

std::shared_ptr<TGIFImage> assembleVideoGif(const QList<QImage> &pictures, int delay, Pipeline pipeline);
