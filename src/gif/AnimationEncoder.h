// Builds an endlessly looping animated GIF from true-colour pictures of one size, one picture at
// a time, the way the smooth pipeline writes GIFs. Only the rectangle around the pixels that
// changed since the picture before is written, with the pixels in it that did not change left
// transparent, so a pixel that stays the same keeps the colour it is shown in and the dithering
// of still parts of a picture never crawls from frame to frame. Every frame gets colours chosen
// for its changed pixels (PaletteChooser): the first frame's are the global colour table, the
// others a table of their own. Pixels are mapped with Floyd–Steinberg error diffusion at half
// strength.
#pragma once

#include "gif/NearestColour.h"
#include "gif/PaletteChooser.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>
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

    // The part of a pixel's error handed on to its neighbours, in sixteenths: half of it still
    // breaks up bands in smooth areas, and leaves the pictures closer to their colours and the
    // files smaller than all of it.
    static constexpr int kDitherStrength = 8;

private:
    // Colours chosen for a frame: at most 255, then one for the transparent pixels.
    struct Palette {
        Palette(std::vector<TGIFColor> chosen, bool global);
        std::vector<TGIFColor> colours;
        CachedNearestColour lookup;
        int transparent; // the last entry
        bool global;     // the global colour table
    };
    // Colours for the pixels now in m_chooser, which forgets them.
    std::unique_ptr<Palette> choosePalette(bool global);

    // Marks in m_changed the pixels of `area` that differ from what they show now; returns the
    // rectangle around them.
    QRect markChanged(const QImage &picture, const QRect &area);
    bool allChangedIn(const QRect &box) const;
    QImage indexedFrame(const QImage &picture, const QRect &box, Palette &palette);
    void appendFrame(const QImage &indexed, QPoint place, int delay, const Palette &palette, bool transparency);

    TGIFImage &m_gif;
    QSize m_size;
    // For every pixel, the colour it was last drawn for (not the palette colour it shows).
    QImage m_drawnFor;
    std::vector<quint8> m_changed; // one per pixel, for the frame being added
    PaletteChooser m_chooser;
    std::unique_ptr<Palette> m_global; // the first frame's
};
