// Converting GIF entries: frames composed as a viewer shows them, turned, fitted and brightened
// the same way, the delays kept, the result looping for ever; outputs read back through giflib
// and our reader, and compared with ImageMagick's composed frames.
#include "convert/GifConversion.h"

#include "GifTestSupport.h"
#include "ScriptedHost.h"
#include "convert/ConversionRun.h"
#include "convert/GifProgress.h"
#include "gif/GifImage.h"
#include "lang/MessageTable.h"
#include "picture/Brightness.h"
#include "picture/QuarterTurns.h"
#include "picture/Raster.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

const Rgb kWhite{255, 255, 255};
const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};
const Rgb kBlack{0, 0, 0};
// Global table of the sources: indices 0 white, 1 red, 2 blue, 3 black.
const std::vector<Rgb> kTable{kWhite, kRed, kBlue, kBlack};

struct SourceFrame {
    QRect rect;
    std::vector<int> pixels; // indices into kTable, row by row
    int delay = -1;          // -1: no graphic control extension
    int transparentIndex = -1;
    int disposal = 0;
};

QByteArray sourceGif(int width, int height, const std::vector<SourceFrame> &frames)
{
    GifBuilder gif;
    gif.header().screen(width, height, kTable);
    for (const SourceFrame &frame : frames) {
        if (frame.delay >= 0)
            gif.graphicControl(frame.disposal << 2 | (frame.transparentIndex >= 0 ? 1 : 0), frame.delay,
                               std::max(frame.transparentIndex, 0));
        gif.image(frame.rect.x(), frame.rect.y(), frame.rect.width(), frame.rect.height(), {},
                  literalLzw(2, frame.pixels));
    }
    return gif.trailer().bytes();
}

std::vector<int> filled(int count, int index)
{
    return std::vector<int>(size_t(count), index);
}

// The colour of every pixel of a frame giflib read, row by row.
std::vector<Rgb> colours(const GiflibImage &gif, const GiflibFrame &frame)
{
    const std::vector<Rgb> &table = frame.localTable.empty() ? gif.globalTable : frame.localTable;
    std::vector<Rgb> result;
    for (std::uint8_t index : frame.pixels)
        result.push_back(table.at(index));
    return result;
}

// The pixels of a picture, row by row.
std::vector<Rgb> pixelsOf(const QImage &picture)
{
    std::vector<Rgb> result;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            result.push_back({std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))});
        }
    return result;
}

// Records what the conversion reported: one line per progress step, with its gauges.
class RecordingProgress : public GifProgress {
public:
    void conversionStarted(const GifStepReport &r) override { lines << QStringLiteral("start ") + describe(r); }
    void stepShown(const GifStepReport &r) override { lines << describe(r); }
    void conversionEnded() override { lines << QStringLiteral("end"); }
    void gifWritten(const QString &path, const std::shared_ptr<const TGIFImage> &gif) override
    {
        lines << QStringLiteral("written %1 %2 frames").arg(QFileInfo(path).fileName()).arg(gif->count());
    }

    static QString describe(const GifStepReport &r)
    {
        static const char *const steps[] = {"Started",     "GoingToFrame", "Turning",
                                            "SavingFrame", "FrameSaved",   "SavingGif"};
        const ProgressContent c = gifStepGauges(r);
        return QStringLiteral("%1 %2/%3|%4/%5|%6/%7")
            .arg(QString::fromLatin1(steps[int(r.step)]))
            .arg(r.frame)
            .arg(r.frames)
            .arg(c.gauge1.progress)
            .arg(c.gauge1.maxValue)
            .arg(c.gauge2.progress)
            .arg(c.gauge2.maxValue);
    }
    QStringList lines;
};

class GifConversionTest : public ::testing::Test {
protected:
    void SetUp() override { messages.loadDefaults(); }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Converts `bytes` written as in.gif with `geometry`, `turns` and `brightness`; returns what
    // giflib reads.
    GiflibImage convert(const QByteArray &bytes, const OutputGeometry &geometry, int turns = 0, int brightness = 10)
    {
        EXPECT_TRUE(writeFile(path(QStringLiteral("in.gif")), bytes));
        GifFileEntry entry(path(QStringLiteral("in.gif")), state, progress);
        entry.convert(geometry, turns, brightness, Pipeline::Classic, path(QStringLiteral("out.gif")));
        return giflibRead(readFile(path(QStringLiteral("out.gif"))));
    }

    // The looping extensions of the written file, per frame, through our reader.
    std::vector<int> loopCounts()
    {
        TGIFImage gif;
        gif.loadFromFile(path(QStringLiteral("out.gif")));
        std::vector<int> result;
        for (const auto &frame : gif.images())
            for (const auto &extension : frame->extensions())
                if (auto *loop = dynamic_cast<const TGIFAppExtNSLoop *>(extension.get()))
                    result.push_back(gif.images().indexOf(frame.get()) * 1000 + loop->loops());
        return result;
    }

    QTemporaryDir dir;
    MessageTable messages;
    GifConversionState state;
    RecordingProgress progress;
};

OutputGeometry stretchTo(int width, int height)
{
    return {QSize(width, height), DrawRect{0, 0, width, height}};
}

TEST_F(GifConversionTest, KeepsEveryDelayAndLoopsForEverShowingEachStep)
{
    const QByteArray source = sourceGif(2, 2,
                                        {{QRect(0, 0, 2, 2), filled(4, 1), 10},
                                         {QRect(0, 0, 2, 2), filled(4, 2), 20},
                                         {QRect(0, 0, 2, 2), filled(4, 3), -1}});
    const GiflibImage out = convert(source, stretchTo(4, 3));
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.width, 4);
    EXPECT_EQ(out.height, 3);
    ASSERT_EQ(out.frames.size(), 3u);
    const int delays[] = {10, 20, 0};
    const Rgb colour[] = {kRed, kBlue, kBlack};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const GiflibFrame &frame = out.frames[i];
        EXPECT_EQ(QRect(frame.left, frame.top, frame.width, frame.height), QRect(0, 0, 4, 3));
        EXPECT_EQ(frame.delay, delays[i]);
        EXPECT_EQ(frame.transparentIndex, -1);
        EXPECT_EQ(colours(out, frame), std::vector<Rgb>(12, colour[i]));
    }
    EXPECT_EQ(loopCounts(), std::vector<int>{0}); // frame 0, loop count 0
    EXPECT_EQ(state.GifFrames.size(), 3);
    EXPECT_EQ(state.GifDelays, (QList<int>{10, 20, 0}));

    // The progress: three steps per frame on the first gauge, a frame at a time on the second,
    // then the saving step.
    QStringList expected{QStringLiteral("start Started 0/3|0/3|0/4")};
    for (int i = 1; i <= 3; ++i) {
        expected << QStringLiteral("GoingToFrame %1/3|0/3|%2/4").arg(i).arg(i - 1)
                 << QStringLiteral("Turning %1/3|1/3|%2/4").arg(i).arg(i - 1)
                 << QStringLiteral("SavingFrame %1/3|2/3|%2/4").arg(i).arg(i - 1)
                 << QStringLiteral("FrameSaved %1/3|2/3|%1/4").arg(i);
    }
    expected << QStringLiteral("SavingGif 3/3|0/3|4/4") << QStringLiteral("written out.gif 3 frames")
             << QStringLiteral("end");
    EXPECT_EQ(progress.lines, expected);
}

TEST_F(GifConversionTest, SingleFrameStillGetsBothExtensions)
{
    const GiflibImage out = convert(sourceGif(2, 2, {{QRect(0, 0, 2, 2), filled(4, 1), -1}}), stretchTo(2, 2));
    ASSERT_EQ(out.frames.size(), 1u);
    EXPECT_EQ(out.frames[0].delay, 0); // a graphic control extension with delay 0
    EXPECT_EQ(loopCounts(), std::vector<int>{0});
}

TEST_F(GifConversionTest, LaterFramesAreDrawnOverWhatTheFramesBeforeThemLeft)
{
    // Screen 2x2. Frame 1 fills it red; frame 2 covers only the bottom-right pixel (blue);
    // frame 3 fills it with blue whose left column is the transparent index 3.
    const QByteArray source = sourceGif(2, 2,
                                        {{QRect(0, 0, 2, 2), filled(4, 1), 5},
                                         {QRect(1, 1, 1, 1), filled(1, 2), 5},
                                         {QRect(0, 0, 2, 2), {3, 2, 3, 2}, 5, 3}});
    const GiflibImage out = convert(source, stretchTo(4, 4));
    ASSERT_EQ(out.frames.size(), 3u);
    const Rgb R = kRed, B = kBlue;
    EXPECT_EQ(colours(out, out.frames[1]), (std::vector<Rgb>{R, R, R, R, R, R, R, R, R, R, B, B, R, R, B, B}));
    EXPECT_EQ(colours(out, out.frames[2]), (std::vector<Rgb>{R, R, B, B, R, R, B, B, R, R, B, B, R, R, B, B}));
    for (const GiflibFrame &frame : out.frames)
        EXPECT_EQ(frame.transparentIndex, -1);
}

TEST_F(GifConversionTest, DisposalMethodsAreHonouredAndWhatNothingCoveredIsWhite)
{
    // Screen 3x1; each frame's disposal applies after it is shown.
    const QByteArray source = sourceGif(3, 1,
                                        {
                                            {QRect(0, 0, 2, 1), {1, 1}, 5, -1, 1},   // keep
                                            {QRect(1, 0, 1, 1), {2}, 5, -1, 2},      // restore to background
                                            {QRect(2, 0, 1, 1), {3}, 5, -1, 3},      // restore previous
                                            {QRect(0, 0, 3, 1), {3, 2, 3}, 5, 3, 0}, // transparent ends
                                            {QRect(1, 0, 2, 1), {3, 1}, 5, -1, 3},   // restore previous
                                            {QRect(0, 0, 1, 1), {2}, 5, -1, 2},      // restore to background
                                            {QRect(2, 0, 1, 1), {3}, 5, -1, 0},      // keep
                                        });
    convert(source, stretchTo(3, 1));
    const Rgb R = kRed, B = kBlue, W = kWhite, K = kBlack;
    const std::vector<std::vector<Rgb>> expected{{R, R, W}, {R, B, W}, {R, W, K}, {R, B, W},
                                                 {R, K, R}, {B, B, W}, {W, B, K}};
    ASSERT_EQ(state.GifFrames.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(pixelsOf(state.GifFrames[qsizetype(i)]), expected[i]) << "frame " << i;
}

// Frames that each cover the whole screen without transparency convert exactly as when every
// frame was drawn alone on white.
TEST_F(GifConversionTest, WholeOpaqueFramesGiveTheSameOutputAsFramesDrawnAlone)
{
    std::mt19937 random(11);
    const std::vector<Rgb> table = greyTable(16);
    GifBuilder builder;
    builder.header().screen(7, 5, table);
    for (int i = 0; i < 3; ++i) {
        std::vector<int> pixels(35);
        for (int &p : pixels)
            p = int(random() % 16);
        builder.graphicControl(i == 1 ? 2 << 2 : 0, 4 + i, 0);
        builder.image(0, 0, 7, 5, i == 2 ? greyTable(8) : std::vector<Rgb>{}, literalLzw(4, pixels), i == 1);
    }
    const QByteArray source = builder.trailer().bytes();
    const OutputGeometry geometry{QSize(9, 11), DrawRect{1, -2, 8, 12}};
    const int turns = 1;
    convert(source, geometry, turns);

    TGIFImage gif;
    gif.loadFromBytes(source);
    GifConversionState alone;
    for (int i = 0; i < gif.count(); ++i) {
        QImage frame = Raster::newPicture(7, 5);
        gif.drawFrame(frame, frame.rect(), i, true);
        RotateQuarterTurns(frame, turns);
        QImage converted = Raster::newPicture(9, 11);
        Raster::stretchDraw(converted, QRect(1, -2, 7, 14), frame);
        alone.GifFrames.append(converted.convertToFormat(QImage::Format_RGB888));
        alone.GifDelays.append(4 + i);
    }
    ASSERT_EQ(state.GifFrames.size(), alone.GifFrames.size());
    for (qsizetype i = 0; i < alone.GifFrames.size(); ++i)
        EXPECT_EQ(state.GifFrames[i], alone.GifFrames[i]) << "frame " << i;
    AssembleGif(alone);
    EXPECT_EQ(readFile(path(QStringLiteral("out.gif"))), alone.GifResult->saveToBytes());
}

// Optimised GIFs as today's tools write them (later frames as changed rectangles with
// transparency and disposal methods), converted at their own size, give ImageMagick's composed
// frames, with white where ImageMagick leaves a pixel transparent.
TEST_F(GifConversionTest, OptimisedGifsGiveTheFramesImageMagickComposes)
{
    const QString convertTool = toolPath(QStringLiteral("convert"));
    const QString gifsicle = toolPath(QStringLiteral("gifsicle"));
    ASSERT_FALSE(convertTool.isEmpty()) << "ImageMagick is missing (scripts/install-deps --test)";
    ASSERT_FALSE(gifsicle.isEmpty()) << "gifsicle is missing (scripts/install-deps --test)";
    const QString d = dir.path() + QLatin1Char('/');
    // Shapes drawn onto the frame before, and a frame back at the start.
    const QStringList frames =
        QStringList{"-delay", "10", "-size", "48x32", "xc:skyblue"} +
        QStringList{"(", "+clone", "-fill", "red", "-draw", "circle 12,12 12,4", ")"} +
        QStringList{"(", "+clone", "-fill", "green", "-draw", "rectangle 20,4 40,20", ")"} +
        QStringList{"(", "-clone", "0", "-fill", "yellow", "-draw", "rectangle 2,20 14,30", ")"} +
        QStringList{"(", "-clone", "3", "-fill", "navy", "-draw", "circle 36,24 36,20", ")"} +
        QStringList{"(", "-clone", "0", ")", "-loop", "0", d + "plain.gif"};
    ASSERT_TRUE(runTool(convertTool, frames));
    ASSERT_TRUE(runTool(convertTool, {d + "plain.gif", "-layers", "optimize", d + "imagemagick-optimised.gif"}));
    ASSERT_TRUE(runTool(gifsicle, {"-O3", d + "plain.gif", "-o", d + "gifsicle-optimised.gif"}));
    // Sub-rectangles and transparency, each frame restored to the background after it.
    ASSERT_TRUE(runTool(convertTool, backgroundDisposalAnimation(d + "background-disposal.gif")));
    for (const char *name : {"imagemagick-optimised.gif", "gifsicle-optimised.gif", "background-disposal.gif"}) {
        SCOPED_TRACE(name);
        const QString file = d + QString::fromLatin1(name);
        ASSERT_TRUE(runTool(convertTool, {file, "-coalesce", "-background", "white", "-alpha", "remove", "-alpha",
                                          "off", "-depth", "8", "rgb:" + d + "composed.rgb"}));
        const QByteArray composed = readFile(d + "composed.rgb");
        TGIFImage gif;
        gif.loadFromFile(file);
        const int width = gif.width(), height = gif.height();
        const qsizetype frameBytes = qsizetype(width) * height * 3;
        ASSERT_GT(gif.count(), 2);
        ASSERT_EQ(composed.size(), frameBytes * gif.count());

        GifFileEntry entry(file, state, progress);
        entry.convert(stretchTo(width, height), 0, 10, Pipeline::Classic, d + "out.gif");
        ASSERT_EQ(state.GifFrames.size(), gif.count());
        for (int i = 0; i < gif.count(); ++i) {
            const QImage &frame = state.GifFrames[i];
            ASSERT_EQ(frame.size(), QSize(width, height));
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(QByteArray(reinterpret_cast<const char *>(frame.constScanLine(y)), width * 3),
                          composed.mid(frameBytes * i + qsizetype(y) * width * 3, width * 3))
                    << "frame " << i << " row " << y;
        }
    }
}

TEST_F(GifConversionTest, BrightnessAppliesToEveryFrame)
{
    const QByteArray source = sourceGif(2, 1, {{QRect(0, 0, 2, 1), {1, 2}, 1}, {QRect(1, 0, 1, 1), {3}, 1}});
    for (int brightness : {15, 3}) {
        SCOPED_TRACE(brightness);
        convert(source, stretchTo(2, 1), 0, brightness);
        const auto changed = [brightness](Rgb c) {
            const QRgb rgb = brightness > 10 ? DarkenColor(qRgb(c.r, c.g, c.b), (brightness - 10) * 10)
                                             : BrightenColor(qRgb(c.r, c.g, c.b), (10 - brightness) * 10);
            return Rgb{std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb))};
        };
        ASSERT_EQ(state.GifFrames.size(), 2);
        EXPECT_EQ(pixelsOf(state.GifFrames[0]), (std::vector<Rgb>{changed(kRed), changed(kBlue)}));
        EXPECT_EQ(pixelsOf(state.GifFrames[1]), (std::vector<Rgb>{changed(kRed), changed(kBlack)}));
    }
}

TEST_F(GifConversionTest, TurnsEveryFrameTheSameWay)
{
    // Screen 2x1: red left, blue right; one clockwise turn makes it 1x2, red on top.
    const QByteArray source = sourceGif(2, 1, {{QRect(0, 0, 2, 1), {1, 2}, 1}, {QRect(0, 0, 2, 1), {1, 2}, 1}});
    const GiflibImage out = convert(source, stretchTo(2, 4), 1);
    ASSERT_EQ(out.frames.size(), 2u);
    for (const GiflibFrame &frame : out.frames)
        EXPECT_EQ(colours(out, frame), (std::vector<Rgb>{kRed, kRed, kRed, kRed, kBlue, kBlue, kBlue, kBlue}));
}

// The frame turns share the progress window with the conversion: the window, once shown,
// keeps the conversion's title and two gauges through every turn and closes at the end.
TEST_F(GifConversionTest, TurnsKeepTheConversionsProgressWindowUp)
{
    qint64 now = 0;
    ProgressWindowModel window([&now] { return now; });
    QStringList seen;
    GifWindowProgress shown(
        window,
        [&] {
            now += 7;
            window.eventsProcessed();
            if (window.isVisible())
                seen << QStringLiteral("%1 %2 %3")
                            .arg(window.content.caption)
                            .arg(window.content.twoBarLayout)
                            .arg(window.height());
        },
        [](const GifStepReport &report) {
            ProgressContent content = gifStepGauges(report);
            content.caption = QStringLiteral("Конвертирование GIF");
            return content;
        });
    ASSERT_TRUE(
        writeFile(path(QStringLiteral("in.gif")),
                  sourceGif(2, 3, {{QRect(0, 0, 2, 3), filled(6, 1), 1}, {QRect(0, 0, 2, 3), filled(6, 2), 1}})));
    GifFileEntry entry(path(QStringLiteral("in.gif")), state, shown);
    entry.convert(stretchTo(3, 2), 1, 10, Pipeline::Classic, path(QStringLiteral("out.gif")));

    // Two frames of four steps and three turned lines each, then the saving step: the window
    // shows from the fourth call on (the timer's 20 ms) and never changes layout.
    EXPECT_EQ(seen.size(), 2 * (4 + 3) + 1 - 2);
    seen.removeDuplicates();
    EXPECT_EQ(seen, QStringList{QStringLiteral("Конвертирование GIF 1 147")});
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isTimerOn());
}

// Through the run: the fitting modes, the crop step on the first frame, the output name.
class GifRunTest : public GifConversionTest {
protected:
    ScriptedHost host(const QStringList &entries)
    {
        ScriptedHost h(entries);
        h.messages = &messages;
        h.gifLoader = [this](const QString &p) { return std::make_unique<GifFileEntry>(p, state, progress); };
        return h;
    }
    // A run into `folder` (in the test's folder) at `target` with the pipeline.
    ConversionSettings settings(QSize target, const QString &folder, Pipeline pipeline)
    {
        ConversionSettings s;
        s.target = target;
        s.outputFolder = path(folder);
        s.pipeline = pipeline;
        return s;
    }
};

constexpr Pipeline kPipelines[] = {Pipeline::Classic, Pipeline::Smooth};

// Every picture of the result as a viewer shows it, one colour per pixel.
std::vector<Rgb> shownPixels(const QImage &frame)
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb c = frame.pixel(x, y);
            pixels.push_back({quint8(qRed(c)), quint8(qGreen(c)), quint8(qBlue(c))});
        }
    return pixels;
}

TEST_F(GifRunTest, FitGivesEveryFrameTheFittedSize)
{
    ASSERT_TRUE(
        writeFile(path(QStringLiteral("wide.gif")),
                  sourceGif(8, 4, {{QRect(0, 0, 8, 4), filled(32, 1), 1}, {QRect(0, 0, 4, 4), filled(16, 2), 2}})));
    for (const Pipeline pipeline : kPipelines) {
        ScriptedHost h = host({path(QStringLiteral("wide.gif"))});
        h.settings = settings(QSize(6, 6), QStringLiteral("."), pipeline);
        h.settings.fitMode = FitMode::Fit;
        ConversionRun(h).run();
        // The output may not replace its own source in the same folder: it takes the next name.
        const QString written = path(QStringLiteral("wide (2).gif"));
        const GiflibImage out = giflibRead(readFile(written));
        ASSERT_EQ(out.frames.size(), 2u);
        EXPECT_EQ(QSize(out.width, out.height), QSize(6, 3));
        for (const GiflibFrame &frame : out.frames) {
            EXPECT_TRUE(QRect(0, 0, 6, 3).contains(QRect(frame.left, frame.top, frame.width, frame.height)));
            if (pipeline == Pipeline::Classic) {
                EXPECT_EQ(QSize(frame.width, frame.height), QSize(6, 3));
            }
        }
        const QList<QImage> shown = composedByImageMagick(written);
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0].size(), QSize(6, 3));
        ASSERT_TRUE(QFile::remove(written));
    }
}

TEST_F(GifRunTest, HandPickedCropSeesTheFirstFrameAndItsTurnAndCutApplyToEveryFrame)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("out"))));
    // Screen 2x1: red left, blue right, in both frames; frame 2 lacks the left pixel.
    ASSERT_TRUE(writeFile(path(QStringLiteral("ANIM.GIF")),
                          sourceGif(2, 1, {{QRect(0, 0, 2, 1), {1, 2}, 3}, {QRect(1, 0, 1, 1), {2}, 3}})));
    for (const Pipeline pipeline : kPipelines) {
        ScriptedHost h = host({path(QStringLiteral("ANIM.GIF"))});
        h.settings = settings(QSize(1, 1), QStringLiteral("out"), pipeline);
        h.settings.anchor = CropAnchor::HandPicked;
        // Turned clockwise the screen is 1x2 (red above blue); the crop keeps its bottom half.
        h.cropAnswers.push_back({CropResult::Accept, 10, 1, DrawRect{0, -1, 1, 1}});
        ConversionRun(h).run();
        EXPECT_TRUE(h.events.contains(QStringLiteral("crop 2x1")));
        const QList<QImage> shown = composedByImageMagick(path(QStringLiteral("out/ANIM.gif")));
        ASSERT_EQ(shown.size(), 2);
        for (const QImage &frame : shown)
            EXPECT_EQ(shownPixels(frame), std::vector<Rgb>{kBlue});
        EXPECT_TRUE(h.entries.isEmpty());
    }
}

TEST_F(GifRunTest, TheCropDialogsBrightnessReachesEveryFrame)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("out"))));
    ASSERT_TRUE(writeFile(path(QStringLiteral("anim.gif")),
                          sourceGif(2, 1, {{QRect(0, 0, 2, 1), {1, 2}, 3}, {QRect(1, 0, 1, 1), {0}, 3}})));
    for (const Pipeline pipeline : kPipelines) {
        ScriptedHost h = host({path(QStringLiteral("anim.gif"))});
        h.settings = settings(QSize(2, 1), QStringLiteral("out"), pipeline);
        h.settings.anchor = CropAnchor::HandPicked;
        h.cropAnswers.push_back({CropResult::Accept, 20, 0, DrawRect{0, 0, 2, 1}}); // 20: black
        ConversionRun(h).run();
        const QList<QImage> shown = composedByImageMagick(path(QStringLiteral("out/anim.gif")));
        ASSERT_EQ(shown.size(), 2);
        for (const QImage &frame : shown)
            EXPECT_EQ(shownPixels(frame), (std::vector<Rgb>{kBlack, kBlack}));
    }
}

TEST_F(GifRunTest, DamagedGifEndsTheRunWithTheReadersMessage)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("bad.gif")), QByteArray("GIF89a\x02")));
    ConversionSettings settings;
    settings.outputFolder = path(QStringLiteral("."));
    ScriptedHost h = host({path(QStringLiteral("bad.gif"))});
    h.settings = settings;
    ConversionRun(h).run();
    EXPECT_TRUE(
        h.events.contains(QStringLiteral("failed %1: Premature end of data").arg(path(QStringLiteral("bad.gif")))))
        << h.events.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(h.entries.size(), 1);
}

} // namespace
