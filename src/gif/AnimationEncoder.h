// Builds an endlessly looping animated GIF from true-colour pictures of one size, one picture at
// a time, the way the smooth pipeline writes GIFs. Only the rectangle around the pixels that
// changed since the picture before is written, with the pixels in it that did not change left
// transparent, and it gets a palette of its own chosen for the changed pixels (PaletteChooser),
// mapped with Floyd–Steinberg error diffusion at reduced strength. A pixel that stays (nearly)
// the same keeps the colour it is shown in, so that the dithering of still parts of a picture
// never crawls from frame to frame.
#pragma once

#include "gif/PaletteChooser.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <vector>

class TGIFImage;

class AnimationEncoder {
public:
    // Adds the frames to `gif`, whose logical screen becomes `size`.
    AnimationEncoder(TGIFImage &gif, QSize size);

    // Adds `picture` (of the size given) as the next frame, shown for `delay` hundredths of a
    // second. `changed` is where it may differ from the picture added before; nothing outside it
    // is looked at. A null rectangle: anywhere.
    void add(const QImage &picture, int delay, const QRect &changed = QRect());

    // A pixel whose channels all stay within this of the colour it was last drawn for is not
    // drawn again. Video frames differ by a level or two where nothing moves; what that leaves
    // on screen is far below the palette's own error.
    static constexpr int kStillTolerance = 2;
    // The part of a pixel's error handed on to its neighbours, in sixteenths: less than all of
    // it leaves smooth areas calmer and the file smaller, and costs little of the colours.
    static constexpr int kDitherStrength = 12;

private:
    // Marks in m_changed the pixels of `area` that differ from what they show now; returns the
    // rectangle around them.
    QRect markChanged(const QImage &picture, const QRect &area);
    QImage indexedFrame(const QImage &picture, const QRect &box, bool withTransparency);
    void appendFrame(const QImage &indexed, QPoint place, int delay, int transparentIndex);

    TGIFImage &m_gif;
    QSize m_size;
    // For every pixel, the colour it was last drawn for (not the palette colour it shows).
    QImage m_drawnFor;
    std::vector<quint8> m_changed; // one per pixel, for the frame being added
    PaletteChooser m_chooser{256};
    bool m_first = true;
};
