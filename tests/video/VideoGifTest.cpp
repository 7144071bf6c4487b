// The animated GIF made of frames picked from a video: each frame made from the decoded video
// at its own resolution, the part chosen filling the target size whatever the picture on
// display; the delay in hundredths nearest the milliseconds typed; whole frames with the
// delay and the loop, read back through giflib and shown by ImageMagick; and a GIF without
// frames that cannot be saved; in both pipelines.
#include "video/VideoGif.h"

#include "GifTestSupport.h"
#include "QuadrantVideo.h"
#include "gif/GifException.h"
#include "gif/GifImage.h"
#include "video/GifFrameMaker.h"
#include "video/MediaPlayer.h"

#include <QDir>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

QImage filled(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

GiflibImage savedAndRead(const TGIFImage &gif)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("film.gif"));
    gif.saveToFile(path);
    return giflibRead(readFile(path));
}

constexpr Pipeline kPipelines[] = {Pipeline::Classic, Pipeline::Smooth};

TEST(VideoGif, TheDelayIsTheNearestHundredthOfTheMilliseconds)
{
    const struct {
        int milliseconds, hundredths;
    } cases[] = {{200, 20}, {10, 1}, {14, 1}, {15, 2}, {25, 2}, {35, 4}, {4, 1}, {1, 1}, {99990, 9999}};
    for (const auto &c : cases)
        EXPECT_EQ(gifDelayOf(c.milliseconds), c.hundredths) << c.milliseconds;
}

TEST(VideoGif, ClassicFramesAreWholeWithTheDelayAndLoopForEver)
{
    const QList<QImage> pictures = {filled(40, 30, Qt::red), filled(40, 30, Qt::blue), filled(40, 30, Qt::green)};
    for (const int delay : {1, 20, 9999}) {
        const GiflibImage read = savedAndRead(*assembleVideoGif(pictures, delay, Pipeline::Classic));
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(QSize(read.width, read.height), QSize(40, 30));
        ASSERT_EQ(read.frames.size(), 3u);
        for (std::size_t i = 0; i < read.frames.size(); ++i) {
            const GiflibFrame &frame = read.frames[i];
            EXPECT_EQ(QRect(frame.left, frame.top, frame.width, frame.height), QRect(0, 0, 40, 30)) << i;
            EXPECT_EQ(frame.delay, delay) << i;
            EXPECT_EQ(frame.transparentIndex, -1) << i;
            EXPECT_EQ(frame.localTable.size(), 256u) << i;
            EXPECT_EQ(frame.loopCount, i == 0 ? 0 : -1) << i;
        }
    }
}

TEST(VideoGif, OneFrameMakesAOneImageLoopingGif)
{
    for (const Pipeline pipeline : kPipelines) {
        const GiflibImage read = savedAndRead(*assembleVideoGif({filled(8, 8, Qt::yellow)}, 20, pipeline));
        ASSERT_TRUE(read.ok);
        ASSERT_EQ(read.frames.size(), 1u);
        EXPECT_EQ(read.frames[0].loopCount, 0);
        EXPECT_EQ(read.frames[0].delay, 20);
    }
}

TEST(VideoGif, WithoutFramesSavingIsRefusedAndAnExistingFileKept)
{
    const auto gif = assembleVideoGif({}, 20, Pipeline::Smooth);
    EXPECT_EQ(gif->count(), 0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("film.gif"));
    ASSERT_TRUE(writeFile(path, "the GIF saved before"));
    try {
        gif->saveToFile(path);
        FAIL() << "a GIF without frames was saved";
    } catch (const GIFException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unsupported GIF version"));
    }
    EXPECT_EQ(readFile(path), QByteArray("the GIF saved before"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("film.gif")});
}

// The 160 x 96 quadrants scaled to 80 x 48 and cut to their middle 40 x 48: red and blue on
// the left, green and white on the right, up to every edge. The picture on display, however
// small, changes nothing: the frame is made from the decoded video.
TEST(VideoGif, AFrameIsThePartChosenOfTheDecodedVideoFillingTheTarget)
{
    QTemporaryDir folder;
    const QString video = folder.filePath(QStringLiteral("quadrants.avi"));
    ASSERT_EQ(QuadrantVideo::make(video, 1, {"-c:v", "mpeg4", "-q:v", "1"}), QString());
    for (const Pipeline pipeline : kPipelines) {
        SCOPED_TRACE(pipeline == Pipeline::Smooth ? "smooth" : "classic");
        MediaPlayer player;
        player.open(video);
        GifFrameMaker maker(QSize(40, 48), pipeline);
        const QRect drawRect(-20, 0, 80, 48);
        const QImage atNaturalSize = maker.make(player, drawRect);
        ASSERT_EQ(atNaturalSize.size(), QSize(40, 48));
        EXPECT_EQ(QuadrantVideo::corners(atNaturalSize), QStringLiteral("RGBW"));
        const struct {
            QPoint at;
            QRgb colour;
        } edges[] = {{{0, 0}, qRgb(255, 0, 0)},
                     {{39, 0}, qRgb(0, 255, 0)},
                     {{0, 47}, qRgb(0, 0, 255)},
                     {{39, 47}, qRgb(255, 255, 255)}};
        for (const auto &edge : edges) {
            const QRgb shown = atNaturalSize.pixel(edge.at);
            EXPECT_LT(
                std::max({std::abs(qRed(shown) - qRed(edge.colour)), std::abs(qGreen(shown) - qGreen(edge.colour)),
                          std::abs(qBlue(shown) - qBlue(edge.colour))}),
                40)
                << edge.at.x() << "," << edge.at.y();
        }

        player.setDisplayRect(QRect(0, 0, 16, 10));
        EXPECT_EQ(maker.make(player, drawRect), atNaturalSize);
    }
}

} // namespace
