#include "convert/FramePicture.h"

namespace FramePicture {

namespace {

// Dashes of four pixels with gaps of three, counted from each edge's start, so every edge
// begins with a gap and the corners stay key colour.
bool onDash(int i)
{
    return i % 7 >= 3;
}

} // namespace

QImage dashedOutline(QColor outline)
{
    QImage picture(Side, Side, QImage::Format_RGB32);
    picture.fill(KeyColour);
    const QRgb ink = outline.rgb();
    for (int i = 0; i < Side; ++i) {
        if (!onDash(i))
            continue;
        picture.setPixel(i, 0, ink);
        picture.setPixel(i, Side - 1, ink);
        picture.setPixel(0, i, ink);
        picture.setPixel(Side - 1, i, ink);
    }
    return picture;
}

} // namespace FramePicture
