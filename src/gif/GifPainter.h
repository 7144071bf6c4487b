// Plays an animated GIF: composes its frames one after the other on a display picture of the
// logical screen size, each held for its delay, repeated as its looping extension says. It
// reads time from a clock it is given and never waits itself: it tells its driver how long to
// wait before the next frame, so the driver decides how to wait and a stop is immediate.
#pragma once

#include "gif/GifCompositor.h"
#include "gif/GifImage.h"

#include <QImage>

#include <functional>
#include <memory>
#include <optional>

class TGIFPainter {
public:
    // Milliseconds from any fixed start, never going back.
    using Clock = std::function<qint64()>;

    static constexpr int kMillisecondsPerUnit = 12;
    static constexpr int kDefaultDelay = 10; // a frame without graphic control extension, or delay 0
    static constexpr int kMinimumDelay = 3;
    static constexpr qint64 kFallbackWait = 1000 * kMillisecondsPerUnit; // when the arithmetic fails

    // What the driver does next.
    struct Step {
        enum Kind { Wait, WaitForever, Finished } kind = Finished;
        qint64 milliseconds = 0; // for Wait; 0 means at the next turn of the event loop
    };

    // `underlay` is what lies under the image where it is shown, at the logical screen size;
    // `windowColour` stands in for the background of an image without global colour table.
    // The image's draw options and speed are read once, here.
    TGIFPainter(std::shared_ptr<const TGIFImage> image, const QImage &underlay, QRgb windowColour, Clock clock);

    // Runs up to the first frame and draws it (a first frame shown at once) unless the image
    // asks for a wait before it; then says what comes next.
    Step start();
    // The wait asked for has passed: draws the frame that waited and says what comes next.
    Step resume();

    // The display picture as it stands.
    const QImage &picture() const { return m_compositor.picture(); }
    // The frame being shown, -1 when not playing.
    int activeFrame() const { return m_activeFrame; }
    bool started() const { return m_started; }

private:
    // Moves to the next frame to draw, ending passes and the run as the looping rules say;
    // false when the run is over.
    bool nextFrame();
    void beginPass();
    Step waitBeforeFrame();
    void drawActiveFrame();
    int frameDelay(const TGIFSubImage &frame) const;

    std::shared_ptr<const TGIFImage> m_image;
    Clock m_clock;
    TGIFDrawOptions m_options;
    int m_speed = 100;
    GifCompositor m_compositor; // composes the display picture

    int m_activeFrame = -1;
    int m_nextFrame = 0;
    bool m_passOpen = false;
    bool m_drewInPass = false;
    bool m_started = false;
    bool m_finished = false;
    int m_loopCount = 1;
    int m_loopStart = 0;
    bool m_loopSeen = false;
    int m_pendingDelay = 0;
    qint64 m_lastTime = 0;
    qint64 m_lastWait = 0;
};
