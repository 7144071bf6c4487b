#include "gif/GifPainter.h"

#include "base/Arithmetic.h"

#include <climits>

namespace {

// The colour disposal 2 restores where transparency is not drawn: the global colour table's entry
// at the background index; the window's colour for an image without global colour table.
QRgb backgroundColour(const TGIFImage &image, QRgb windowColour)
{
    const TGIFGlobalColorMap &global = image.globalColorMap();
    if (global.count() == 0)
        return windowColour;
    int index = image.header().backgroundColorIndex;
    if (index >= global.count()) {
        image.warning(&image, GIFSeverity::Warning, QStringLiteral("Invalid color index"));
        index = 0;
    }
    return global.color(index).rgb();
}

} // namespace

TGIFPainter::TGIFPainter(std::shared_ptr<const TGIFImage> image, const QImage &underlay, QRgb windowColour, Clock clock)
    : m_image(std::move(image)), m_clock(std::move(clock)), m_options(m_image->drawOptions()),
      m_speed(m_image->animationSpeed()),
      m_compositor(*m_image, underlay, backgroundColour(*m_image, windowColour),
                   m_options.testFlag(TGIFDrawOption::DrawTransparent), m_options.testFlag(TGIFDrawOption::ClearOnLoop))
{
}

TGIFPainter::Step TGIFPainter::start()
{
    m_lastTime = m_clock();
    m_lastWait = 0;
    Step step = nextFrame() ? waitBeforeFrame() : Step{};
    // The first frame is shown before the display is first painted.
    while (!m_started && step.kind == Step::Wait && step.milliseconds == 0)
        step = resume();
    return step;
}

TGIFPainter::Step TGIFPainter::resume()
{
    if (m_activeFrame < 0)
        return {};
    drawActiveFrame();
    return nextFrame() ? waitBeforeFrame() : Step{};
}

bool TGIFPainter::nextFrame()
{
    const bool loopContinuously = m_options.testFlag(TGIFDrawOption::LoopContinuously);
    for (;;) {
        if (!m_passOpen) {
            if (m_finished || (m_loopCount == 0 && !loopContinuously)) {
                m_finished = true;
                m_activeFrame = -1;
                return false;
            }
            beginPass();
        }
        // A frame without pixels ends the pass, like the end of the frames.
        if (m_nextFrame < m_image->count() && !m_image->frame(m_nextFrame)->empty()) {
            m_activeFrame = m_nextFrame;
            return true;
        }
        m_passOpen = false;
        if (m_loopCount > 0)
            --m_loopCount;
        if (!m_options.testFlag(TGIFDrawOption::PlayFrames) || !m_options.testFlag(TGIFDrawOption::Loop))
            m_finished = true;
        // A pass that showed nothing would repeat without end and without a wait.
        if (!m_drewInPass)
            m_finished = true;
    }
}

void TGIFPainter::beginPass()
{
    m_passOpen = true;
    m_drewInPass = false;
    m_nextFrame = m_loopStart;
}

// The wait makes up for lateness: half of the time that went by beyond the last wait
// (drawing, a late timer) is taken off the next one.
TGIFPainter::Step TGIFPainter::waitBeforeFrame()
{
    if (m_pendingDelay <= 0)
        return {Step::Wait, 0};
    const qint64 now = m_clock();
    qint64 wait = 0;
    if (m_speed >= 1) {
        const qint64 units = qint64(m_pendingDelay) * kMillisecondsPerUnit - (now - m_lastTime - m_lastWait) / 2;
        if (units > INT_MAX / 100 || units < INT_MIN / 100) {
            wait = kFallbackWait;
            m_lastWait = 0;
        } else {
            wait = mulDiv(units, 100, m_speed);
            m_lastWait = wait;
        }
    } else if (m_speed == 0) {
        m_lastTime = now;
        return {Step::WaitForever, 0}; // speed 0 holds the frame until stopped
    }
    m_lastTime = now;
    return {Step::Wait, std::max<qint64>(wait, 0)};
}

void TGIFPainter::drawActiveFrame()
{
    const TGIFSubImage &frame = *m_image->frame(m_activeFrame);
    if (m_activeFrame == 0 && m_options.testFlag(TGIFDrawOption::ClearOnLoop))
        m_compositor.restoreBackground(frame.boundsRect());

    for (const auto &extension : frame.extensions()) {
        if (auto *loop = dynamic_cast<const TGIFAppExtNSLoop *>(extension.get()); loop && !m_loopSeen) {
            // Only the first looping extension counts; later passes start at its frame.
            m_loopSeen = true;
            m_loopCount = loop->loops();
            if (m_loopCount == 0 || m_options.testFlag(TGIFDrawOption::LoopContinuously))
                m_loopCount = -1;
            m_loopStart = m_activeFrame;
        }
    }
    m_compositor.draw(m_activeFrame);
    m_pendingDelay = frameDelay(frame);
    m_started = true;
    m_drewInPass = true;
    m_nextFrame = m_options.testFlag(TGIFDrawOption::PlayFrames) ? m_activeFrame + 1 : m_image->count();
}

int TGIFPainter::frameDelay(const TGIFSubImage &frame) const
{
    const TGIFGraphicControlExtension *control = frame.graphicControlExtension();
    if (!control || control->delay() == 0)
        return kDefaultDelay;
    return std::max(control->delay(), kMinimumDelay);
}
