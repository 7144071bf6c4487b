// Brightness of the crop step: colours darkened or brightened by a whole percentage, and a
// picture changed by a track-bar position (10 unchanged, 20 black, 0 white).
#pragma once

#include <QImage>
#include <QRgb>

// Each channel v becomes v - MulDiv(v, k, 100); k is 0..100, and 100 gives black.
QRgb DarkenColor(QRgb colour, int k);

// Each channel v becomes v + MulDiv(255 - v, k, 100); k is 0..100, and 100 gives white.
QRgb BrightenColor(QRgb colour, int k);

// Position 0..20: above 10 every pixel is darkened by (position - 10) x 10 percent, below 10
// brightened by (10 - position) x 10 percent; 10 leaves the picture as it is. The picture ends
// in Format_RGB32.
void ApplyBrightness(QImage &picture, int position);

// `into` := `from` changed as above (position 10 copies it). Writes into the memory `into` already
// has when it is a picture of its own of the same size, so that moving a track bar over a large
// photograph does not take fresh memory at every step.
void ApplyBrightness(const QImage &from, QImage &into, int position);
