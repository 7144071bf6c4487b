// Builds an endlessly looping animated GIF from true-colour pictures of one size, one picture at
// a time, the way the smooth pipeline writes GIFs. Only the rectangle around the pixels that
// changed since the picture before is written, with the pixels in it that did not change left
// transparent, so a pixel that stays the same keeps the colour it is shown in and the dithering
// of still parts of a picture never crawls from frame to frame. Every frame gets colours chosen
// for its changed pixels (PaletteChooser): the first frame's are the global colour table, the
// others a table of their own. Pixels are mapped with Floyd–Steinberg error diffusion at half
// strength.
//
// A frame depends only on its picture and the one before, so frames are encoded side by side on
// worker threads, a few ahead of the one being added to the GIF; the GIF is the same whatever
// the number of threads.
#pragma once

#include "gif/GifColorMap.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QThreadPool>

#include <deque>
#include <future>
#include <vector>

class TGIFImage;

class AnimationEncoder {
public:
    // Adds the frames to `gif`, whose logical screen becomes `size`.
    AnimationEncoder(TGIFImage &gif, QSize size);
    // Waits for the frames still being encoded; they are not added.
    ~AnimationEncoder();

    // Adds `picture` (of the size given) as the next frame, shown for `delay` hundredths of a
    // second. `changed` is where it may differ from the picture added before; nothing outside it
    // is looked at. A null rectangle: anywhere. The frame is in the GIF after finish().
    void add(const QImage &picture, int delay, const QRect &changed = QRect());

    // Waits until every frame added is in the GIF; rethrows the first failure of encoding one.
    void finish();

    // The part of a pixel's error handed on to its neighbours, in sixteenths: half of it still
    // breaks up bands in smooth areas, and leaves the pictures closer to their colours and the
    // files smaller than all of it.
    static constexpr int kDitherStrength = 8;

private:
    // A frame encoded, ready to be added to the GIF.
    struct Frame {
        QImage indexed;       // null when nothing changed
        QPoint place;         // of the indexed picture on the logical screen
        int transparent = -1; // the index of the pixels left as they were; -1: none
        int delay = 0;
    };
    static Frame encode(const QImage &before, const QImage &picture, const QRect &area, int delay);
    void addToGif(Frame frame);
    // Adds the oldest frames being encoded until no more than `pending` are left.
    void addEncodedUntil(std::size_t pending);

    TGIFImage &m_gif;
    QSize m_size;
    QImage m_before; // the picture added last
    // The first frame's colours and the index of its transparent entry, for frames that change
    // nothing.
    std::vector<TGIFColor> m_global;
    QThreadPool m_workers;
    std::deque<std::future<Frame>> m_encoding;
};
