#include "gif/ScaledAnimation.h"

#include "gif/GifAnimation.h"
#include "gif/GifImage.h"
#include "picture/Brightness.h"
#include "picture/Raster.h"

ScaledAnimation::ScaledAnimation(QSize target, const QRect &drawRect, int brightness)
    : m_drawRect(drawRect), m_brightness(brightness), m_canvas(Raster::newPicture(target.width(), target.height())),
      m_gif(newPlayedAnimation()), m_encoder(*m_gif, m_canvas.size())
{
}

ScaledAnimation::~ScaledAnimation() = default;

void ScaledAnimation::add(const QImage &source, int delay, const QRect &changed)
{
    QRect redrawn = m_canvas.rect();
    if (!m_resampler || source.size() != m_sourceSize) {
        m_sourceSize = source.size();
        m_resampler.emplace(m_sourceSize, QRectF(), m_drawRect, m_canvas.size());
    } else if (!changed.isNull()) {
        redrawn = m_resampler->affectedBy(changed);
    }
    m_resampler->draw(source, m_canvas, redrawn);
    redrawn &= m_canvas.rect();
    if (m_brightness != 10 && !redrawn.isEmpty()) {
        // Only the pixels just drawn: the others are brightened already.
        QImage part(m_canvas.bits() + redrawn.top() * m_canvas.bytesPerLine() + redrawn.left() * 4, redrawn.width(),
                    redrawn.height(), m_canvas.bytesPerLine(), QImage::Format_RGB32);
        ApplyBrightness(part, m_brightness);
    }
    m_encoder.add(m_canvas, delay, redrawn);
}

const std::shared_ptr<TGIFImage> &ScaledAnimation::gif()
{
    m_encoder.finish();
    return m_gif;
}
