// A picture in which every pixel has a colour of its own, so that a turn or a stretch that
// misplaces a pixel shows.
#pragma once

#include <QImage>

inline QImage numberedPicture(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x >> 8) * 16 + (y >> 8)));
    return picture;
}
