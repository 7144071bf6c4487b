// The video dialog's own pictures: the transport buttons, the zoom buttons, the range bar,
// the scale and its pointers, drawn by the program (a skin may replace them).
#pragma once

#include <QImage>

namespace TransportArt {

enum class Button { First, Previous, Play, Pause, Stop, Next, Last, Enlarge, Shrink };

// A 25 × 25 button picture.
QImage button(Button button);
// The range bar laid over the whole-film bar.
QImage rangeBar();
// The scale: a tick every ten pixels over the given width.
QImage scale(int width, int height);
// The scale's pointer (9 × 25) and the whole-film bar's marker (8 × 13).
QImage scalePointer();
QImage filmMarker();

} // namespace TransportArt
