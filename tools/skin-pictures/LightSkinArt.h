// The pictures of the shipped light skin: a cream window with cut corners and a notch in its
// lower edge, a terracotta title band, and warm page, tab and button pictures.
#pragma once

#include <QImage>

namespace LightSkinArt {
// The key colour around the window, which lies outside its outline.
inline const QColor kOutside(0x00, 0xff, 0x00);

QImage windowBackground();
QImage tab(bool active);
QImage exitButton();
enum class Glyph { Settings, Help, StayOnTop, Minimise, Close };
QImage titleButton(Glyph glyph);
QImage page();
QImage aboutBackground();
// A picture of the default look in the skin's warm colours: red and blue change places.
QImage warmed(const QImage &picture);
} // namespace LightSkinArt
