#include "gif/GifPainter.h"

#include "base/Arithmetic.h"

#include <climits>
#include <cstring>

TGIFPainter::TGIFPainter(std::shared_ptr<const TGIFImage> image, const QImage &underlay, QRgb windowColour, Clock clock)
    : m_image(std::move(image)), m_clock(std::move(clock)), m_options(m_image->drawOptions()),
      m_speed(m_image->animationSpeed()), m_drawTransparent(m_options.testFlag(TGIFDrawOption::DrawTransparent))
{
    const QSize screen(m_image->width(), m_image->height());
    m_target = underlay.size() == screen ? underlay.convertToFormat(QImage::Format_RGB32)
                                         : underlay.scaled(screen).convertToFormat(QImage::Format_RGB32);

    // Composing is needed only when some frame restores the background (2) or what was there
    // before it (3); otherwise frames simply pile up on the display picture.
    bool restoresBackground = m_options.testFlag(TGIFDrawOption::ClearOnLoop);
    bool restoresPrevious = false;
    for (const auto &frame : m_image->images())
        for (const auto &extension : frame->extensions())
            if (auto *control = dynamic_cast<const TGIFGraphicControlExtension *>(extension.get())) {
                restoresBackground |= control->disposal() == 2;
                restoresPrevious |= control->disposal() == 3;
            }
    if (restoresBackground && m_drawTransparent)
        m_underlay = m_target.copy();
    if (restoresBackground || restoresPrevious) {
        m_composed = m_target.copy();
        m_work = m_target.copy();
    }

    const TGIFGlobalColorMap &global = m_image->globalColorMap();
    if (global.count() == 0) {
        m_background = windowColour;
    } else {
        int index = m_image->header().backgroundColorIndex;
        if (index >= global.count()) {
            m_image->warning(m_image.get(), GIFSeverity::Warning, QStringLiteral("Invalid color index"));
            index = 0;
        }
        m_background = global.color(index).rgb();
    }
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
    if (m_activeFrame == 0 && m_options.testFlag(TGIFDrawOption::ClearOnLoop) && !m_composed.isNull())
        restoreBackground(frame.boundsRect());

    int disposal = 1;
    for (const auto &extension : frame.extensions()) {
        if (auto *loop = dynamic_cast<const TGIFAppExtNSLoop *>(extension.get()); loop && !m_loopSeen) {
            // Only the first looping extension counts; later passes start at its frame.
            m_loopSeen = true;
            m_loopCount = loop->loops();
            if (m_loopCount == 0 || m_options.testFlag(TGIFDrawOption::LoopContinuously))
                m_loopCount = -1;
            m_loopStart = m_activeFrame;
        } else if (auto *control = dynamic_cast<const TGIFGraphicControlExtension *>(extension.get())) {
            disposal = control->disposal();
        }
    }
    compose(frame, disposal);
    m_previousDisposal = disposal;
    m_pendingDelay = frameDelay(frame);
    m_started = true;
    m_drewInPass = true;
    m_nextFrame = m_options.testFlag(TGIFDrawOption::PlayFrames) ? m_activeFrame + 1 : m_image->count();
}

void TGIFPainter::compose(const TGIFSubImage &frame, int disposal)
{
    const int index = m_activeFrame;
    if (m_composed.isNull()) {
        m_image->drawFrame(m_target, m_target.rect(), index, m_drawTransparent);
        return;
    }
    switch (disposal) {
    case 0:
    case 1:
    case 2:
        m_image->drawFrame(m_composed, m_composed.rect(), index, m_drawTransparent);
        m_target = m_composed.copy();
        if (disposal == 2)
            restoreBackground(frame.boundsRect());
        break;
    case 3:
        // The composed picture keeps the state before this frame.
        if (m_previousDisposal == 0 || m_previousDisposal == 1) {
            m_image->drawFrame(m_target, m_target.rect(), index, m_drawTransparent);
        } else if (m_previousDisposal == 2 || m_previousDisposal == 3) {
            std::memcpy(m_work.bits(), m_composed.constBits(), size_t(m_composed.sizeInBytes()));
            m_image->drawFrame(m_work, m_work.rect(), index, m_drawTransparent);
            m_target = m_work.copy();
        }
        break;
    default:
        break; // 4 to 7 are undefined methods: the frame is not shown
    }
}

void TGIFPainter::restoreBackground(const QRect &area)
{
    const QRect clipped = area & m_composed.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(m_composed.scanLine(y)) + clipped.left();
        if (!m_underlay.isNull())
            std::memcpy(row, reinterpret_cast<const QRgb *>(m_underlay.constScanLine(y)) + clipped.left(),
                        size_t(clipped.width()) * sizeof(QRgb));
        else
            std::fill(row, row + clipped.width(), m_background);
    }
}

int TGIFPainter::frameDelay(const TGIFSubImage &frame) const
{
    const TGIFGraphicControlExtension *control = frame.graphicControlExtension();
    if (!control || control->delay() == 0)
        return kDefaultDelay;
    return std::max(control->delay(), kMinimumDelay);
}
