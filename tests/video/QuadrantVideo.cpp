/*
 * Makes videos whose every frame is split into red, green, blue and white quarters, and tells
 * which way a decoded picture is turned: setDisplayMatrix writes a rotation into an MP4's track
 * header, and corners names the colour in the middle of each quarter.
 */
#include "QuadrantVideo.h"

#include "support/TestTools.h"

#include <QtEndian>

#include <utility>

namespace {

constexpr std::pair<char, QRgb> kColours[] = {
    {'R', qRgb(255, 0, 0)}, {'G', qRgb(0, 255, 0)}, {'B', qRgb(0, 0, 255)}, {'W', qRgb(255, 255, 255)}};

QImage quadrants()
{
    QImage image(QuadrantVideo::kWidth, QuadrantVideo::kHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, kColours[2 * (2 * y >= image.height()) + (2 * x >= image.width())].second);
    return image;
}

} // namespace

namespace QuadrantVideo {

QString make(const QString &path, int frames, const QStringList &options)
{
    const QByteArray frame = TestTools::toPpm(quadrants());
    const QStringList args =
        QStringList{"-v", "error", "-y", "-f", "image2pipe", "-c:v", "ppm", "-framerate", "25", "-i", "-"} + options +
        QStringList{path};
    const TestTools::ToolResult result = TestTools::runTool("ffmpeg", args, frame.repeated(frames));
    return result.exitCode == 0 ? QString() : QString::fromUtf8("ffmpeg failed: " + result.err);
}

Matrix quarterTurnClockwise(int storedHeight)
{
    constexpr int32_t one = 1 << 16;
    // 16.16 fixed point with w in 2.30, as a track header holds it; maps a stored point (x, y) to
    // (storedHeight − y, x).
    return {0, one, 0, -one, 0, 0, storedHeight * one, 0, 1 << 30};
}

bool setDisplayMatrix(const QString &path, const Matrix &matrix)
{
    QByteArray file = TestTools::readFile(path);
    const qsizetype box = file.indexOf("tkhd");
    if (box < 0 || box + 5 > file.size())
        return false;
    // After the box's version and flags: times, track number and duration, 20 bytes in
    // version 0 and 32 in version 1, then 16 bytes of reserved, layer, group and volume.
    const qsizetype at = box + 4 + 4 + (file[box + 4] == 1 ? 32 : 20) + 16;
    // For a version-0 header whose type sits at byte 100, the matrix starts at 100 + 8 + 20 + 16 =
    // 144 and takes 36 bytes.
    if (at + 36 > file.size())
        return false;
    for (std::size_t i = 0; i < matrix.size(); ++i)
        qToBigEndian<qint32>(matrix[i], file.data() + at + 4 * i);
    return TestTools::writeFile(path, file);
}

QString corners(const QImage &picture)
{
    QString found;
    for (const QPoint quarter : {QPoint(1, 1), QPoint(3, 1), QPoint(1, 3), QPoint(3, 3)}) {
        // A quarter and three quarters of each side are the quarters' middles, taken top left, top
        // right, bottom left, bottom right: an unturned picture gives "RGBW".
        const QRgb shown = picture.pixel(quarter.x() * picture.width() / 4, quarter.y() * picture.height() / 4);
        char name = '?';
        for (const auto &[letter, colour] : kColours)
            if (std::abs(qRed(shown) - qRed(colour)) + std::abs(qGreen(shown) - qGreen(colour)) +
                    std::abs(qBlue(shown) - qBlue(colour)) <
                90)
                name = letter;
        found += QLatin1Char(name);
    }
    return found;
}

} // namespace QuadrantVideo
