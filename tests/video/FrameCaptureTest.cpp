// Capturing the part of the displayed picture under the selection: the white outline border,
// selections too thin to hold a pixel, and selections reaching outside the picture.
#include "video/FrameCapture.h"

#include <gtest/gtest.h>

namespace {

using FrameCapture::Border;

// Every pixel a colour of its own.
QImage displayedPicture()
{
    QImage picture(20, 12, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(10 * x, 20 * y, 100));
    return picture;
}

// What the capture must hold at (x, y): white on the outline border, where it is kept, and
// outside the displayed picture; the displayed pixel under it everywhere else.
QRgb expectedPixel(const QImage &displayed, const QRect &selection, Border border, int x, int y)
{
    const bool onBorder = x == 0 || y == 0 || x == selection.width() - 1 || y == selection.height() - 1;
    const QPoint under = selection.topLeft() + QPoint(x, y);
    if ((border == Border::KeepOutlineWhite && onBorder) || !displayed.rect().contains(under))
        return qRgb(255, 255, 255);
    return displayed.pixel(under);
}

TEST(FrameCapture, TakesTheDisplayedPixelsUnderTheSelection)
{
    const QImage displayed = displayedPicture();
    const struct {
        QRect selection;
        Border border;
    } cases[] = {
        {QRect(3, 2, 9, 7), Border::KeepOutlineWhite},
        {QRect(3, 2, 9, 7), Border::TakeAll},
        {QRect(0, 0, 20, 12), Border::TakeAll},
        {QRect(0, 0, 20, 12), Border::KeepOutlineWhite},
        // Too thin to hold a pixel inside the outline: all white.
        {QRect(5, 5, 2, 6), Border::KeepOutlineWhite},
        {QRect(5, 5, 6, 2), Border::KeepOutlineWhite},
        {QRect(5, 5, 1, 1), Border::KeepOutlineWhite},
        {QRect(2, 3, 12, 1), Border::KeepOutlineWhite},
        {QRect(5, 5, 1, 1), Border::TakeAll},
        // Partly or wholly outside the picture: what lies outside stays white.
        {QRect(15, 8, 10, 7), Border::KeepOutlineWhite},
        {QRect(-4, -3, 8, 6), Border::TakeAll},
        {QRect(-2, 4, 30, 3), Border::TakeAll},
        {QRect(40, 40, 5, 5), Border::TakeAll},
    };
    for (const auto &c : cases) {
        const QImage frame = FrameCapture::capture(displayed, c.selection, c.border);
        ASSERT_EQ(frame.size(), c.selection.size());
        int wrong = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                wrong += frame.pixel(x, y) != expectedPixel(displayed, c.selection, c.border, x, y);
        EXPECT_EQ(wrong, 0) << "selection " << c.selection.x() << "," << c.selection.y() << " " << c.selection.width()
                            << "x" << c.selection.height();
    }
}

} // namespace
