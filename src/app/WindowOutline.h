// The main window's outline, cut from its background picture: every pixel whose colour
// differs from the picture's pixel at (1, 1) belongs to the window.
#pragma once

#include <QImage>
#include <QRegion>

namespace WindowOutline {
// The union of one-pixel-high runs of non-key pixels, row by row, in picture coordinates.
// Empty when every pixel has the key colour (or the picture is too small to have a key):
// the window is then left whole.
QRegion fromBackground(const QImage &background);
} // namespace WindowOutline
