// Brightness positions of the crop dialog (Part 4.4): 10 leaves a picture unchanged, above 10
// darkens by (p - 10) x 10 percent, below 10 brightens by (10 - p) x 10 percent.
#pragma once

#include <QImage>
#include <QRgb>

namespace Brightness {
QRgb darkenColor(QRgb colour, int percent);
QRgb brightenColor(QRgb colour, int percent);
// Every pixel of the picture, in place; position 20 gives black, 0 white.
void apply(QImage &picture, int position);
} // namespace Brightness
