/*
 * Drives a TGIFPainter from a single-shot timer that reads the time from m_clock. Each Wait step
 * the painter returns arms the timer; its timeout resumes the painter, shows the new picture and
 * follows the next step.
 */
#include "widgets/GifPlayback.h"

#include <climits>

GifPlayback::GifPlayback(std::shared_ptr<const TGIFImage> gif, const QImage &underlay, QRgb windowColour,
                         std::function<void(const QImage &)> show)
    : m_painter(std::move(gif), underlay, windowColour, [this] { return m_clock.elapsed(); }), m_show(std::move(show))
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &GifPlayback::timeout);
    const TGIFPainter::Step step = m_painter.start();
    m_show(m_painter.picture());
    follow(step);
}

// A finished run stays on its last picture; speed 0 holds the frame until the playback ends.
void GifPlayback::follow(TGIFPainter::Step step)
{
    // Only a Wait step re-arms the timer; the delay is clamped to INT_MAX because QTimer takes an
    // int.
    if (step.kind == TGIFPainter::Step::Wait)
        m_timer.start(int(std::min<qint64>(step.milliseconds, INT_MAX)));
}

void GifPlayback::timeout()
{
    const TGIFPainter::Step step = m_painter.resume();
    m_show(m_painter.picture());
    follow(step);
}
