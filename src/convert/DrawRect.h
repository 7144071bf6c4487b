// The rectangle of the output picture into which a source picture is stretch-drawn.
#pragma once

#include <QRect>
#include <QSize>

struct DrawRect {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0; // exclusive

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    QRect rect() const { return QRect(left, top, width(), height()); }
    bool operator==(const DrawRect &) const = default;
};

// The output picture's size and where the source lands in it.
struct OutputGeometry {
    QSize target;
    DrawRect drawRect;
    bool operator==(const OutputGeometry &) const = default;
};
