// quorvex-cli video-gif end to end on numbered videos: which frames it takes forwards and
// backwards, read back from the written GIF through giflib; the size, delays and loop; the
// fitting options; names that never overwrite; videos that cannot be made and wrong command
// lines.
#include "CliProcess.h"
#include "GifTestSupport.h"
#include "video/NumberedVideo.h"
#include "video/QuadrantVideo.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each made video holds frames 0 to 59, and the expected frame lists below depend on that: a step
// that passes 59 ends the run, and an open --to is taken as 59.
constexpr int kFrames = 60;

// The usage line is matched character for character in both help outputs and after every wrong
// command line, so any change to the options must change this text to match.
const char *kSynopsis = "video-gif --size WxH [--fit stretch|fit|crop] "
                        "[--anchor top-left|top-right|bottom-left|bottom-right|centre] --every K [--from F] [--to T] "
                        "[--reverse] --delay N [--classic] [--quiet] [--language NAME|FILE] --out DIR FILE...";

// A video made for the whole suite: its file name in the shared folder and the encoder options
// handed to NumberedVideo::make.
struct VideoFile {
    const char *name;
    QStringList options;
};

// Three encodings of the same numbered frames; the frame-taking cases run against each one. The
// GIF is named after the part before the first dot, so these give mpeg4.gif, mjpeg.gif and
// phone.gif.
const VideoFile kVideos[] = {
    {"mpeg4.avi", {"-c:v", "mpeg4", "-q:v", "2", "-g", "12"}},
    {"mjpeg.avi", {"-c:v", "mjpeg", "-q:v", "2"}},
    {"phone.mp4", {"-c:v", "libx264", "-crf", "12", "-g", "12", "-bf", "3", "-pix_fmt", "yuv420p"}},
};

// The frame numbers of the pictures a viewer shows.
std::vector<int> numbersShown(const QString &gifPath)
{
    // Each picture is composed as a viewer would show it, and the number drawn into it is read
    // back, so the list follows display order.
    std::vector<int> numbers;
    for (const QImage &picture : composedByImageMagick(gifPath))
        numbers.push_back(NumberedVideo::read(picture));
    return numbers;
}

class VideoGifCliTest : public ::testing::Test {
protected:
    // The videos are made once for all tests. Errors from make are gathered as text rather than
    // asserted here, so each test fails in its own SetUp with the message.
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        for (const VideoFile &video : kVideos)
            s_made += NumberedVideo::make(s_folder->filePath(QString::fromLatin1(video.name)), kFrames, video.options);
    }
    // Deleting the temporary folder removes the shared videos with it; the pointer is cleared so
    // nothing reaches the deleted folder.
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }
    // Any error text left from making the videos fails the test before it runs anything.
    void SetUp() override { ASSERT_TRUE(s_made.isEmpty()) << s_made.toStdString(); }

    static QString video(const char *name) { return s_folder->filePath(QString::fromLatin1(name)); }
    // Paths under this test's own output folder; with no name the folder itself is used as the
    // --out target.
    QString out(const QString &name = {}) const { return m_out.filePath(name); }
    static CliResult videoGif(const QStringList &args) { return cli(QStringList{QStringLiteral("video-gif")} + args); }

    // The suite folder is created in SetUpTestSuite and deleted in TearDownTestSuite, while m_out
    // is fresh for each test.
    static inline QTemporaryDir *s_folder = nullptr;
    static inline QString s_made;
    QTemporaryDir m_out;
};

// A plain test with no fixture, because only help text is read and no video is needed.
TEST(VideoGifCli, HelpDocumentsTheCommand)
{
    const CliResult help = cli({QStringLiteral("--help")});
    EXPECT_TRUE(help.out.contains(QLatin1String(kSynopsis))) << help.out.toStdString();
    const CliResult own = cli({QStringLiteral("video-gif"), QStringLiteral("--help")});
    EXPECT_EQ(own.exitCode, 0);
    EXPECT_TRUE(own.out.startsWith(QLatin1String("Usage: quorvex-cli ") + QLatin1String(kSynopsis)));
    const CliResult convert = cli({QStringLiteral("convert"), QStringLiteral("--help")});
    EXPECT_TRUE(convert.out.contains(QLatin1String("videos (.avi, .mp4, .mov, .3gp, .mkv, .webm)")));
}

TEST_F(VideoGifCliTest, TakesEveryKthFrameForwardsAndBackwards)
{
    // Frames step by --every 10 from --from (0 by default) to --to (59 by default). Five to 35
    // gives 5, 15, 25, 35. From 44 gives 44, 54, because 64 is past 59. Reverse steps down from
    // the top end, so --to 1000 (taken as 59) with --from 41 gives 59, 49, and 39 falls below 41.
    // Option order does not matter.
    const struct {
        QStringList range;
        std::vector<int> frames;
    } cases[] = {
        {{}, {0, 10, 20, 30, 40, 50}},
        {{"--from", "5", "--to", "35"}, {5, 15, 25, 35}},
        {{"--from", "5", "--to", "35", "--reverse"}, {35, 25, 15, 5}},
        {{"--from", "44"}, {44, 54}},
        {{"--to", "1000", "--from", "41", "--reverse"}, {59, 49}},
    };
    for (const VideoFile &file : kVideos) {
        for (const auto &c : cases) {
            // Labels every failure with the video and the range that produced it.
            const QString what = QString::fromLatin1(file.name) + QLatin1Char(' ') + c.range.join(QLatin1Char(' '));
            const CliResult result = videoGif(QStringList{"--size", "80x60", "--fit", "stretch", "--every", "10",
                                                          "--delay", "7", "--out", out(), video(file.name)} +
                                              c.range);
            ASSERT_EQ(result.exitCode, 0) << what.toStdString() << result.err.toStdString();
            // For example, "mpeg4.avi" becomes "mpeg4.gif".
            const QString gifName = QString::fromLatin1(file.name).section(QLatin1Char('.'), 0, 0) + ".gif";
            EXPECT_TRUE(result.out.contains(
                QStringLiteral("  -> %1 (80x60, %2 frames)\n").arg(out(gifName)).arg(c.frames.size())))
                << result.out.toStdString();
            // The GIF is read through giflib, apart from the ImageMagick composing used for the
            // frame numbers, so its size, delays and loop blocks are checked as written.
            const GiflibImage gif = giflibRead(readFile(out(gifName)));
            ASSERT_TRUE(gif.ok) << what.toStdString();
            EXPECT_EQ(QSize(gif.width, gif.height), QSize(80, 60));
            EXPECT_EQ(numbersShown(out(gifName)), c.frames) << what.toStdString();
            // Every frame carries the delay of 7. Only the first frame reports a loop count of 0;
            // the others report -1 from giflibRead.
            for (std::size_t i = 0; i < gif.frames.size(); ++i) {
                EXPECT_EQ(gif.frames[i].delay, 7);
                EXPECT_EQ(gif.frames[i].loopCount, i == 0 ? 0 : -1);
            }
        }
    }
}

// The frame is fitted as convert fits a picture: fit keeps the 4:3 proportions and the GIF
// takes the scaled size; crop cuts the sides away, so the outer blocks of the number are lost.
TEST_F(VideoGifCliTest, FramesAreFittedAsConvertFitsPictures)
{
    // A 4:3 frame fitted into 120x120 scales by 0.75 to 120x90, and every 25th frame of 60 gives
    // 0, 25 and 50.
    const CliResult fit = videoGif(
        {"--size", "120x120", "--fit", "fit", "--every", "25", "--delay", "20", "--out", out(), video("mpeg4.avi")});
    ASSERT_EQ(fit.exitCode, 0) << fit.err.toStdString();
    const GiflibImage fitted = giflibRead(readFile(out("mpeg4.gif")));
    EXPECT_EQ(QSize(fitted.width, fitted.height), QSize(120, 90));
    EXPECT_EQ(numbersShown(out("mpeg4.gif")), (std::vector<int>{0, 25, 50}));

    // 160 x 120 cropped to 60 x 120 from the left: 160 x 120 scaled, the left 60 columns kept,
    // which hold the first of the four columns of blocks and half of the second.
    const CliResult crop = videoGif({"--size", "60x120", "--anchor", "top-left", "--every", "25", "--from", "15",
                                     "--delay", "20", "--out", out(), video("mjpeg.avi")});
    ASSERT_EQ(crop.exitCode, 0) << crop.err.toStdString();
    const GiflibImage cropped = giflibRead(readFile(out("mjpeg.gif")));
    ASSERT_EQ(cropped.frames.size(), 2u);
    EXPECT_EQ(QSize(cropped.width, cropped.height), QSize(60, 120));
    const QImage first = composedByImageMagick(out("mjpeg.gif")).value(0); // frame 15: bits 0..3 set, 4..7 clear
    EXPECT_GT(qGreen(first.pixel(20, 30)), 200);
    EXPECT_LT(qGreen(first.pixel(20, 90)), 50);
}

// A phone video recorded upright comes out upright in both pipelines; an HDR clip converts;
// and FFmpeg's own messages about a damaged video never reach the terminal: only the
// program's lines do.
TEST_F(VideoGifCliTest, PhoneVideosComeOutUprightAndFfmpegSaysNothing)
{
    // Two frames of a video that carries a quarter-turn display matrix. The portrait 48x80 size
    // passes only if the turn is applied.
    const QStringList h264{"-c:v", "libx264", "-crf", "10", "-pix_fmt", "yuv420p"};
    const QString phone = out("phone.mp4");
    ASSERT_EQ(QuadrantVideo::make(phone, 2, h264), QString());
    ASSERT_TRUE(QuadrantVideo::setDisplayMatrix(phone, QuadrantVideo::quarterTurnClockwise(QuadrantVideo::kHeight)));
    // Both the default pipeline and --classic are checked. The GIF is removed after each run so
    // the next run writes phone.gif again and not "phone (2).gif".
    for (const QStringList &pipeline : {QStringList{}, QStringList{"--classic"}}) {
        SCOPED_TRACE(pipeline.join(' ').toStdString());
        const CliResult result = videoGif(QStringList{"--size", "48x80", "--fit", "fit", "--every", "1", "--delay",
                                                      "10", "--quiet", "--out", out("gifs"), phone} +
                                          pipeline);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QList<QImage> shown = composedByImageMagick(out("gifs/phone.gif"));
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0].size(), QSize(48, 80));
        EXPECT_EQ(QuadrantVideo::corners(shown[1]), QStringLiteral("BRWG"));
        QFile::remove(out("gifs/phone.gif"));
    }

    // A 10-bit HEVC clip tagged with the HLG transfer and BT.2020 colours. Two frames taken every
    // 7 give one frame (frame 0).
    const QString hdr = out("hlg.mp4");
    ASSERT_EQ(
        QuadrantVideo::make(hdr, 2,
                            {"-c:v", "libx265", "-x265-params", "log-level=error", "-pix_fmt", "yuv420p10le",
                             "-color_trc", "arib-std-b67", "-color_primaries", "bt2020", "-colorspace", "bt2020nc"}),
        QString());
    // Inverts every 97th byte in the middle third of the suite's phone video and leaves its start
    // and end untouched. Whether that run fails is not checked; only the wording of the error
    // output is.
    QByteArray damaged = readFile(video("phone.mp4"));
    for (qsizetype i = damaged.size() / 3; i < damaged.size() * 2 / 3; i += 97)
        damaged[i] = char(~damaged[i]);
    ASSERT_TRUE(writeFile(out("damaged.mp4"), damaged));
    const CliResult result =
        videoGif({"--size", "40x30", "--every", "7", "--delay", "10", "--out", out("gifs"), hdr, out("damaged.mp4")});
    // Every line on the error stream must come from the program itself, with its prefix.
    for (const QString &line : result.err.split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith(QLatin1String("quorvex-cli video-gif: "))) << line.toStdString();
    EXPECT_EQ(composedByImageMagick(out("gifs/hlg.gif")).size(), 1);
}

// "a.avi" and "a.mp4" both want a.gif; the second takes "a (2).gif". A video that cannot be
// opened or holds no frame in the range is reported; the others are still made.
TEST_F(VideoGifCliTest, NamesNeverCollideAndAFailingVideoLeavesTheOthersDone)
{
    // The file starts like an AVI but holds no video. a.avi and a.mp4 sit side by side, and
    // missing.mp4 is never created.
    const QString damaged = out("damaged.avi");
    ASSERT_TRUE(writeFile(damaged, "RIFF not a video"));
    QDir().mkpath(out("same"));
    ASSERT_TRUE(QFile::copy(video("mpeg4.avi"), out("same/a.avi")));
    ASSERT_TRUE(QFile::copy(video("phone.mp4"), out("same/a.mp4")));
    const QString missing = out("missing.mp4");
    // The output folder gifs/deeper does not exist yet, so both levels must be created.
    const CliResult result = videoGif({"--size", "40x30", "--every", "20", "--delay", "20", "--out", out("gifs/deeper"),
                                       out("same/a.avi"), damaged, out("same/a.mp4"), missing});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("quorvex-cli video-gif: Cannot open the video %1: ").arg(damaged)))
        << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral("quorvex-cli video-gif: Cannot open the video %1: ").arg(missing)))
        << result.err.toStdString();
    // Four inputs: two GIFs written and two failures, so the exit code is 1.
    EXPECT_TRUE(result.out.endsWith(QStringLiteral("4 videos, 2 GIFs written, 2 failed.\n")))
        << result.out.toStdString();
    // The list is sorted by name, and "a (2).gif" comes before "a.gif" because a space sorts
    // before a dot. a.avi comes first on the command line, so it takes a.gif.
    EXPECT_EQ(QDir(out("gifs/deeper")).entryList(QDir::Files), QStringList({"a (2).gif", "a.gif"}));
    EXPECT_EQ(numbersShown(out("gifs/deeper/a.gif")), (std::vector<int>{0, 20, 40}));

    // A GIF made beside the videos never replaces one of them.
    ASSERT_TRUE(QFile::copy(video("mpeg4.avi"), out("same/b.gif")));
    // b.gif is really an AVI. Its GIF would share its name, so it must go to "b (2).gif" and leave
    // the input unchanged.
    const CliResult beside =
        videoGif({"--size", "40x30", "--every", "20", "--delay", "20", "--out", out("same"), out("same/b.gif")});
    EXPECT_EQ(beside.exitCode, 0) << beside.err.toStdString();
    EXPECT_EQ(readFile(out("same/b.gif")), readFile(video("mpeg4.avi")));
    EXPECT_TRUE(QFile::exists(out("same/b (2).gif")));

    // --from 60 is past the last frame. With --to open, the range becomes 60 to 59, and nothing
    // may be written.
    const CliResult outside = videoGif(
        {"--size", "40x30", "--every", "5", "--from", "60", "--delay", "20", "--out", out("none"), video("mjpeg.avi")});
    EXPECT_EQ(outside.exitCode, 1);
    EXPECT_TRUE(outside.err.contains(
        QStringLiteral("No frame of %1 lies between 60 and 59: its last frame is 59").arg(video("mjpeg.avi"))))
        << outside.err.toStdString();
    EXPECT_TRUE(QDir(out("none")).entryList(QDir::Files).isEmpty());
}

// The report speaks the language asked for, English by default, or nothing but errors.
TEST_F(VideoGifCliTest, TheLanguageOfTheReportAndQuietRuns)
{
    const QString damaged = out("damaged.avi");
    ASSERT_TRUE(writeFile(damaged, "RIFF not a video"));
    // Every 20th of 60 frames gives 3 frames at 40x30, as every written line below expects.
    const QStringList run = {"--size", "40x30", "--every", "20", "--delay", "20", "--out", out("gifs")};
    const QString gif = out("gifs/mpeg4.gif");
    const struct {
        QStringList language;
        QString written;
        QString summary;
        QString refusal;
    } cases[] = {
        {{}, "  -> %1 (40x30, 3 frames)\n", "2 videos, 1 GIFs written, 1 failed.\n", "Cannot open the video %1: "},
        {{"--language", "English"},
         "  -> %1 (40x30, 3 frames)\n",
         "2 videos, 1 GIFs written, 1 failed.\n",
         "Cannot open the video %1: "},
        {{"--language", "Russian"},
         QStringLiteral("  -> %1 (40x30, кадров: 3)\n"),
         QStringLiteral("Видео: 2, записано GIF: 1, с ошибкой: 1.\n"),
         QStringLiteral("Не удаётся открыть видео %1: ")},
    };
    // The stream shows each input path on its own line, the written line after a success, and the
    // summary last. Giving no language must read the same as English.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language.join(QLatin1Char(' ')).toStdString());
        // Removing the GIF first keeps the name mpeg4.gif; otherwise each later run would write
        // "mpeg4 (2).gif".
        QFile::remove(gif);
        const CliResult result = videoGif(run + c.language + QStringList{video("mpeg4.avi"), damaged});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, video("mpeg4.avi") + "\n" + c.written.arg(gif) + damaged + "\n" + c.summary);
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("quorvex-cli video-gif: ") + c.refusal.arg(damaged)))
            << result.err.toStdString();
    }

    QFile::remove(gif);
    // --quiet empties the report but still prints the error and still writes the GIF.
    const CliResult quiet = videoGif(run + QStringList{"--quiet", video("mpeg4.avi"), damaged});
    EXPECT_EQ(quiet.exitCode, 1);
    EXPECT_EQ(quiet.out, QString());
    EXPECT_TRUE(quiet.err.startsWith(QStringLiteral("quorvex-cli video-gif: Cannot open the video %1: ").arg(damaged)))
        << quiet.err.toStdString();
    EXPECT_TRUE(QFile::exists(gif));
}

TEST_F(VideoGifCliTest, AWrongCommandLineExitsWithTwo)
{
    const QString v = video("mpeg4.avi");
    const QString o = out("wrong");
    const struct {
        QStringList args;
        const char *message;
    } cases[] = {
        {{"--every", "10", "--delay", "20", "--out", o, v}, "--size is required"},
        {{"--size", "40x30", "--delay", "20", "--out", o, v}, "--every is required"},
        {{"--size", "40x30", "--every", "10", "--out", o, v}, "--delay is required"},
        {{"--size", "40x30", "--every", "10", "--delay", "20", v}, "--out is required"},
        {{"--size", "40x30", "--every", "10", "--delay", "20", "--out", o}, "no videos to make GIFs of"},
        {{"--size", "40x30", "--every", "0", "--delay", "20", "--out", o, v}, "--every wants 1..9999"},
        {{"--size", "40x30", "--every", "10", "--delay", "10000", "--out", o, v}, "--delay wants 1..9999"},
        {{"--size", "40x30", "--every", "10", "--delay", "0", "--out", o, v}, "--delay wants 1..9999"},
        {{"--size", "40x30", "--every", "10", "--from", "-1", "--delay", "20", "--out", o, v}, "--from wants 0.."},
        {{"--size", "40x30", "--every", "10", "--to", "x", "--delay", "20", "--out", o, v}, "--to wants 0.."},
        {{"--size", "40x0", "--every", "10", "--delay", "20", "--out", o, v}, "--size wants WxH"},
        {{"--size", "40x30", "--fit", "zoom", "--every", "10", "--delay", "20", "--out", o, v}, "--fit wants"},
        {{"--size", "40x30", "--quality", "80", "--every", "10", "--delay", "20", "--out", o, v},
         "unknown option --quality"},
        {{"--size", "40x30", "--every"}, "--every needs a value"},
        {{"--size", "40x30", "--every", "10", "--delay", "20", "--language", "Klingon", "--out", o, v},
         "--language: no language file "},
    };
    // Each wrong command line must exit with 2. The message must start with the command prefix,
    // and the usage line must follow.
    for (const auto &c : cases) {
        const CliResult result = videoGif(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("quorvex-cli video-gif: ") + QLatin1String(c.message)))
            << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QLatin1String("Usage: quorvex-cli ") + QLatin1String(kSynopsis)));
    }
    // Not even the runs that fail only on a late option may create the output folder, so every
    // check must run before anything is written.
    EXPECT_FALSE(QDir(o).exists());
}

} // namespace
