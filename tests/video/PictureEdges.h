// Looking at the edges of a picture made from a video, where a band of white would show.
#pragma once

#include <QImage>

// Whether a picture has an edge row or column that is all white.
inline bool hasWhiteEdge(const QImage &picture)
{
    const auto allWhite = [&](QPoint from, QPoint step, int count) {
        for (int i = 0; i < count; ++i)
            if (picture.pixel(from + i * step) != qRgb(255, 255, 255))
                return false;
        return true;
    };
    const int w = picture.width(), h = picture.height();
    return allWhite({0, 0}, {1, 0}, w) || allWhite({0, h - 1}, {1, 0}, w) || allWhite({0, 0}, {0, 1}, h) ||
           allWhite({w - 1, 0}, {0, 1}, h);
}
