// Plays an animated GIF on the user-interface thread: a single-shot timer stands in for the
// painter's waits and every frame is composed in its handler, so no other thread touches a
// picture. Destroying the playback stops it at once, also in the middle of a wait.
#pragma once

#include "gif/GifPainter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class GifPlayback : public QObject {
    Q_OBJECT
public:
    // Draws the first frame before returning and hands every composed picture to `show`.
    GifPlayback(std::shared_ptr<const TGIFImage> gif, const QImage &underlay, QRgb windowColour,
                std::function<void(const QImage &)> show);

private:
    void follow(TGIFPainter::Step step);
    void timeout();

    QElapsedTimer m_clock;
    QTimer m_timer;
    TGIFPainter m_painter;
    std::function<void(const QImage &)> m_show;
};
