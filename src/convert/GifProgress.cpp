#include "convert/GifProgress.h"

#include "picture/QuarterTurns.h"

ProgressContent gifStepGauges(const GifStepReport &report)
{
    ProgressContent content;
    content.twoBarLayout = true;
    content.gauge1.maxValue = 3;
    content.gauge2.maxValue = report.frames + 1;
    const int framesDone = report.frame > 0 ? report.frame - 1 : 0;
    switch (report.step) {
    case GifStep::Started:
        break;
    case GifStep::GoingToFrame:
        content.gauge2.progress = framesDone;
        break;
    case GifStep::Turning:
        content.gauge1.progress = 1;
        content.gauge2.progress = framesDone;
        break;
    case GifStep::SavingFrame:
        content.gauge1.progress = 2;
        content.gauge2.progress = framesDone;
        break;
    case GifStep::FrameSaved:
        content.gauge1.progress = 2;
        content.gauge2.progress = report.frame;
        break;
    case GifStep::SavingGif:
        content.gauge2.progress = report.frames + 1;
        break;
    }
    return content;
}

void GifProgress::conversionStarted(const GifStepReport &)
{
}

void GifProgress::stepShown(const GifStepReport &)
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

void GifWindowProgress::conversionStarted(const GifStepReport &report)
{
    m_window.content = m_contentOf(report);
    m_window.show();
}

void GifWindowProgress::stepShown(const GifStepReport &report)
{
    m_window.content = m_contentOf(report);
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
