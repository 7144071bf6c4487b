// Building endlessly looping animations the way the program builds its GIFs: every picture
// becomes a frame with its own 256-colour table, the first frame carries the looping
// extension, and every frame a graphic control extension with the delay.
#pragma once

#include "gif/GifImage.h"

#include <memory>

// Sets the palette method and dither the program's GIFs use.
void prepareAnimation(TGIFImage &gif);

// Adds the picture as a frame at (0, 0) shown for delay hundredths of a second, and returns
// its index. The first frame also gets a looping extension with loop count 0 (for ever).
int addAnimationFrame(TGIFImage &gif, const QImage &picture, int delay);

// A new animation to be played and written: prepared as above, with PlayFrames and
// DrawTransparent set.
std::shared_ptr<TGIFImage> newPlayedAnimation();
// Adds a frame as addAnimationFrame does, without keeping its reduced picture: the pixel
// indices are what is written and played, so the copy would only double the memory.
void addPlayedFrame(TGIFImage &gif, const QImage &picture, int delay);
