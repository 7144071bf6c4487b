/*
 * Makes and reads test videos whose frames carry their own number: frameShowing paints the
 * number's low eight bits as a 4×2 grid of dark and light grey blocks, make pipes such frames to
 * ffmpeg as PPM images, and read samples each block's centre.
 */
#include "NumberedVideo.h"

#include "support/TestTools.h"

#include <QPainter>

namespace {

// Eight bits, lowest first, as 4 × 2 blocks over the whole picture.
constexpr int kColumns = 4, kRows = 2, kBits = kColumns * kRows;
constexpr int kDark = 16, kLight = 235;

QImage frameShowing(int number)
{
    QImage image(160, 120, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = image.width() / kColumns, h = image.height() / kRows;
    for (int bit = 0; bit < kBits; ++bit) {
        // Frame 5, bits 0 and 2, lights the first and third blocks of the top row.
        const int level = (number >> bit) & 1 ? kLight : kDark;
        painter.fillRect((bit % kColumns) * w, (bit / kColumns) * h, w, h, QColor(level, level, level));
    }
    return image;
}

} // namespace

namespace NumberedVideo {

QString make(const QString &path, int frames, const QStringList &codecOptions)
{
    QByteArray input;
    for (int n = 0; n < frames; ++n)
        input += TestTools::toPpm(frameShowing(n));
    const QStringList args =
        QStringList{"-v", "error", "-y", "-f", "image2pipe", "-c:v", "ppm", "-framerate", "25", "-i", "-"} +
        codecOptions + QStringList{path};
    const TestTools::ToolResult result = TestTools::runTool("ffmpeg", args, input);
    return result.exitCode == 0 ? QString() : QString::fromUtf8("ffmpeg failed: " + result.err);
}

int read(const QImage &picture)
{
    if (picture.isNull())
        return -1;
    int number = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        // Block centres keep coding and scaling at the edges out of the reading: bit 5 of a
        // 160×120 picture is read at (60, 90).
        const int x = (2 * (bit % kColumns) + 1) * picture.width() / (2 * kColumns);
        const int y = (2 * (bit / kColumns) + 1) * picture.height() / (2 * kRows);
        const int level = qGreen(picture.pixel(x, y));
        // A level well between dark and light comes from no numbered frame.
        if (level > kDark + 40 && level < kLight - 40)
            return -1;
        if (level >= kLight - 40)
            number |= 1 << bit;
    }
    return number;
}

} // namespace NumberedVideo
