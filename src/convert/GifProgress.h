// What a GIF conversion reports while it works, and where it hands over the written GIF. The
// conversion reports steps and positions; the host words them. The defaults show nothing and
// turn frames without a progress display, as a headless run wants.
#pragma once

#include "convert/ProgressWindowModel.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class TGIFImage;

// The steps of a GIF conversion: Started once before the first frame, then for every frame
// GoingToFrame, Turning, SavingFrame and FrameSaved, and SavingGif once after the last.
enum class GifStep { Started, GoingToFrame, Turning, SavingFrame, FrameSaved, SavingGif };

// Where a GIF conversion stands: its step, the frame it is at (1-based; 0 before the first)
// and the number of frames.
struct GifStepReport {
    GifStep step = GifStep::Started;
    int frame = 0;
    int frames = 0;
    bool operator==(const GifStepReport &) const = default;
};

// The two-gauge layout of the progress window at a step, without its texts: the frame's three
// steps on the first gauge, the frames and the saving of the GIF on the second.
ProgressContent gifStepGauges(const GifStepReport &report);

class GifProgress {
public:
    virtual ~GifProgress() = default;

    // The two-gauge display is set up and its show timer switched on (step Started).
    virtual void conversionStarted(const GifStepReport &report);
    // The conversion reached a step; pending events are processed here.
    virtual void stepShown(const GifStepReport &report);
    // One frame turned clockwise by 1..3 quarter turns.
    virtual void turnFrame(QImage &picture, int turns);
    // The display closes; also when the conversion fails.
    virtual void conversionEnded();
    // The GIF at `path` was written; `gif` is what it holds.
    virtual void gifWritten(const QString &path, const std::shared_ptr<const TGIFImage> &gif);
};

// A GIF conversion in the progress window; `contentOf` gives the window's texts and gauges for
// a step. The frame turns share the window without taking it over: a turn keeps the
// conversion's two gauges, title and frame counter on screen and only processes pending events
// line by line, so the window neither changes layout nor closes once per frame.
class GifWindowProgress : public GifProgress {
public:
    using Content = std::function<ProgressContent(const GifStepReport &)>;

    GifWindowProgress(ProgressWindowModel &window, std::function<void()> processEvents, Content contentOf)
        : m_window(window), m_processEvents(std::move(processEvents)), m_contentOf(std::move(contentOf))
    {
    }

    void conversionStarted(const GifStepReport &report) override;
    void stepShown(const GifStepReport &report) override;
    void turnFrame(QImage &picture, int turns) override;
    void conversionEnded() override;

private:
    ProgressWindowModel &m_window;
    std::function<void()> m_processEvents;
    Content m_contentOf;
};
