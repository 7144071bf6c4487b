// Playing animated GIFs over a clock the test moves by hand: the looping rules, the frame
// delays, disposal methods and frames without pixels.
#include "gif/GifPainter.h"

#include "GifTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Global table: 0 white, 1 red, 2 green, 3 blue.
const std::vector<Rgb> kTable{{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

QByteArray loopExtension(int loops)
{
    return bin("\x21\xFF\x0BNETSCAPE2.0\x03\x01") + QByteArray(1, char(loops & 0xFF)) +
           QByteArray(1, char(loops >> 8)) + QByteArray(1, '\0');
}

struct Frame {
    int colour = 1; // fills the 2x2 screen
    int delay = -1; // -1: no graphic control extension
    int loops = -1; // >= 0: a looping extension before the frame
    int disposal = 0;
    std::vector<int> pixels = {}; // instead of the fill
    int transparentIndex = -1;
};

std::shared_ptr<TGIFImage> animation(const std::vector<Frame> &frames, const QByteArray &tail = {})
{
    GifBuilder gif;
    gif.header().screen(2, 2, kTable);
    for (const Frame &f : frames) {
        if (f.loops >= 0)
            gif.raw(loopExtension(f.loops));
        if (f.delay >= 0)
            gif.graphicControl((f.disposal << 2) | (f.transparentIndex >= 0 ? 1 : 0), f.delay,
                               std::max(f.transparentIndex, 0));
        gif.image(0, 0, 2, 2, {}, literalLzw(2, f.pixels.empty() ? std::vector<int>(4, f.colour) : f.pixels));
    }
    gif.raw(tail);
    auto image = std::make_shared<TGIFImage>();
    image->loadFromBytes(gif.trailer().bytes());
    return image;
}

QImage underlay(QRgb colour)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

int colourIndex(QRgb pixel)
{
    for (size_t i = 0; i < kTable.size(); ++i)
        if (qRgb(kTable[i].r, kTable[i].g, kTable[i].b) == (pixel | 0xFF000000u))
            return int(i);
    return -1;
}

// Drives a painter the way the window's timer does, with the clock moved by the waits.
struct Playback {
    explicit Playback(std::shared_ptr<TGIFImage> image, qint64 lateness = 0)
        : painter(std::move(image), underlay(qRgb(0, 0, 0)), qRgb(0, 0, 0), [this] { return now; }), lateness(lateness)
    {
    }

    // The colour of pixel (0, 0) after each drawn frame, and the wait after it; at most `steps`.
    void play(int steps)
    {
        TGIFPainter::Step step = painter.start();
        shown.push_back(colourIndex(painter.picture().pixel(0, 0)));
        for (int i = 1; i < steps && step.kind == TGIFPainter::Step::Wait; ++i) {
            waits.push_back(step.milliseconds);
            now += step.milliseconds + lateness;
            step = painter.resume();
            shown.push_back(colourIndex(painter.picture().pixel(0, 0)));
        }
        last = step.kind;
    }

    qint64 now = 1000;
    TGIFPainter painter;
    qint64 lateness;
    std::vector<int> shown;
    std::vector<qint64> waits;
    TGIFPainter::Step::Kind last = TGIFPainter::Step::Wait;
};

TEST(GifPainterTest, LoopingRules)
{
    struct Case {
        const char *name;
        std::vector<Frame> frames;
        std::vector<int> shown;
        bool finished;
    };
    const Case cases[] = {
        {"no looping extension plays once and stays", {{1, 5}, {2, 5}, {3, 5}}, {1, 2, 3}, true},
        {"loop count 3 plays three passes", {{1, 5, 3}, {2, 5}}, {1, 2, 1, 2, 1, 2}, true},
        {"loop count 0 plays without end", {{1, 5, 0}, {2, 5}}, {1, 2, 1, 2, 1, 2, 1, 2}, false},
        {"a looping extension on frame 2 makes later passes start there",
         {{1, 5}, {2, 5, 0}, {3, 5}},
         {1, 2, 3, 2, 3, 2, 3, 2},
         false},
        {"only the first looping extension counts", {{1, 5, 2}, {2, 5, 0}}, {1, 2, 1, 2}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Playback playback(animation(c.frames));
        playback.play(8);
        EXPECT_EQ(playback.shown, c.shown);
        EXPECT_EQ(playback.last == TGIFPainter::Step::Finished, c.finished);
        if (c.finished) {
            EXPECT_EQ(playback.painter.activeFrame(), -1);
        }
    }
}

TEST(GifPainterTest, TrailingFrameWithoutPixelsEndsEachPassBeforeIt)
{
    // After the two frames, a graphic control extension and no image.
    Playback playback(animation({{1, 5, 0}, {2, 5}}, bin("\x21\xF9\x04\x00\x05\x00\x00\x00")));
    ASSERT_EQ(playback.painter.picture().size(), QSize(2, 2));
    playback.play(6);
    EXPECT_EQ(playback.shown, (std::vector<int>{1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(playback.waits, (std::vector<qint64>{60, 60, 60, 60, 60}));
}

TEST(GifPainterTest, DelaysInTwelveMillisecondUnitsWithDefaultAndMinimum)
{
    struct Case {
        const char *name;
        std::vector<Frame> frames;
        int speed;
        qint64 lateness;
        std::vector<qint64> waits;
    };
    const Case cases[] = {
        // No extension and delay 0 give 10 units; 1 and 2 give the minimum 3.
        {"defaults and minimum", {{1, -1, 0}, {2, 0}, {3, 1}, {1, 2}, {2, 7}}, 100, 0, {120, 120, 36, 36, 84}},
        // Half of what a late timer overshot is taken off the next wait.
        {"late timer", {{1, 10, 0}, {2, 10}}, 100, 20, {120, 110, 110}},
        {"double speed", {{1, 10, 0}, {2, 3}}, 200, 0, {60, 18, 60}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto image = animation(c.frames);
        image->setAnimationSpeed(c.speed);
        Playback playback(image, c.lateness);
        playback.play(int(c.waits.size()) + 1);
        EXPECT_EQ(playback.waits, c.waits);
    }
}

TEST(GifPainterTest, SpeedZeroHoldsTheFirstFrame)
{
    auto image = animation({{1, 5, 0}, {2, 5}});
    image->setAnimationSpeed(0);
    Playback playback(image);
    playback.play(3);
    EXPECT_EQ(playback.shown, std::vector<int>{1});
    EXPECT_EQ(playback.last, TGIFPainter::Step::WaitForever);
}

TEST(GifPainterTest, DisposalMethods)
{
    // Frame 1 fills the screen red; frame 2 (disposal 3, drawn onto the picture as frame 1
    // left it) is transparent (index 0) but for a blue bottom-right pixel. What lay under the
    // image is black.
    struct Case {
        const char *name;
        int firstDisposal;
        bool drawTransparent;
        std::vector<int> afterSecond; // the four pixels, -1 for black
    };
    const Case cases[] = {
        {"disposal 1 keeps the red", 1, true, {1, 1, 1, 3}},
        {"disposal 2 on a transparent image shows what lay under", 2, true, {-1, -1, -1, 3}},
        {"disposal 2 without transparency drawn fills the background colour", 2, false, {0, 0, 0, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto image = animation({{1, 5, 0, c.firstDisposal}, {0, 5, -1, 3, {0, 0, 0, 3}, 0}});
        if (!c.drawTransparent)
            image->setDrawOptions(image->drawOptions() & ~TGIFDrawOptions(TGIFDrawOption::DrawTransparent));
        Playback playback(image);
        playback.play(2);
        const QImage &picture = playback.painter.picture();
        std::vector<int> pixels;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                pixels.push_back(colourIndex(picture.pixel(x, y)));
        EXPECT_EQ(pixels, c.afterSecond);
    }
}

} // namespace
