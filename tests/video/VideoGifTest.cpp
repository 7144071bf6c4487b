// The animated GIF assembled from picked frames, read back through giflib and shown by
// ImageMagick: every frame at the target size whatever its own, one delay stored as given, the
// looping extension on the first frame, the frame drawn into its rectangle, and a GIF without
// frames that cannot be saved; in both pipelines.
#include "video/VideoGif.h"

#include "GifTestSupport.h"
#include "gif/GifException.h"
#include "gif/GifImage.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

QList<QImage> savedAndShown(const TGIFImage &gif)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("film.gif"));
    gif.saveToFile(path);
    return composedByImageMagick(path);
}

constexpr Pipeline kPipelines[] = {Pipeline::Classic, Pipeline::Smooth};

TEST(VideoGif, ClassicFramesAreWholeWithTheDelayAndLoopForEver)
{
    const QList<QImage> frames = {filled(30, 20, Qt::red), filled(7, 50, Qt::blue), filled(200, 100, Qt::green),
                                  filled(1, 1, Qt::black)};
    for (const int delay : {1, 20, 9999}) {
        std::vector<int> done;
        const auto gif = assembleVideoGif(frames, QSize(40, 30), QRect(0, 0, 40, 30), delay, Pipeline::Classic,
                                          [&](int count) { done.push_back(count); });
        EXPECT_EQ(done, (std::vector<int>{1, 2, 3, 4}));
        const GiflibImage read = savedAndRead(*gif);
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(QSize(read.width, read.height), QSize(40, 30));
        ASSERT_EQ(read.frames.size(), 4u);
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
        const auto gif = assembleVideoGif({filled(16, 9, Qt::yellow)}, QSize(8, 8), QRect(0, 0, 8, 8), 20, pipeline);
        const GiflibImage read = savedAndRead(*gif);
        ASSERT_TRUE(read.ok);
        ASSERT_EQ(read.frames.size(), 1u);
        EXPECT_EQ(read.frames[0].loopCount, 0);
        EXPECT_EQ(read.frames[0].delay, 20);
    }
}

// The frame is scaled over the draw rectangle; the rest of the target stays white. A plain
// colour stays exactly that colour however it is scaled.
TEST(VideoGif, FramesAreDrawnIntoTheirRectangleOnWhite)
{
    for (const Pipeline pipeline : kPipelines) {
        const auto gif = assembleVideoGif({filled(30, 20, Qt::red), filled(10, 10, Qt::blue)}, QSize(40, 30),
                                          QRect(0, 5, 40, 20), 20, pipeline);
        const QList<QImage> shown = savedAndShown(*gif);
        ASSERT_EQ(shown.size(), 2);
        for (qsizetype i = 0; i < 2; ++i) {
            const QRgb inside = i == 0 ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
            int wrong = 0;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x)
                    wrong += shown[i].pixel(x, y) != (y >= 5 && y < 25 ? inside : qRgb(255, 255, 255));
            EXPECT_EQ(wrong, 0) << "frame " << i << (pipeline == Pipeline::Smooth ? " smooth" : " classic");
        }
    }
}

TEST(VideoGif, WithoutFramesSavingIsRefusedAndAnExistingFileKept)
{
    const auto gif = assembleVideoGif({}, QSize(40, 30), QRect(0, 0, 40, 30), 20, Pipeline::Smooth);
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

} // namespace
