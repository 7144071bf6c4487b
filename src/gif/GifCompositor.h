// Composes the frames of a GIF one after the other into the picture a viewer shows: each frame
// is drawn at its place over what the frames before it left, and then disposed of as its graphic
// control extension says: 0 and 1 keep it, 2 restores its area to the background, 3 restores
// what was there before it. Frames with the undefined methods 4 to 7 are not shown, nor is a
// frame with method 3 that follows one of them.
#pragma once

#include "gif/GifImage.h"

#include <QImage>

class GifCompositor {
public:
    // `underlay`: what lies under the image, scaled to the logical screen size; the picture
    // starts as it. Disposal 2 restores `underlay` where transparent pixels are left undrawn
    // (`drawTransparent`), else fills with `background`. `clearsBackground` prepares for
    // restoreBackground even when no frame uses disposal 2.
    GifCompositor(const TGIFImage &image, const QImage &underlay, QRgb background, bool drawTransparent,
                  bool clearsBackground = false);

    // Draws frame `index` over the state the frames before it left and returns the picture
    // shown now. Frames are drawn in the order they are shown.
    const QImage &draw(int index);
    // The picture shown now.
    const QImage &picture() const { return m_shown; }
    // Where the picture shown after frame `index` may differ from the one shown after the frame
    // before it: within the places of the two frames, since disposing of a frame touches only its
    // own place. All of the logical screen for the first frame.
    QRect changedArea(int index) const;
    // Puts the background back over an area of the composed state (for clearing before a pass).
    void restoreBackground(const QRect &area);

    // The disposal method of a frame: that of its last graphic control extension, else 1.
    static int disposalOf(const TGIFSubImage &frame);

private:
    const TGIFImage &m_image;
    bool m_drawTransparent;
    QRgb m_background;

    QImage m_shown;    // the picture shown
    QImage m_composed; // the state the next frame starts from; only when a frame uses disposal 2 or 3
    QImage m_work;
    QImage m_underlay; // only when disposal 2 is used with transparency drawn
    int m_previousDisposal = 1;
};
