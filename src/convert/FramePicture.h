// The crop dialog's frame pictures: a dashed outline one pixel wide along the four edges of
// a 100 x 100 picture, on a key colour that the frame control leaves out when drawing.
#pragma once

#include <QColor>
#include <QImage>

namespace FramePicture {

constexpr int Side = 100;
// Neither black nor white, so it never takes an outline's place.
constexpr QRgb KeyColour = 0xffff00ff;

// The dashes leave the bottom-left pixel to the key colour: the frame control takes its
// transparent colour from there.
QImage dashedOutline(QColor outline);

} // namespace FramePicture
