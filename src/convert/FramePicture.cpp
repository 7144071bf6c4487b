#include "convert/FramePicture.h"

#include <algorithm>

namespace FramePicture {

namespace {

// Dashes of four lengths with gaps of three, a length being the line's thickness, counted from
// the bottom-left corner along the bottom and left edges (and in the same way along the edges
// opposite), so the corner itself is a gap.
bool onDash(int i, int thickness)
{
    return i / thickness % 7 >= 3;
}

} // namespace

QImage dashedOutline(QColor outline, QSize size, int thickness)
{
    const int w = std::max(size.width(), 1);
    const int h = std::max(size.height(), 1);
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(KeyColour);
    const QRgb ink = outline.rgb();
    const int t = std::clamp(thickness, 1, std::min(w, h));
    for (int x = 0; x < w; ++x) {
        if (!onDash(x, t))
            continue;
        for (int d = 0; d < t; ++d) {
            picture.setPixel(x, d, ink);
            picture.setPixel(x, h - 1 - d, ink);
        }
    }
    for (int y = 0; y < h; ++y) {
        if (!onDash(h - 1 - y, t))
            continue;
        for (int d = 0; d < t; ++d) {
            picture.setPixel(d, y, ink);
            picture.setPixel(w - 1 - d, y, ink);
        }
    }
    return picture;
}

} // namespace FramePicture
