// The smooth pipeline's animations, read back through giflib and shown by ImageMagick: the first
// frame whole with the global colour table, later frames only the rectangle that changed with
// the unchanged pixels transparent and a table of their own, a repeated picture as one
// transparent pixel; what a viewer shows is each picture within its palette's error, and a
// pixel that does not change is never drawn again. A frame of another size is refused.
#include "gif/AnimationEncoder.h"

#include "GifTestSupport.h"
#include "gif/GifException.h"
#include "gif/GifImage.h"
#include "support/TestTools.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QRect placeOf(const GiflibFrame &frame)
{
    return QRect(frame.left, frame.top, frame.width, frame.height);
}

// `picture` with the rectangle painted over by a pattern of more colours than a table holds.
QImage withPatch(QImage picture, const QRect &patch)
{
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        for (int x = patch.left(); x <= patch.right(); ++x)
            picture.setPixel(x, y, qRgb(x * 13 % 256, y * 29 % 256, (x * y) % 256));
    return picture;
}

TEST(AnimationEncoder, WritesWhatChangedAndAViewerShowsEveryPicture)
{
    const QImage first = TestTools::syntheticPhoto(90, 60, 4);
    const QRect patch(30, 20, 40, 30); // 1200 pixels of nearly as many colours
    const QImage second = withPatch(first, patch);
    QImage third = second;
    third.setPixel(5, 50, qRgb(1, 2, 3));
    const QImage pictures[] = {first, second, second, third};

    TGIFImage gif;
    AnimationEncoder encoder(gif, first.size());
    for (const QImage &picture : pictures)
        encoder.add(picture, 9);
    encoder.finish();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anim.gif"));
    gif.saveToFile(path);

    const GiflibImage read = giflibRead(readFile(path));
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.frames.size(), 4u);
    EXPECT_EQ(QSize(read.width, read.height), first.size());
    EXPECT_FALSE(read.globalTable.empty());
    EXPECT_TRUE(read.frames[0].localTable.empty()) << "the first frame uses the global table";
    EXPECT_EQ(placeOf(read.frames[0]), first.rect());
    EXPECT_EQ(read.frames[0].transparentIndex, -1);
    EXPECT_TRUE(patch.contains(placeOf(read.frames[1])));
    EXPECT_GT(placeOf(read.frames[1]).width(), 30);
    EXPECT_EQ(placeOf(read.frames[2]), QRect(0, 0, 1, 1)) << "nothing changed";
    EXPECT_EQ(placeOf(read.frames[3]), QRect(5, 50, 1, 1));
    for (std::size_t i = 1; i < read.frames.size(); ++i) {
        const GiflibFrame &frame = read.frames[i];
        const std::size_t table = frame.localTable.empty() ? read.globalTable.size() : frame.localTable.size();
        EXPECT_LE(table, 256u);
        if (frame.transparentIndex >= 0) {
            EXPECT_LT(std::size_t(frame.transparentIndex), table) << "frame " << i;
        }
        EXPECT_EQ(frame.delay, 9);
    }
    EXPECT_EQ(read.frames[0].loopCount, 0);

    const QList<QImage> shown = composedByImageMagick(path);
    ASSERT_EQ(shown.size(), 4);
    // The patch has about as many colours as pixels: no table can hold them all.
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(TestTools::psnr(shown[i], pictures[i]), i == 0 ? 30.0 : 27.0) << "frame " << i;
    // Outside what changed, every pixel shows exactly what it showed before.
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (!patch.contains(x, y)) {
                ASSERT_EQ(shown[1].pixel(x, y), shown[0].pixel(x, y)) << x << "," << y;
            }
    EXPECT_TRUE(TestTools::samePixels(shown[2], shown[1]));
    EXPECT_EQ(shown[3].pixel(5, 50), qRgb(1, 2, 3)) << "a colour of a one-pixel change is kept exactly";
}

TEST(AnimationEncoder, RefusesAFrameOfAnotherSize)
{
    TGIFImage gif;
    AnimationEncoder encoder(gif, QSize(8, 6));
    encoder.add(TestTools::syntheticPhoto(8, 6), 5);
    EXPECT_THROW(encoder.add(TestTools::syntheticPhoto(6, 8), 5), GIFException);
    encoder.finish();
    EXPECT_EQ(gif.count(), 1);
}

} // namespace
