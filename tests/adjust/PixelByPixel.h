// The turn written plainly, one pixel at a time through pixel() and setPixel(): the yardstick
// the tests and the benchmark hold the fast turn against.
#pragma once

#include <QImage>

inline QImage turnedPixelByPixel(const QImage &p, int turns)
{
    const int w = p.width();
    const int h = p.height();
    QImage n(turns == 2 ? w : h, turns == 2 ? h : w, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = w - 1; x >= 0; --x) {
            if (turns == 1)
                n.setPixel(h - 1 - y, x, p.pixel(x, y));
            else if (turns == 2)
                n.setPixel(w - 1 - x, h - 1 - y, p.pixel(x, y));
            else
                n.setPixel(y, w - 1 - x, p.pixel(x, y));
        }
    return n;
}
