// The media player on videos made by ffmpeg: exact seeks at key and in-between frames,
// playback in order with the rewind at the end, the ends of the film, the display rectangle,
// and the errors of a missing, damaged or absent file.
#include "video/MediaPlayer.h"
#include "NumberedVideo.h"
#include "base/Error.h"
#include "support/TestTools.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kFrames = 40; // key frames every 12: 0, 12, 24, 36

// One coding of the numbered test video: name becomes the suffix of the parameterised test's name,
// fileName the file made in the shared folder, options the ffmpeg output options handed to
// NumberedVideo::make.
struct VideoFormat {
    const char *name;
    const char *fileName;
    QStringList options;
};

// Every entry passes -g 12, so each file has key frames at 0, 12, 24 and 36; the seek and playback
// tests count on that spacing to land on, just before and just after key frames.
const VideoFormat kFormats[] = {
    {"Mpeg4Avi", "mpeg4.avi", {"-c:v", "mpeg4", "-q:v", "2", "-g", "12"}},
    {"H264Avi", "h264.avi", {"-c:v", "libx264", "-crf", "12", "-g", "12", "-pix_fmt", "yuv420p"}},
    {"H264Mp4", "h264.mp4", {"-c:v", "libx264", "-crf", "12", "-g", "12", "-bf", "3", "-pix_fmt", "yuv420p"}},
    // Phones' containers and B-frames in AVI, whose packets carry no presentation times.
    {"Mpeg4BFramesAvi", "mpeg4-bframes.avi", {"-c:v", "mpeg4", "-q:v", "2", "-g", "12", "-bf", "2"}},
    {"H264Mkv", "h264.mkv", {"-c:v", "libx264", "-crf", "12", "-g", "12", "-pix_fmt", "yuv420p"}},
    {"Vp9Webm",
     "vp9.webm",
     {"-c:v", "libvpx-vp9", "-crf", "10", "-b:v", "0", "-g", "12", "-deadline", "realtime", "-cpu-used", "8"}},
};

class MediaPlayerTest : public ::testing::Test {
protected:
    // Makes every video once for the whole suite. ffmpeg's errors are gathered in s_made instead
    // of asserted here, and SetUp then fails each test with that text. one.avi reuses the first
    // format's options with a single frame.
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        for (const VideoFormat &format : kFormats)
            s_made += NumberedVideo::make(path(format.fileName), kFrames, format.options);
        s_made += NumberedVideo::make(path("one.avi"), 1, kFormats[0].options);
    }
    // Deleting the QTemporaryDir removes the folder with every video in it, so path() must not be
    // used after this.
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }
    // An empty s_made means every video was made; otherwise each test stops at once instead of
    // failing later on a missing file.
    void SetUp() override { ASSERT_TRUE(s_made.isEmpty()) << s_made.toStdString(); }

    static QString path(const QString &name) { return s_folder->filePath(name); }
    // Gives -1 for a picture that shows no number, a null one included.
    static int shownNumber(const MediaPlayer &player) { return NumberedVideo::read(player.displayedImage()); }

    static inline QTemporaryDir *s_folder = nullptr;
    static inline QString s_made;
};

class MediaPlayerFormatTest : public MediaPlayerTest, public ::testing::WithParamInterface<VideoFormat> {};

TEST_P(MediaPlayerFormatTest, SeeksShowExactlyTheFrameAskedFor)
{
    MediaPlayer player;
    player.open(path(GetParam().fileName));
    // length() is the number of the last frame, so 40 frames give 39.
    EXPECT_EQ(player.length(), kFrames - 1);
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(shownNumber(player), 0);
    // Key frames, frames just before and after them, jumps back and forth, and short steps
    // forwards inside one group of pictures.
    for (const int frame : {13, 11, 12, 35, 5, 39, 24, 23, 1, 0, 37, 38, 30, 17, 18, 19, 36, 2}) {
        player.seek(frame);
        EXPECT_EQ(player.position(), frame);
        EXPECT_EQ(shownNumber(player), frame) << "after a seek to " << frame;
    }
}

// Starting at 9 and advancing one frame at a time crosses the key frames at 12, 24 and 36, so
// order must hold across three groups of pictures.
TEST_P(MediaPlayerFormatTest, PlaysEveryFrameInOrderAndRewindsAtTheEnd)
{
    MediaPlayer player;
    player.open(path(GetParam().fileName));
    player.seek(9);
    player.play();
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::Playing);
    for (int expected = 10; expected < kFrames; ++expected) {
        ASSERT_TRUE(player.advance());
        EXPECT_EQ(player.position(), expected);
        EXPECT_EQ(shownNumber(player), expected);
    }
    // Past frame 39, advance() gives false, stops the player and leaves the last frame on display.
    EXPECT_FALSE(player.advance());
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::Stopped);
    EXPECT_EQ(player.position(), kFrames - 1);
    EXPECT_EQ(shownNumber(player), kFrames - 1);

    // Playing again once stopped at the end starts over from frame 0.
    player.play();
    EXPECT_EQ(player.mode(), MediaPlayer::Mode::Playing);
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(shownNumber(player), 0);
    ASSERT_TRUE(player.advance());
    EXPECT_EQ(shownNumber(player), 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, MediaPlayerFormatTest, ::testing::ValuesIn(kFormats),
                         [](const auto &info) { return std::string(info.param.name); });

// Each case seeks to from, then to to; a target outside 0 to length leaves position and picture
// where the first seek put them, so 39 to 40 stays on 39, while 39 to 38 is taken.
TEST_F(MediaPlayerTest, SeeksOutsideTheFilmChangeNothing)
{
    MediaPlayer player;
    player.open(path("mpeg4.avi"));
    struct Case {
        int from, to, expected;
    };
    for (const Case &step : {Case{0, -1, 0}, Case{0, 1, 1}, Case{39, 40, 39}, Case{39, 38, 38}, Case{5, 100000, 5},
                             Case{5, -100000, 5}, Case{0, 39, 39}}) {
        player.seek(step.from);
        player.seek(step.to);
        EXPECT_EQ(player.position(), step.expected) << step.from << " to " << step.to;
        EXPECT_EQ(shownNumber(player), step.expected) << step.from << " to " << step.to;
    }
}

TEST_F(MediaPlayerTest, PlayPauseResumeStopAndSeekSetTheMode)
{
    using Mode = MediaPlayer::Mode;
    MediaPlayer player;
    EXPECT_EQ(player.mode(), Mode::NotReady);
    player.open(path("mpeg4.avi"));
    EXPECT_EQ(player.mode(), Mode::Stopped);
    player.pauseOrResume(); // nothing to pause
    EXPECT_EQ(player.mode(), Mode::Stopped);
    player.play();
    ASSERT_TRUE(player.advance());
    player.pauseOrResume();
    EXPECT_EQ(player.mode(), Mode::Paused);
    // A paused player does not move: advance() gives false and the position stays at 1.
    EXPECT_FALSE(player.advance());
    EXPECT_EQ(player.position(), 1);
    player.pauseOrResume();
    EXPECT_EQ(player.mode(), Mode::Playing);
    ASSERT_TRUE(player.advance());
    EXPECT_EQ(shownNumber(player), 2);
    player.stop();
    EXPECT_EQ(player.mode(), Mode::Stopped);
    EXPECT_EQ(shownNumber(player), 2);
    player.play();
    // A seek while playing leaves the player Stopped on the frame sought.
    player.seek(20);
    EXPECT_EQ(player.mode(), Mode::Stopped);
    player.play(); // plays on from the frame sought
    ASSERT_TRUE(player.advance());
    EXPECT_EQ(shownNumber(player), 21);
    // The videos are made at 25 frames per second, one frame every 40 ms, so the interval must lie
    // near 40.
    EXPECT_GT(player.frameInterval(), 35);
    EXPECT_LT(player.frameInterval(), 45);
    player.close();
    EXPECT_EQ(player.mode(), Mode::NotReady);
    EXPECT_EQ(player.position(), 0);
}

// With a single frame the film runs from 0 to 0, so seeks to 1 and -1 both fall outside and change
// nothing.
TEST_F(MediaPlayerTest, OneFrameVideoHasLengthZeroAndPlaysItsFrame)
{
    MediaPlayer player;
    player.open(path("one.avi"));
    EXPECT_EQ(player.length(), 0);
    EXPECT_EQ(shownNumber(player), 0);
    player.seek(1);
    player.seek(-1);
    EXPECT_EQ(player.position(), 0);
    // Two rounds show that play() after stopping at the only frame behaves the same again:
    // advance() has no next frame to give.
    for (int round = 0; round < 2; ++round) {
        player.play();
        EXPECT_FALSE(player.advance());
        EXPECT_EQ(player.mode(), MediaPlayer::Mode::Stopped);
        EXPECT_EQ(player.position(), 0);
        EXPECT_EQ(shownNumber(player), 0);
    }
}

TEST_F(MediaPlayerTest, DisplayRectangleScalesThePicture)
{
    MediaPlayer player;
    player.open(path("h264.avi"));
    // A newly opened file shows at its natural size, the 160×120 of NumberedVideo's frames.
    EXPECT_EQ(player.displayRect(), QRect(0, 0, 160, 120));
    EXPECT_EQ(player.displayedImage().size(), QSize(160, 120));
    player.seek(7);
    // 542×406 is no exact multiple of 160×120, yet the picture takes the rectangle's size exactly
    // and still reads as the same frame.
    player.setDisplayRect(QRect(0, 0, 542, 406));
    EXPECT_EQ(player.displayRect(), QRect(0, 0, 542, 406));
    EXPECT_EQ(player.displayedImage().size(), QSize(542, 406));
    EXPECT_EQ(shownNumber(player), 7);
    player.seek(29);
    EXPECT_EQ(player.displayedImage().size(), QSize(542, 406));
    EXPECT_EQ(shownNumber(player), 29);
    // Only the rectangle's size shapes the picture; its offset does not.
    player.setDisplayRect(QRect(3, 4, 81, 61));
    EXPECT_EQ(player.displayedImage().size(), QSize(81, 61));
    EXPECT_EQ(shownNumber(player), 29);
    // Opening another file starts from its natural size again.
    player.open(path("mpeg4.avi"));
    EXPECT_EQ(player.displayRect(), QRect(0, 0, 160, 120));
    EXPECT_EQ(shownNumber(player), 0);
}

// Once closed, each of these five calls must throw AppError with that message; ADD_FAILURE marks
// one that returned normally.
TEST_F(MediaPlayerTest, OperationsWithoutAFileRaiseNoDeviceOpen)
{
    MediaPlayer player;
    player.open(path("mpeg4.avi"));
    player.close();
    const std::pair<const char *, std::function<void()>> operations[] = {
        {"play", [&] { player.play(); }},  {"pause", [&] { player.pauseOrResume(); }}, {"stop", [&] { player.stop(); }},
        {"seek", [&] { player.seek(0); }}, {"length", [&] { (void)player.length(); }},
    };
    for (const auto &[name, operation] : operations) {
        try {
            operation();
            ADD_FAILURE() << name << " raised nothing";
        } catch (const AppError &error) {
            EXPECT_EQ(error.message(), "No MCI device open") << name;
        }
    }
    // These do nothing without a file.
    player.close();
    // Without a file the rectangle is dropped, leaving displayRect() empty.
    player.setDisplayRect(QRect(0, 0, 10, 10));
    EXPECT_EQ(player.displayRect(), QRect());
    EXPECT_TRUE(player.displayedImage().isNull());
    EXPECT_FALSE(player.advance());
}

// Files that cannot be played raise an error naming the file, and leave the player closed.
TEST_F(MediaPlayerTest, FileThatCannotBeOpenedRaisesAnErrorNamingIt)
{
    const QByteArray video = TestTools::readFile(path("mpeg4.avi"));
    ASSERT_FALSE(video.isEmpty());
    // A fixed arithmetic rule, so the noise is the same on every run.
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    const std::pair<QString, QByteArray> files[] = {
        {"empty.avi", {}},
        {"noise.avi", noise},
        {"header only.avi", video.left(300)},
        {"text.avi", "RIFF is not enough\n"},
    };
    for (const auto &[name, content] : files)
        ASSERT_TRUE(TestTools::writeFile(path(name), content));

    // missing.avi is never written, so it tests a file that does not exist.
    for (const QString name : {"missing.avi", "empty.avi", "noise.avi", "header only.avi", "text.avi"}) {
        MediaPlayer player;
        // Opening a good file first checks that a failed open also closes the earlier file.
        player.open(path("mpeg4.avi"));
        try {
            player.open(path(name));
            ADD_FAILURE() << name.toStdString() << " opened";
        } catch (const AppError &error) {
            // The message must contain the full path as path() builds it.
            EXPECT_TRUE(error.message().contains(path(name))) << error.message().toStdString();
        }
        EXPECT_FALSE(player.isOpen()) << name.toStdString();
        EXPECT_EQ(player.mode(), MediaPlayer::Mode::NotReady);
    }
}

// A file cut short or with damaged bytes in the middle either refuses to open or plays and
// seeks to the end without failing.
TEST_F(MediaPlayerTest, DamagedFilesNeverCrash)
{
    for (const VideoFormat &format : kFormats) {
        const QByteArray video = TestTools::readFile(path(format.fileName));
        ASSERT_FALSE(video.isEmpty());
        QByteArray scrambled = video;
        // Every 97th byte from a third to two thirds of the file has all its bits flipped; for
        // 9700 bytes that is 3233, 3330 and so on up to 6434.
        for (qsizetype i = scrambled.size() / 3; i < scrambled.size() * 2 / 3; i += 97)
            scrambled[i] = char(~scrambled[i]);
        const std::pair<QString, QByteArray> files[] = {
            {QString("cut-") + format.fileName, video.left(video.size() * 3 / 5)},
            {QString("scrambled-") + format.fileName, scrambled},
        };
        for (const auto &[name, content] : files) {
            ASSERT_TRUE(TestTools::writeFile(path(name), content));
            MediaPlayer player;
            try {
                // A file that will not open passes as long as the error names it; the rest of the
                // loop is for files that do open.
                player.open(path(name));
            } catch (const AppError &error) {
                EXPECT_TRUE(error.message().contains(path(name))) << error.message().toStdString();
                continue;
            }
            const int length = player.length();
            // With a length of 0, length - 1 is -1 and falls outside, which the player must
            // ignore.
            for (const int frame : {length, 0, length / 2, length - 1, 1, length / 3})
                player.seek(frame);
            player.seek(0);
            player.play();
            int shown = 0;
            // From frame 0 there are at most length frames to advance through, so any more means
            // playback never ends; the assert stops the loop then.
            while (player.advance())
                ASSERT_LE(++shown, length) << name.toStdString();
            EXPECT_LE(player.position(), length);
            EXPECT_FALSE(player.displayedImage().isNull());
        }
    }
}

} // namespace
