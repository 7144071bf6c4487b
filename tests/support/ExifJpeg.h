// JPEG files with an EXIF orientation tag, made in the tests, and a picture whose turns and
// mirrors show in its corners.
#pragma once

#include <QByteArray>
#include <QImage>

namespace ExifJpeg {

constexpr QRgb kTopLeft = 0xffdc1e1e;     // red
constexpr QRgb kTopRight = 0xff1ec828;    // green
constexpr QRgb kBottomLeft = 0xff2832dc;  // blue
constexpr QRgb kBottomRight = 0xfff0e628; // yellow

// An APP1 EXIF block holding one tag, the orientation, in big-endian TIFF order.
inline QByteArray exifBlock(int orientation)
{
    const QByteArray body = QByteArray("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24) +
                            QByteArray(1, '\0') + QByteArray(1, char(orientation)) + QByteArray(6, '\0');
    QByteArray block("\xFF\xE1", 2);
    block.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF));
    return block + body;
}

// A JPEG file with the given APP1 block right after its start marker.
inline QByteArray withApp1(const QByteArray &jpeg, const QByteArray &block)
{
    return jpeg.left(2) + block + jpeg.mid(2);
}

// Four flat quadrants in distinct colours, so that turns and mirrors show in the corners.
inline QImage quadrants(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    const QRgb colours[4] = {kTopLeft, kTopRight, kBottomLeft, kBottomRight};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, colours[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)]);
    return picture;
}

} // namespace ExifJpeg
