/*
 * Collects frames into one looping GIF animation in one of two ways. The classic pipeline appends
 * each picture to the animation as it comes. The smooth pipeline hands pictures to an encoder that
 * writes into the same animation. gif() finishes that encoder before handing the animation out, so
 * it belongs after the last add.
 */
#include "video/VideoGif.h"

#include "base/Arithmetic.h"
#include "gif/AnimationEncoder.h"
#include "gif/GifAnimation.h"
#include "gif/GifImage.h"

#include <algorithm>

int gifDelayOf(int milliseconds)
{
    // For example, 40 ms gives 4. Anything that rounds to 0 hundredths, such as 3 ms, is raised to
    // 1.
    return std::max(nearestQuotient(milliseconds, 10), 1);
}

VideoGifBuilder::VideoGifBuilder(int delay, Pipeline pipeline)
    : m_delay(delay), m_pipeline(pipeline), m_gif(newPlayedAnimation())
{
}

VideoGifBuilder::~VideoGifBuilder() = default;

void VideoGifBuilder::add(const QImage &picture)
{
    if (m_pipeline == Pipeline::Classic) {
        addPlayedFrame(*m_gif, picture, m_delay);
        return;
    }
    // The encoder is made on the first picture because it needs that picture's size. Without
    // pictures there is none, and the animation stays empty.
    if (!m_encoder)
        m_encoder = std::make_unique<AnimationEncoder>(*m_gif, picture.size());
    m_encoder->add(picture, m_delay);
}

std::shared_ptr<TGIFImage> VideoGifBuilder::gif()
{
    // Only the smooth pipeline ever makes an encoder, so the classic one has nothing to finish
    // here.
    if (m_encoder)
        m_encoder->finish();
    return m_gif;
}

std::shared_ptr<TGIFImage> assembleVideoGif(const QList<QImage> &pictures, int delay, Pipeline pipeline)
{
    VideoGifBuilder builder(delay, pipeline);
    for (const QImage &picture : pictures)
        builder.add(picture);
    return builder.gif();
}
