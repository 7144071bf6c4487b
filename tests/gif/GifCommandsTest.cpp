// The GIF commands of quorvex-cli, called through their functions.
#include "cli/GifCommands.h"
#include "GifTestSupport.h"
#include "gif/GifImage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Holds what one command call gave back: its exit code and all it wrote to each stream, as text.
struct CommandResult {
    int code = 0;
    QString out;
    QString err;
};

// Hands the command two QTextStream objects writing into the result's strings, then flushes both,
// since text still buffered in a stream would otherwise be missing from out or err when the result
// is returned.
CommandResult run(int (*command)(const QStringList &, QTextStream &, QTextStream &), const QStringList &args)
{
    CommandResult result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.code = command(args, out, err);
    out.flush();
    err.flush();
    return result;
}

// Saves a 30 × 20 PNG whose pixels are base XORed with a gradient (red grows 8 per column, green
// 12 per row) and returns its path in dir; at (2, 1) with base qRgb(200, 10, 10) the pixel is red
// 200 ^ 16 = 216, green 10 ^ 12 = 6, blue 10.
QString writePicture(const QTemporaryDir &dir, const QString &name, QRgb base)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            picture.setPixel(x, y, base ^ qRgb(x * 8, y * 12, 0));
    const QString path = dir.filePath(name);
    picture.save(path, "PNG");
    return path;
}

} // namespace

TEST(GifCommands, MakeGifBuildsALoopingAnimation)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("anim.gif");
    const CommandResult made =
        run(runMakeGif, {"--delay", "15", "--classic", out, writePicture(dir, "a.png", qRgb(200, 10, 10)),
                         writePicture(dir, "b.png", qRgb(10, 10, 200))});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    const QByteArray file = readFile(out);
    EXPECT_EQ(file.left(6), "GIF89a");
    // Byte 10 is the logical screen's packed field; 0x77 has the global-table bit clear, so each
    // frame carries its own table, as the 256-entry local tables below confirm.
    EXPECT_EQ(quint8(file[10]), 0x77);
    // A single looping extension, written once for the whole animation.
    EXPECT_EQ(file.count("NETSCAPE2.0"), 1);
    const GiflibImage decoded = giflibRead(file);
    ASSERT_TRUE(decoded.ok);
    ASSERT_EQ(decoded.frames.size(), 2u);
    for (const GiflibFrame &frame : decoded.frames) {
        EXPECT_EQ(frame.delay, 15);
        EXPECT_EQ(frame.localTable.size(), 256u);
        EXPECT_EQ(frame.width, 30);
    }

    const CommandResult info = run(runGifInfo, {out});
    ASSERT_EQ(info.code, 0);
    // Each line must appear somewhere in the info text, so the order of the lines is not checked.
    for (const char *line : {"version: GIF89a", "screen: 30x20", "loop count: 0 (for ever)", "frames: 2",
                             "frame 1: at 0,0 size 30x20, local color table 256 colors, delay 15",
                             "extension: graphic control, delay 15, disposal none"})
        EXPECT_TRUE(info.out.contains(line)) << line << "\n" << info.out.toStdString();
}

// The smooth pipeline writes the first frame whole and then only the rectangle around what
// changed, unchanged pixels in it transparent, and a frame that changes nothing as one
// transparent pixel; a smaller picture is drawn at the top-left corner over the one before.
// Every viewer shows the pictures, each within the error of its palette.
TEST(GifCommands, MakeGifWritesOnlyWhatChanged)
{
    QTemporaryDir dir;
    const QString first = writePicture(dir, "a.png", qRgb(200, 10, 10));
    QImage changed(first);
    // Only pixels with (x + y) % 3 != 0 turn green, so the changed area keeps some original pixels
    // inside it, and those must come out transparent in frame 1.
    for (int y = 5; y < 9; ++y)
        for (int x = 12; x < 20; ++x)
            if ((x + y) % 3 != 0)
                changed.setPixel(x, y, qRgb(0, 255, 0));
    const QString second = dir.filePath("b.png");
    changed.save(second, "PNG");
    QImage small(10, 6, QImage::Format_RGB32);
    small.fill(Qt::blue);
    const QString third = dir.filePath("c.png");
    small.save(third, "PNG");
    const QString out = dir.filePath("anim.gif");
    // The second picture is listed twice to give a frame that changes nothing; the third is
    // smaller than the screen.
    const CommandResult made = run(runMakeGif, {"--delay", "7", out, first, second, second, third});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();

    const GiflibImage decoded = giflibRead(readFile(out));
    ASSERT_TRUE(decoded.ok);
    ASSERT_EQ(decoded.frames.size(), 4u);
    const auto place = [](const GiflibFrame &f) { return QRect(f.left, f.top, f.width, f.height); };
    EXPECT_EQ(place(decoded.frames[0]), QRect(0, 0, 30, 20));
    EXPECT_EQ(decoded.frames[0].transparentIndex, -1);
    // QRect with two corner points is inclusive, so this is 8 × 4 pixels, the bounds of the green
    // pixels: (12, 5) has 17 % 3 = 2 and changes, while (19, 8) with 27 % 3 = 0 does not, but (19,
    // 6) and (12, 8) do.
    EXPECT_EQ(place(decoded.frames[1]), QRect(QPoint(12, 5), QPoint(19, 8)));
    EXPECT_GE(decoded.frames[1].transparentIndex, 0) << "the unchanged pixels among the changed";
    EXPECT_EQ(place(decoded.frames[2]), QRect(0, 0, 1, 1));
    EXPECT_EQ(place(decoded.frames[3]), QRect(0, 0, 10, 6));
    for (const GiflibFrame &frame : decoded.frames)
        EXPECT_EQ(frame.delay, 7);
    EXPECT_EQ(decoded.frames[0].loopCount, 0);

    // The blue 10 × 6 picture lands at the top-left over the second picture, and the rest of the
    // second picture stays visible.
    QImage last(changed);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            last.setPixel(x, y, qRgb(0, 0, 255));
    const QList<QImage> shown = composedByImageMagick(out);
    ASSERT_EQ(shown.size(), 4);
    const QImage expected[] = {QImage(first).convertToFormat(QImage::Format_RGB32), changed, changed, last};
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(TestTools::psnr(shown[i], expected[i]), 30.0) << "frame " << i;
    EXPECT_TRUE(TestTools::samePixels(shown[1], shown[2])) << "a repeated picture shows exactly the same";
}

TEST(GifCommands, GifFramesDrawsEachFrameAloneOnWhite)
{
    QTemporaryDir dir;
    // A 4 × 3 screen with a 4-entry grey table; frame 0 fills it with index 1, and frame 1 is a 2
    // × 1 image at (1, 1) of indices 2 and 3, whose control extension sets the transparent flag
    // (0x01), delay 5 and transparent index 2.
    const QByteArray file = GifBuilder()
                                .header()
                                .screen(4, 3, greyTable(4))
                                .image(0, 0, 4, 3, {}, literalLzw(2, std::vector<int>(12, 1)))
                                .graphicControl(0x01, 5, 2)
                                .image(1, 1, 2, 1, {}, literalLzw(2, {2, 3}))
                                .trailer()
                                .bytes();
    const QString path = dir.filePath("in.gif");
    ASSERT_TRUE(writeFile(path, file));

    const CommandResult frames = run(runGifFrames, {path, dir.filePath("out")});
    ASSERT_EQ(frames.code, 0) << frames.err.toStdString();
    const QImage first(dir.filePath("out/frame-000.png"));
    const QImage second(dir.filePath("out/frame-001.png"));
    ASSERT_EQ(first.size(), QSize(4, 3));
    ASSERT_EQ(second.size(), QSize(4, 3));
    EXPECT_EQ(first.pixel(0, 0), qRgb(85, 85, 85));
    // Frame 1 is drawn alone, so pixels it does not cover show the white background rather than
    // frame 0's grey.
    EXPECT_EQ(second.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(second.pixel(1, 1), qRgb(255, 255, 255)) << "transparent";
    EXPECT_EQ(second.pixel(2, 1), qRgb(255, 255, 255)) << "grey 255";
    // Two images give exactly two files and no third one.
    EXPECT_FALSE(QFile::exists(dir.filePath("out/frame-002.png")));

    const CommandResult info = run(runGifInfo, {path});
    EXPECT_TRUE(info.out.contains("frame 1: at 1,1 size 2x1, no local color table, delay 5, transparent index 2"))
        << info.out.toStdString();
}

TEST(GifCommands, ErrorsAndUsage)
{
    QTemporaryDir dir;
    // Exit code 1 marks input that cannot be read; code 2 marks wrong arguments.
    const CommandResult missing = run(runGifInfo, {dir.filePath("none.gif")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.startsWith(dir.filePath("none.gif") + ": the file cannot be opened ("))
        << missing.err.toStdString();
    EXPECT_EQ(run(runGifInfo, {}).code, 2);
    EXPECT_EQ(run(runGifFrames, {"only-one"}).code, 2);
    // A delay that is not a number, and an output path with no input pictures, are usage errors.
    EXPECT_EQ(run(runMakeGif, {"--delay", "x", "out.gif", "a.png"}).code, 2);
    EXPECT_EQ(run(runMakeGif, {"out.gif"}).code, 2);
    const CommandResult unreadable = run(runMakeGif, {dir.filePath("out.gif"), dir.filePath("none.png")});
    EXPECT_EQ(unreadable.code, 1);
    // A failed build must leave no output file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("out.gif")));
    const QString notGif = dir.filePath("text.gif");
    ASSERT_TRUE(writeFile(notGif, "not a picture at all"));
    const CommandResult bad = run(runGifInfo, {notGif});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.err.trimmed(), notGif + ": Invalid GIF signature");
}
