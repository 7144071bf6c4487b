// The pictures the main window shows when no skin supplies them, drawn in code.
#pragma once

#include <QImage>

namespace BuiltInArt {
QImage windowBackground(const QSize &size);
QImage tab(bool active, const QSize &size);
enum class Glyph { Settings, Help, StayOnTop, Minimise, Close };
QImage titleButton(Glyph glyph);
// A key lit amber shows a mode that is on (stay on top), whichever picture the key has.
QImage lit(const QImage &key);
QImage exitButton(const QSize &size);
// 180 x 74: a small scene, an arrow and what the fitting mode of the given tag makes of it.
QImage fittingMode(int tag);
} // namespace BuiltInArt
