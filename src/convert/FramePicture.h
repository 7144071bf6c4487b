// The crop dialog's frame pictures: a dashed outline along the four edges of a picture, on a
// key colour that the frame control leaves out when drawing.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace FramePicture {

constexpr int Side = 100;
// Neither black nor white, so it never takes an outline's place.
constexpr QRgb KeyColour = 0xffff00ff;

// Lines `thickness` pixels wide with dashes and gaps in proportion. The dashes leave the
// bottom-left pixel to the key colour: the frame control takes its transparent colour from
// there.
QImage dashedOutline(QColor outline, QSize size = {Side, Side}, int thickness = 1);

} // namespace FramePicture
