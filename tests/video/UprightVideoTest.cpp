// Phone videos shown upright: the display matrix a file carries (quarter and half turns,
// mirrors) and pixels that are not square, on videos made by ffmpeg whose quarters have four
// colours, read back from the player's picture at its natural size and at another size.
#include "QuadrantVideo.h"
#include "support/TestTools.h"
#include "video/MediaPlayer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

using QuadrantVideo::corners;
using QuadrantVideo::kHeight;
using QuadrantVideo::kWidth;

using Matrix = QuadrantVideo::Matrix;
constexpr int32_t kOne = 1 << 16; // 1 in the 16.16 entries
constexpr int32_t kW = 1 << 30;   // 1 in the 2.30 entry

// The matrices phones write: turned a quarter clockwise, a front camera's mirror image (left
// and right swapped), mirrored and turned, and upside down.
const Matrix kClockwise = QuadrantVideo::quarterTurnClockwise(kHeight);
const Matrix kMirrored{-kOne, 0, 0, 0, kOne, 0, (kWidth * kOne), 0, kW};
const Matrix kMirroredTurned{0, -kOne, 0, -kOne, 0, 0, (kHeight * kOne), (kWidth * kOne), kW};
const Matrix kUpsideDown{kOne, 0, 0, 0, -kOne, 0, 0, (kHeight * kOne), kW};

struct Case {
    const char *name;
    QStringList options;          // ffmpeg's, beside the codec's
    std::optional<Matrix> matrix; // written into the track header
    int rotateTag;                // or ffmpeg's muxer writes the matrix of its rotate tag
    QSize natural;
    const char *corners; // top left, top right, bottom left, bottom right
    bool ffmpegShowsIt;  // ffmpeg's own player turns it too (it mirrors nothing)
};

// Upright the quarters are R G / B W.
const Case kCases[] = {
    {"AsStored", {}, std::nullopt, 0, {kWidth, kHeight}, "RGBW", true},
    {"QuarterTurnClockwise", {}, kClockwise, 0, {kHeight, kWidth}, "BRWG", true},
    // ffmpeg's muxer writes a tag of 90 as a quarter turn counter-clockwise.
    {"RotateTag90", {}, std::nullopt, 90, {kHeight, kWidth}, "GWRB", true},
    {"RotateTag180", {}, std::nullopt, 180, {kWidth, kHeight}, "WBGR", true},
    {"RotateTag270", {}, std::nullopt, 270, {kHeight, kWidth}, "BRWG", true},
    {"Mirrored", {}, kMirrored, 0, {kWidth, kHeight}, "GRWB", false},
    {"MirroredAndTurned", {}, kMirroredTurned, 0, {kHeight, kWidth}, "WGBR", false},
    {"MirroredUpsideDown", {}, kUpsideDown, 0, {kWidth, kHeight}, "BWRG", false},
    // Pixels twice as wide as high: shown twice as wide, before the picture is turned.
    {"WidePixels", {"-vf", "setsar=2"}, std::nullopt, 0, {2 * kWidth, kHeight}, "RGBW", false},
    {"WidePixelsTurned", {"-vf", "setsar=2"}, kClockwise, 0, {kHeight, 2 * kWidth}, "BRWG", false},
};

class UprightVideoTest : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { s_folder = new QTemporaryDir; }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }

    // The case's video: three frames of H.264 in MP4.
    static QString made(const Case &c)
    {
        const QString path = s_folder->filePath(QString::fromLatin1(c.name) + ".mp4");
        const QString coded = c.rotateTag ? path + ".coded.mp4" : path;
        const QString failure = QuadrantVideo::make(
            coded, 3, c.options + QStringList{"-c:v", "libx264", "-crf", "10", "-pix_fmt", "yuv420p"});
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        if (c.matrix) {
            EXPECT_TRUE(QuadrantVideo::setDisplayMatrix(path, *c.matrix));
        }
        if (c.rotateTag) {
            // This FFmpeg's muxer turns the tag into a display matrix when it copies the stream.
            const TestTools::ToolResult tagged =
                TestTools::runTool("ffmpeg", {"-v", "error", "-y", "-i", coded, "-c", "copy", "-metadata:s:v",
                                              QStringLiteral("rotate=%1").arg(c.rotateTag), path});
            EXPECT_EQ(tagged.exitCode, 0) << tagged.err.toStdString();
        }
        return path;
    }

    static inline QTemporaryDir *s_folder = nullptr;
};

TEST_P(UprightVideoTest, PlayerShowsThePictureUprightAtItsNaturalSize)
{
    const Case &c = GetParam();
    const QString path = made(c);
    MediaPlayer player;
    player.open(path);
    EXPECT_EQ(player.naturalSize(), c.natural);
    EXPECT_EQ(player.displayRect(), QRect(QPoint(0, 0), c.natural));
    EXPECT_EQ(player.displayedImage().size(), c.natural);
    EXPECT_EQ(corners(player.displayedImage()), QLatin1String(c.corners));

    // Any display rectangle is the upright picture's.
    player.seek(2);
    const QRect display(0, 0, c.natural.width() * 3 / 2, c.natural.height() / 2);
    player.setDisplayRect(display);
    EXPECT_EQ(player.displayedImage().size(), display.size());
    EXPECT_EQ(corners(player.displayedImage()), QLatin1String(c.corners));

    if (c.ffmpegShowsIt) {
        // ffmpeg's own player reads the turn the same way.
        const TestTools::ToolResult shown = TestTools::runTool(
            "ffmpeg", {"-v", "error", "-i", path, "-frames:v", "1", "-f", "image2pipe", "-c:v", "ppm", "-"});
        const QImage picture = TestTools::readPnm(shown.out);
        EXPECT_EQ(picture.size(), c.natural) << shown.err.toStdString();
        EXPECT_EQ(corners(picture), QLatin1String(c.corners));
    }
}

INSTANTIATE_TEST_SUITE_P(Matrices, UprightVideoTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
