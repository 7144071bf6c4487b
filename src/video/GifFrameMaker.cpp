/*
 * Each call starts from a white picture of the target size. Classic stretches the player's frame
 * over the rectangle, while Smooth passes the full-size frame through a Resampler that is kept
 * between calls.
 */
#include "video/GifFrameMaker.h"

#include "picture/Raster.h"
#include "video/MediaPlayer.h"

GifFrameMaker::GifFrameMaker(QSize target, Pipeline pipeline) : m_target(target), m_pipeline(pipeline)
{
}

QSize GifFrameMaker::sourceSize(QSize natural, const QRect &drawRect) const
{
    // For example, a 1920×1080 video drawn on 400×225 is taken at 400×225, while a video smaller
    // than the rectangle keeps its own size.
    return m_pipeline == Pipeline::Classic ? natural.boundedTo(drawRect.size()) : natural;
}

QImage GifFrameMaker::make(MediaPlayer &player, const QRect &drawRect)
{
    QImage picture = Raster::newPicture(m_target.width(), m_target.height());
    const QImage source = player.frameAt(sourceSize(player.naturalSize(), drawRect));
    if (m_pipeline == Pipeline::Classic) {
        Raster::stretchDraw(picture, drawRect, source);
        return picture;
    }
    // A null frame, as when no file is open, leaves the picture white.
    if (source.isNull())
        return picture;
    if (!m_resampler || source.size() != m_sourceSize || drawRect != m_drawRect) {
        m_sourceSize = source.size();
        m_drawRect = drawRect;
        m_resampler.emplace(m_sourceSize, QRectF(), m_drawRect, m_target);
    }
    m_resampler->draw(source, picture);
    return picture;
}
