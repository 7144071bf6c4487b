// Taking a frame for the animation out of the picture the player shows.
#pragma once

#include <QImage>
#include <QRect>

namespace FrameCapture {

// Where the picture keeps the selection's outline: in the video dialog the outermost row and
// column on each side of the selection carry its dashed outline on screen, so they stay white
// in the captured frame; a capture without a screen takes every pixel.
enum class Border { KeepOutlineWhite, TakeAll };

// A new picture of the selection's size holding the displayed pixels under the selection;
// what lies outside the displayed picture stays white.
QImage capture(const QImage &displayed, const QRect &selection, Border border);

} // namespace FrameCapture
