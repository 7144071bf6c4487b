// What a GIF conversion shows while it works, and where it hands over the written GIF. The
// defaults show nothing and turn frames without a progress display, as a headless run wants.
#pragma once

#include "convert/ProgressWindowModel.h"

#include <QImage>
#include <QString>

#include <memory>

class TGIFImage;

class GifProgress {
public:
    virtual ~GifProgress() = default;

    // The two-gauge display is set up and its show timer switched on.
    virtual void conversionStarted(const ProgressContent &content);
    // A step text or gauge changed; pending events are processed here.
    virtual void stepShown(const ProgressContent &content);
    // One frame turned clockwise by 1..3 quarter turns.
    virtual void turnFrame(QImage &picture, int turns);
    // The display closes; also when the conversion fails.
    virtual void conversionEnded();
    // The GIF at `path` was written; `gif` is what it holds.
    virtual void gifWritten(const QString &path, const std::shared_ptr<const TGIFImage> &gif);
};

// A GIF conversion in the progress window. The frame turns share the window without taking
// it over: a turn keeps the conversion's two gauges, title and frame counter on screen (its
// step text reads "Rotate") and only processes pending events line by line, so the window
// neither changes layout nor closes once per frame.
class GifWindowProgress : public GifProgress {
public:
    GifWindowProgress(ProgressWindowModel &window, std::function<void()> processEvents)
        : m_window(window), m_processEvents(std::move(processEvents))
    {
    }

    void conversionStarted(const ProgressContent &content) override;
    void stepShown(const ProgressContent &content) override;
    void turnFrame(QImage &picture, int turns) override;
    void conversionEnded() override;

private:
    ProgressWindowModel &m_window;
    std::function<void()> m_processEvents;
};
