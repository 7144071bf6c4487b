#include "convert/GifProgress.h"

#include "picture/QuarterTurns.h"

void GifProgress::conversionStarted(const ProgressContent &)
{
}

void GifProgress::stepShown(const ProgressContent &)
{
}

void GifProgress::turnFrame(QImage &picture, int turns)
{
    RotateQuarterTurns(picture, turns);
}

void GifProgress::conversionEnded()
{
}

void GifProgress::gifWritten(const QString &, const std::shared_ptr<const TGIFImage> &)
{
}

namespace {

// A turn inside a GIF conversion: events are processed at every line, the window stays as
// the conversion set it.
class FrameTurnProgress : public TurnProgress {
public:
    explicit FrameTurnProgress(const std::function<void()> &processEvents) : m_processEvents(processEvents) {}
    void turnStarted() override {}
    void stepsPlanned(int) override {}
    void stepReached(int) override { m_processEvents(); }
    void turnFinished() override {}

private:
    const std::function<void()> &m_processEvents;
};

} // namespace

void GifWindowProgress::conversionStarted(const ProgressContent &content)
{
    m_window.content = content;
    m_window.show();
}

void GifWindowProgress::stepShown(const ProgressContent &content)
{
    m_window.content = content;
    m_processEvents();
}

void GifWindowProgress::turnFrame(QImage &picture, int turns)
{
    FrameTurnProgress progress(m_processEvents);
    RotateQuarterTurns(picture, turns, &progress);
}

void GifWindowProgress::conversionEnded()
{
    m_window.hide();
}
