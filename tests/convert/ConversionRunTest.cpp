// The conversion run through a scripted host: the counter, the
// closing messages, output names, skipped entries, the error path, the hand-off points, and
// outputs checked against an independent pipeline of libjpeg-turbo's and ImageMagick's tools.
#include "convert/ConversionRun.h"

#include "ScriptedHost.h"
#include "base/Error.h"
#include "base/IniFile.h"
#include "lang/MessageTable.h"
#include "picture/JpegCodec.h"
#include "picture/Raster.h"
#include "picture/ScaledDrawing.h"
#include "support/ExifJpeg.h"
#include "support/QStringPrinting.h"
#include "support/TestTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace TestTools;

namespace {

// Drives ConversionRun through a ScriptedHost and checks what the run leaves behind: the text
// events the host records, the files in the output folder, and the host's remaining list and
// report. The host answers failure, crop and video questions from lists the test fills in
// beforehand. The fixture creates in/ and out/ under a temporary folder, loads the default message
// table and points the settings at out/. Each test adjusts the settings, builds a host over its
// entries and calls run(), which copies those settings and the table into the host. Outputs are
// compared byte for byte with referenceOutput's external tool chain, by PSNR, or by per-pixel
// colour distance.
const QString kFinished = QStringLiteral("message Конвертирование завершено. | Внимание");
// The closing event expected when a crop or video dialog cancels the run: message text and title
// joined by " | ", the same shape as kFinished.
const QString kCancelled = QStringLiteral("message Конвертирование прервано. | Внимание");

// Each test gets its own QTemporaryDir, so no output carries over between tests. Cases looping
// inside one test share out/ unless they clear it themselves.
class ConversionRunTest : public ::testing::Test {
protected:
    // A failed mkpath aborts the test through ASSERT. outputFolder is set here, so tests that
    // never touch it write into out/.
    void SetUp() override
    {
        messages.loadDefaults();
        ASSERT_TRUE(QDir().mkpath(in()));
        ASSERT_TRUE(QDir().mkpath(out()));
        settings.outputFolder = out();
    }

    QString in(const QString &name = {}) const { return dir.filePath(QStringLiteral("in/") + name); }
    QString out(const QString &name = {}) const { return dir.filePath(QStringLiteral("out/") + name); }

    // A JPEG photograph of the given size in the input folder.
    QString jpeg(const QString &name, int w, int h, unsigned seed = 1)
    {
        const QString path = in(name);
        EXPECT_TRUE(writeFile(path, JpegCodec::encode(syntheticPhoto(w, h, seed), 90)));
        return path;
    }

    // The same synthetic picture jpeg() would make for this seed, stored losslessly as BMP.
    QString bitmap(const QString &name, int w, int h, unsigned seed = 1)
    {
        const QString path = in(name);
        EXPECT_TRUE(syntheticPhoto(w, h, seed).save(path, "BMP"));
        return path;
    }

    // Runs; returns the reasons of the entries that failed as the host was told them, a line
    // each (empty when none failed).
    QString run(ScriptedHost &host)
    {
        host.settings = settings;
        host.messages = &messages;
        ConversionRun(host).run();
        QStringList failed;
        for (const QString &event : host.events)
            if (event.startsWith(QLatin1String("failed ")))
                failed << event.mid(7);
        return failed.join(QLatin1Char('\n'));
    }

    // Sorted by name, case-sensitively, so the comparisons do not depend on the order files were
    // written.
    QStringList outputFiles() const { return QDir(out()).entryList(QDir::Files, QDir::Name); }

    // Removing this folder with the fixture deletes every input and output of the test.
    QTemporaryDir dir;
    MessageTable messages;
    ConversionSettings settings;
};

// What our engine must write for one input: the independent pipeline of the reference tools.
// djpeg decodes with the float IDCT, ImageMagick samples the nearest pixels and cuts, cjpeg
// encodes with the float DCT and baseline tables.
QByteArray referenceOutput(const QString &input, const QString &magickGeometry, int quality)
{
    const ToolResult decoded = runTool(
        QStringLiteral("djpeg"), {QStringLiteral("-dct"), QStringLiteral("float"), QStringLiteral("-pnm"), input});
    EXPECT_EQ(decoded.exitCode, 0);
    const ToolResult sampled = runTool(kMagick,
                                       QStringList{QStringLiteral("ppm:-")} + magickGeometry.split(QLatin1Char(' ')) +
                                           QStringList{QStringLiteral("+repage"), QStringLiteral("ppm:-")},
                                       decoded.out);
    EXPECT_EQ(sampled.exitCode, 0) << sampled.err.constData();
    const ToolResult encoded = runTool(QStringLiteral("cjpeg"),
                                       {QStringLiteral("-dct"), QStringLiteral("float"), QStringLiteral("-quality"),
                                        QString::number(quality), QStringLiteral("-baseline")},
                                       sampled.out);
    EXPECT_EQ(encoded.exitCode, 0);
    return encoded.out;
}

// firstFrame returns a blank picture of the given screen size, so the run computes its geometry
// from that size alone. convert writes no file; it appends one line with the target, draw
// rectangle, turns and output file name to the caller's log.
class FakeGif : public GifEntry {
public:
    FakeGif(QSize screen, QStringList &log) : m_screen(screen), m_log(log) {}
    QImage firstFrame() const override { return Raster::newPicture(m_screen.width(), m_screen.height()); }
    // The unnamed int and Pipeline arguments are ignored; only the geometry, turns and output name
    // reach the log.
    void convert(const OutputGeometry &g, int turns, int, Pipeline, const QString &outputPath) override
    {
        m_log << QStringLiteral("gif %1x%2 (%3,%4,%5,%6) turns %7 -> %8")
                     .arg(g.target.width())
                     .arg(g.target.height())
                     .arg(g.drawRect.left)
                     .arg(g.drawRect.top)
                     .arg(g.drawRect.right)
                     .arg(g.drawRect.bottom)
                     .arg(turns)
                     .arg(QFileInfo(outputPath).fileName());
    }

private:
    QSize m_screen;
    // A reference to the test's list, which must outlive this object.
    QStringList &m_log;
};

} // namespace

TEST_F(ConversionRunTest, AnEmptyListShowsOnlyTheFinishedMessage)
{
    // With no entries the run still reports started 0 and ended, then the plain finished message,
    // with no entry or written events.
    ScriptedHost host({});
    EXPECT_EQ(run(host), QString());
    EXPECT_EQ(host.events, (QStringList{QStringLiteral("started 0"), QStringLiteral("ended"), kFinished}));
}

TEST_F(ConversionRunTest, ThreeJpegsCountUpAndAreWritten)
{
    // All three sources, whatever their proportions, come out at the default 128x96. Each entry's
    // counter line is followed by its written event, and the list ends empty.
    ScriptedHost host({jpeg(QStringLiteral("a.jpg"), 200, 150), jpeg(QStringLiteral("b.jpg"), 400, 100),
                       jpeg(QStringLiteral("c.jpg"), 100, 200)});
    EXPECT_EQ(run(host), QString());
    EXPECT_EQ(host.events, (QStringList{QStringLiteral("started 3"), QStringLiteral("entry 1/3 Картинка 1 из 3"),
                                        QStringLiteral("written %1 128x96").arg(out(QStringLiteral("a.jpg"))),
                                        QStringLiteral("entry 2/3 Картинка 2 из 3"),
                                        QStringLiteral("written %1 128x96").arg(out(QStringLiteral("b.jpg"))),
                                        QStringLiteral("entry 3/3 Картинка 3 из 3"),
                                        QStringLiteral("written %1 128x96").arg(out(QStringLiteral("c.jpg"))),
                                        QStringLiteral("ended"), kFinished}));
    EXPECT_TRUE(host.entries.isEmpty());
    EXPECT_EQ(outputFiles(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")}));
}

TEST_F(ConversionRunTest, OutputsEqualTheReferenceToolsPipeline)
{
    // Odd source sizes: the centre of a target pixel then never falls exactly on a border
    // between source pixels, where ImageMagick's floating-point rounding and our exact one may
    // pick different neighbours.
    settings.pipeline = Pipeline::Classic;
    const QString wide = jpeg(QStringLiteral("wide.jpg"), 401, 101, 3);
    const QString tall = jpeg(QStringLiteral("tall.jpg"), 99, 199, 4);
    // Worked numbers for the geometries below. The wide 401x101 source covering 128x96 scales by
    // 96/101: 401*96/101 = 381.1 gives 381x96; centre offset (381-128)/2 = 126.5 is cut to 126;
    // top right is 381-128 = 253. The tall 99x199 source into 101x80 scales by 101/99: height 203;
    // centre (203-80)/2 = 61.5 gives 61; bottom left 203-80 = 123. Fit of the wide source gives
    // 128 by 101*128/401 = 32.2, so 32.
    const struct {
        FitMode mode;
        CropAnchor anchor;
        QSize target;
        QString input;
        QString magick; // ImageMagick's steps after the decode
        int quality;
    } cases[] = {
        {FitMode::Crop, CropAnchor::Centre, {128, 96}, wide, QStringLiteral("-sample 381x96! -crop 128x96+126+0"), 80},
        {FitMode::Crop,
         CropAnchor::TopRight,
         {128, 96},
         wide,
         QStringLiteral("-sample 381x96! -crop 128x96+253+0"),
         80},
        {FitMode::Crop, CropAnchor::Centre, {101, 80}, tall, QStringLiteral("-sample 101x203! -crop 101x80+0+61"), 80},
        {FitMode::Crop,
         CropAnchor::BottomLeft,
         {101, 80},
         tall,
         QStringLiteral("-sample 101x203! -crop 101x80+0+123"),
         1},
        {FitMode::Fit, CropAnchor::Centre, {128, 96}, wide, QStringLiteral("-sample 128x32!"), 100},
        {FitMode::Stretch, CropAnchor::Centre, {64, 64}, tall, QStringLiteral("-sample 64x64!"), 50},
    };
    // Each case writes the same output name in out/. That replaces the previous case's file, which
    // is neither a source nor an earlier output of this run.
    for (const auto &c : cases) {
        settings.fitMode = c.mode;
        settings.anchor = c.anchor;
        settings.target = c.target;
        settings.quality = c.quality;
        ScriptedHost host({c.input});
        ASSERT_EQ(run(host), QString());
        // The sources already end in .jpg, so the output keeps the input's file name.
        const QString written = out(QFileInfo(c.input).fileName());
        EXPECT_EQ(readFile(written), referenceOutput(c.input, c.magick, c.quality)) << c.magick.toStdString();
    }
}

// The default pipeline's pictures come close to ImageMagick's Lanczos resize of the full
// picture, although a large photograph is decoded at a quarter of its size first, also when it
// is stored sideways; the classic pipeline's nearest pixels come nowhere near.
TEST_F(ConversionRunTest, SmoothOutputsFollowALanczosRendering)
{
    using namespace ExifJpeg;
    // Encoded once. Each case prepends its own EXIF block, so only the stored orientation changes
    // between cases.
    const QByteArray stored = JpegCodec::encode(syntheticPhoto(1701, 1301, 6), 92);
    // Worked numbers: 1701x1301 covering 128x96 gives width 128 and height 1301*128/1701 = 97.9,
    // so 98. The centre crop starts at (98-96)/2 = 1; bottom right starts at 98-96 = 2. Fit gives
    // height 96 and width 1701*96/1301 = 125.5, so 126. For orientations 6 and 7, -auto-orient
    // turns the reference upright before the stretch.
    const struct {
        FitMode mode;
        CropAnchor anchor;
        QSize target;
        int orientation;
        QString magick; // after the decode
    } cases[] = {
        {FitMode::Crop, CropAnchor::Centre, {128, 96}, 1, QStringLiteral("-resize 128x98! -crop 128x96+0+1")},
        {FitMode::Crop, CropAnchor::BottomRight, {128, 96}, 1, QStringLiteral("-resize 128x98! -crop 128x96+0+2")},
        {FitMode::Fit, CropAnchor::Centre, {128, 96}, 1, QStringLiteral("-resize 126x96!")},
        {FitMode::Stretch, CropAnchor::Centre, {64, 64}, 1, QStringLiteral("-resize 64x64!")},
        {FitMode::Stretch, CropAnchor::Centre, {96, 128}, 6, QStringLiteral("-auto-orient -resize 96x128!")},
        {FitMode::Stretch, CropAnchor::Centre, {96, 128}, 7, QStringLiteral("-auto-orient -resize 96x128!")},
    };
    const QString photo = in(QStringLiteral("big.jpg"));
    const QString reference = in(QStringLiteral("reference.png"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.magick.toStdString());
        ASSERT_TRUE(writeFile(photo, withApp1(stored, exifBlock(c.orientation))));
        // The Lanczos reference is rendered to a PNG in the input folder and read back as the
        // expected picture.
        ASSERT_EQ(runTool(kMagick, QStringList{photo, QStringLiteral("-filter"), QStringLiteral("Lanczos")} +
                                       c.magick.split(QLatin1Char(' ')) +
                                       QStringList{QStringLiteral("+repage"), reference})
                      .exitCode,
                  0);
        const QImage expected(reference);
        // Indexed by the pipeline's integer value, so Smooth and Classic must convert to 0 and 1.
        double quality[2] = {};
        for (const Pipeline pipeline : {Pipeline::Smooth, Pipeline::Classic}) {
            settings.fitMode = c.mode;
            settings.anchor = c.anchor;
            settings.target = c.target;
            settings.quality = 100;
            settings.pipeline = pipeline;
            ScriptedHost host({photo});
            ASSERT_EQ(run(host), QString());
            quality[int(pipeline)] = psnr(JpegCodec::decodeFile(out(QStringLiteral("big.jpg"))), expected);
        }
        // The smooth output must reach 44 dB and beat the classic output by at least 8 dB against
        // the same reference.
        EXPECT_GE(quality[int(Pipeline::Smooth)], 44.0);
        EXPECT_GE(quality[int(Pipeline::Smooth)], quality[int(Pipeline::Classic)] + 8.0);
    }
}

TEST_F(ConversionRunTest, BitmapsBecomeJpegsNamedAfterTheEntry)
{
    // Only the last extension is replaced: a.b.bmp becomes a.b.jpg, and Photo.JPG becomes
    // Photo.jpg with a lower-case extension.
    const QString bmp = bitmap(QStringLiteral("a.b.bmp"), 64, 48);
    const QString upper = jpeg(QStringLiteral("Photo.JPG"), 64, 48);
    ScriptedHost host({bmp, upper});
    EXPECT_EQ(run(host), QString());
    // Name order is case-sensitive, so the upper-case P sorts before a.
    EXPECT_EQ(outputFiles(), (QStringList{QStringLiteral("Photo.jpg"), QStringLiteral("a.b.jpg")}));
    // The bitmap's pixels, scaled to the target (equal ratios: twice as large).
    QImage expected = Raster::newPicture(128, 96);
    drawScaled(expected, QRect(0, 0, 128, 96), syntheticPhoto(64, 48), Pipeline::Smooth);
    EXPECT_EQ(readFile(out(QStringLiteral("a.b.jpg"))), JpegCodec::encode(expected, 80));
}

// No output replaces a source picture of the run (its own entry or a later one) or a file
// written earlier in the run, however the folder is spelt; any other file of the name is
// replaced, and a symbolic link of the name is replaced as a link, its target untouched. Each
// case runs in a folder of its own: the entries, the output folder, files and links in place
// before, the paths written in the order of the entries, and how many outputs took another
// name to keep a source and to keep an earlier output, as the closing message says.
TEST_F(ConversionRunTest, NoOutputReplacesASourceOrAnEarlierOutput)
{
    // Worked case, x.bmp and x.jpg into in/: x.jpg is a source, so x.bmp's output moves to x
    // (2).jpg. x.jpg's own name is a source and its next name is taken, so it gets x (3).jpg; both
    // count as kept sources. In the last case, in/a.jpg is free because the source lives in
    // in/sub. a.bmp's output then meets that earlier output and becomes a (2).jpg, counted once as
    // a kept output.
    const struct {
        const char *what;
        QStringList entries;                      // relative to the case's folder; made as pictures unless "link"
        QString outputFolder;                     // relative to the case's folder
        QStringList before;                       // other files in place before the run
        QList<std::pair<QString, QString>> links; // links in place before the run, and their targets
        QStringList written;
        int keptSources;
        int keptOutputs;
    } cases[] = {
        {"the output folder is the pictures' folder", {"in/IMG.jpg"}, "in", {}, {}, {"in/IMG (2).jpg"}, 1, 0},
        {"x.bmp and x.jpg into another folder",
         {"in/x.bmp", "in/x.jpg"},
         "out",
         {},
         {},
         {"out/x.jpg", "out/x (2).jpg"},
         0,
         1},
        {"x.bmp and x.jpg into their own folder",
         {"in/x.bmp", "in/x.jpg"},
         "in",
         {},
         {},
         {"in/x (2).jpg", "in/x (3).jpg"},
         2,
         0},
        {"a.jpg from two folders", {"in/a.jpg", "in/sub/a.jpg"}, "out", {}, {}, {"out/a.jpg", "out/a (2).jpg"}, 0, 1},
        {"the same folder spelt with ./", {"in/IMG.jpg"}, "in/./", {}, {}, {"in/./IMG (2).jpg"}, 1, 0},
        {"the same folder through a link", {"in/IMG.jpg"}, "link", {}, {}, {"link/IMG (2).jpg"}, 1, 0},
        {"the entry through a link", {"link/IMG.jpg"}, "in", {}, {}, {"in/IMG (2).jpg"}, 1, 0},
        {"a free name is free on disk too", {"in/IMG.jpg"}, "in", {"in/IMG (2).jpg"}, {}, {"in/IMG (3).jpg"}, 1, 0},
        {"another file of the name is replaced", {"in/IMG.jpg"}, "out", {"out/IMG.jpg"}, {}, {"out/IMG.jpg"}, 0, 0},
        {"a link of the name is replaced, not its target",
         {"in/IMG.jpg"},
         "out",
         {"target.txt"},
         {{"out/IMG.jpg", "target.txt"}},
         {"out/IMG.jpg"},
         0,
         0},
        {"a link of the name to a source is replaced, not the source",
         {"in/IMG.jpg"},
         "out",
         {},
         {{"out/IMG.jpg", "in/IMG.jpg"}},
         {"out/IMG.jpg"},
         0,
         0},
        {"a source kept, then an earlier output",
         {"in/IMG.jpg", "in/sub/a.jpg", "in/a.bmp"},
         "in",
         {},
         {},
         {"in/IMG (2).jpg", "in/a.jpg", "in/a (2).jpg"},
         1,
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case, so files left by one case never block names in the next.
        QTemporaryDir caseDir;
        const auto at = [&](const QString &name) { return caseDir.filePath(name); };
        ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("in/sub"))));
        ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("out"))));
        // in/ is reached through this link in the cases that spell a folder or an entry through
        // it.
        ASSERT_TRUE(QFile::link(at(QStringLiteral("in")), at(QStringLiteral("link"))));
        QStringList entries;
        // Byte contents recorded before the run; every file listed here must be unchanged
        // afterwards.
        QHash<QString, QByteArray> kept; // the sources and the files links point to
        // A new seed per entry gives each source different bytes, so a replaced source cannot
        // compare equal by chance.
        unsigned seed = 1;
        for (const QString &entry : c.entries) {
            entries << at(entry);
            const QImage picture = syntheticPhoto(64, 48, seed++);
            // Entries under link/ are written through the link into in/, so the source exists
            // under both spellings.
            ASSERT_TRUE(entry.endsWith(QLatin1String(".bmp")) ? picture.save(at(entry), "BMP")
                                                              : writeFile(at(entry), JpegCodec::encode(picture, 90)));
            kept.insert(at(entry), readFile(at(entry)));
        }
        for (const QString &file : c.before)
            ASSERT_TRUE(writeFile(at(file), "an older file"));
        for (const auto &[link, target] : c.links) {
            ASSERT_TRUE(QFile::link(at(target), at(link)));
            kept.insert(at(target), readFile(at(target)));
        }

        settings.outputFolder = at(c.outputFolder);
        ScriptedHost host(entries);
        ASSERT_EQ(run(host), QString());
        QStringList written;
        for (const QString &event : host.events) {
            if (event.startsWith(QLatin1String("written ")))
                written << event.mid(8).chopped(7); // less " 128x96"
        }
        QStringList expected;
        for (const QString &file : c.written)
            expected << at(file);
        EXPECT_EQ(written, expected);
        // A replaced source or link target shows up here with its path.
        for (auto file = kept.cbegin(); file != kept.cend(); ++file)
            EXPECT_EQ(readFile(file.key()), file.value()) << file.key().toStdString() << " was replaced";
        // Each output must be a real file at the default target size. This includes outputs whose
        // name was a link before the run.
        for (const QString &file : written) {
            EXPECT_EQ(JpegCodec::decodeFile(file).size(), QSize(128, 96)) << file.toStdString();
            EXPECT_FALSE(QFileInfo(file).isSymLink()) << file.toStdString();
        }
        // Each extra line appears only when its count is above zero, in the order kept sources,
        // then kept outputs.
        QString closing = QStringLiteral("Конвертирование завершено.");
        if (c.keptSources > 0)
            closing +=
                QStringLiteral("\nФайлов, записанных под другим именем, чтобы не заменить исходные картинки: %1.")
                    .arg(c.keptSources);
        if (c.keptOutputs > 0)
            closing +=
                QStringLiteral("\nФайлов, записанных под другим именем, чтобы не заменить уже записанные файлы: %1.")
                    .arg(c.keptOutputs);
        EXPECT_EQ(host.events.last(), QStringLiteral("message %1 | Внимание").arg(closing));
    }
}

// Settings changed while a run is in progress (the window stays usable) apply from the next
// entry on: size, mode, quality and output folder are read at each entry's start.
TEST_F(ConversionRunTest, EachEntryTakesTheSettingsOfItsStart)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("other"))));
    // Classic output can be rebuilt here with Raster::stretchDraw.
    settings.pipeline = Pipeline::Classic; // outputs the test can make alike by hand
    const QString a = jpeg(QStringLiteral("a.jpg"), 64, 48, 1);
    const QString b = jpeg(QStringLiteral("b.jpg"), 64, 48, 2);
    ScriptedHost host({a, b});
    int started = 0;
    // The hook runs at each entry's start. On the second start it changes the host's copy of the
    // settings, so a keeps the first settings and b takes the new ones.
    host.onEntryStarted = [&] {
        if (++started == 2) {
            host.settings.target = QSize(40, 40);
            host.settings.fitMode = FitMode::Stretch;
            host.settings.quality = 10;
            host.settings.outputFolder = dir.filePath(QStringLiteral("other"));
        }
    };
    EXPECT_EQ(run(host), QString());
    // What the engine makes of each source at the given size and quality.
    const auto expected = [](const QString &source, QSize size, int quality) {
        QImage target = Raster::newPicture(size.width(), size.height());
        Raster::stretchDraw(target, QRect(QPoint(0, 0), size), JpegCodec::decodeFile(source));
        return JpegCodec::encode(target, quality);
    };
    EXPECT_EQ(readFile(out(QStringLiteral("a.jpg"))), expected(a, QSize(128, 96), 80));
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("other/b.jpg"))), expected(b, QSize(40, 40), 10));
    // b went to other/, so out/ holds only a.
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("a.jpg")});
}

TEST_F(ConversionRunTest, EntriesOfOtherKindsLeaveTheListWithoutOutput)
{
    // .xcf is no entry kind of the run; without their hosts' converters GIF and video are left out.
    const QString xcf = in(QStringLiteral("p.xcf"));
    ASSERT_TRUE(syntheticPhoto(8, 8).save(xcf, "PNG"));
    const QString photo = jpeg(QStringLiteral("last.jpg"), 40, 30);
    // x.jfif and noextension do not exist. No GIF or video converter is set on this host, yet
    // film.avi still produces a video event.
    ScriptedHost host({xcf, in(QStringLiteral("x.jfif")), in(QStringLiteral("noextension")),
                       in(QStringLiteral("anim.gif")), in(QStringLiteral("film.avi")), photo});
    EXPECT_EQ(run(host), QString());
    // Every entry leaves the list, including those that produce no output.
    EXPECT_TRUE(host.entries.isEmpty());
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("last.jpg")});
    EXPECT_TRUE(host.events.contains(QStringLiteral("entry 6/6 Картинка 6 из 6")));
    EXPECT_TRUE(host.events.contains(QStringLiteral("video film.avi")));
    EXPECT_EQ(host.events.last(), kFinished);
}

// A JPEG that ends early converts with what it holds; the closing message counts it and names
// it with the reason.
TEST_F(ConversionRunTest, AJpegThatEndsEarlyConvertsWithAWarningNamingIt)
{
    const QString whole = jpeg(QStringLiteral("whole.jpg"), 64, 48);
    const QString cut = in(QStringLiteral("cut.jpg"));
    // Cutting the last 400 bytes removes the end of the JPEG data, which makes it a file that ends
    // early.
    ASSERT_TRUE(writeFile(cut, readFile(whole).chopped(400)));
    ScriptedHost host({whole, cut});
    // The truncated file is not a failure. It is written, then counted and named with its reason
    // in the closing message.
    ASSERT_EQ(run(host), QString());
    EXPECT_EQ(outputFiles(), (QStringList{QStringLiteral("cut.jpg"), QStringLiteral("whole.jpg")}));
    EXPECT_EQ(host.events.last(),
              QStringLiteral("message Конвертирование завершено.\nФайлов, прочитанных с предупреждением: 1.\n%1: "
                             "the file ends early: what it holds is converted, the rest is grey | Внимание")
                  .arg(cut));
}

// A failing entry is the host's to decide on: Stop ends the run with the failing entry and
// those after it still in the list; Skip goes on with the next entry; Skip all goes on and asks no
// more. The closing message lists every entry not converted.
TEST_F(ConversionRunTest, AFailingEntryIsSkippedOrStopsTheRun)
{
    // Each failure reason is the entry's path followed by this text.
    const QString notJpeg = QStringLiteral(": not a JPEG picture");
    const struct {
        const char *name;
        std::deque<FailureChoice> answers;
        int questions;
        QStringList left;
        QStringList written;
        bool stopped;
    } cases[] = {
        {"stop", {FailureChoice::Stop}, 1, {"d1.jpg", "c.jpg", "d2.jpg"}, {"a.jpg"}, true},
        {"skip", {FailureChoice::Skip, FailureChoice::Skip}, 2, {}, {"a.jpg", "c.jpg"}, false},
        {"skip all", {FailureChoice::SkipAll}, 1, {}, {"a.jpg", "c.jpg"}, false},
        {"skip, then stop", {FailureChoice::Skip, FailureChoice::Stop}, 2, {"d2.jpg"}, {"a.jpg", "c.jpg"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share out/, so earlier cases' outputs are removed first.
        for (const QString &file : outputFiles())
            QFile::remove(out(file));
        const QString a = jpeg(QStringLiteral("a.jpg"), 40, 30);
        const QString d1 = in(QStringLiteral("d1.jpg"));
        const QString d2 = in(QStringLiteral("d2.jpg"));
        ASSERT_TRUE(writeFile(d1, "this is no JPEG"));
        ASSERT_TRUE(writeFile(d2, "nor is this"));
        const QString cJpeg = jpeg(QStringLiteral("c.jpg"), 40, 30);
        ScriptedHost host({a, d1, cJpeg, d2});
        host.failureAnswers = c.answers;
        // Every question the host was asked, one reason per line, in entry order.
        const QStringList asked = run(host).split(QLatin1Char('\n'));
        EXPECT_EQ(int(asked.size()), c.questions);
        EXPECT_EQ(asked.first(), d1 + notJpeg);
        QStringList left;
        for (const QString &entry : c.left)
            left << in(entry);
        EXPECT_EQ(host.entries, left);
        EXPECT_EQ(outputFiles(), c.written);
        EXPECT_EQ(host.report.stopped, c.stopped);
        EXPECT_EQ(host.report.written, int(c.written.size()));
        EXPECT_EQ(host.report.outputFolder, out());
        EXPECT_EQ(host.report.notConverted.first(), d1 + notJpeg);
        // After a stop at d1, d2 is never tried, so only d1 is listed; otherwise d1 and d2 are
        // both listed.
        EXPECT_EQ(host.report.notConverted.size(), c.name == std::string("stop") ? 1 : 2);
        EXPECT_TRUE(host.events.last().startsWith(QStringLiteral("message "))) << "the closing message ends the run";
    }
}

// Asked between entries, a stop ends the run before the next entry; the entry under way
// finishes.
TEST_F(ConversionRunTest, AStopAskedDuringAnEntryEndsTheRunAfterIt)
{
    const QString a = jpeg(QStringLiteral("a.jpg"), 40, 30);
    const QString b = jpeg(QStringLiteral("b.jpg"), 40, 30);
    ScriptedHost host({a, b});
    // stopAsked becomes true at the start whose list holds one entry. The run then writes only
    // a.jpg and leaves b in the list.
    host.onEntryStarted = [&host] { host.stopAsked = host.entries.size() == 1; };
    EXPECT_EQ(run(host), QString());
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("a.jpg")});
    EXPECT_EQ(host.entries, QStringList{b});
    EXPECT_TRUE(host.report.stopped);
    EXPECT_EQ(host.report.written, 1);
    // The message table's stopped line follows the finished text in the closing message.
    EXPECT_EQ(host.events.last(), QStringLiteral("message Конвертирование завершено.\nstopped | Внимание"));
}

TEST_F(ConversionRunTest, AFailedEntryLeavesTheOldOutputFileIntact)
{
    ASSERT_TRUE(writeFile(out(QStringLiteral("x.jpg")), "the old picture"));
    const QString damaged = in(QStringLiteral("x.bmp"));
    // The file begins with BM, so it is read as a bitmap and fails in decoding. The unrelated
    // x.jpg already in out/ must keep its bytes.
    ASSERT_TRUE(writeFile(damaged, "BM but not a bitmap"));
    ScriptedHost host({damaged});
    EXPECT_EQ(run(host), damaged + QStringLiteral(": damaged or not a BMP picture"));
    EXPECT_EQ(readFile(out(QStringLiteral("x.jpg"))), QByteArray("the old picture"));
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("x.jpg")});
}

TEST_F(ConversionRunTest, AMissingOutputFolderFailsWithCannotCreateFile)
{
    // The missing folder is not created. The write fails with the system's reason, and the entry
    // stays in the list.
    settings.outputFolder = dir.filePath(QStringLiteral("gone"));
    const QString a = jpeg(QStringLiteral("a.jpg"), 40, 30);
    ScriptedHost host({a});
    EXPECT_EQ(run(host), QStringLiteral("Cannot create file %1: No such file or directory")
                             .arg(dir.filePath(QStringLiteral("gone/a.jpg"))));
    EXPECT_EQ(host.entries, QStringList{a});
}

TEST_F(ConversionRunTest, HandPickedWithoutACropDialogFallsBackToTheCentre)
{
    settings.pipeline = Pipeline::Classic;
    const QString wide = jpeg(QStringLiteral("wide.jpg"), 401, 101, 3);
    // HandPicked with no crop answer queued. The "crop 401x101" event shows the source size was
    // offered, and the output equals the centre crop of the pixel-exact test.
    settings.anchor = CropAnchor::HandPicked;
    ScriptedHost host({wide});
    EXPECT_EQ(run(host), QString());
    EXPECT_TRUE(host.events.contains(QStringLiteral("crop 401x101")));
    EXPECT_EQ(readFile(out(QStringLiteral("wide.jpg"))),
              referenceOutput(wide, QStringLiteral("-sample 381x96! -crop 128x96+126+0"), 80));
}

TEST_F(ConversionRunTest, CropStepSkipGoesOnAndCancelStopsWithTheRestInTheList)
{
    settings.anchor = CropAnchor::HandPicked;
    QStringList entries;
    for (int i = 1; i <= 5; ++i)
        entries << jpeg(QStringLiteral("p%1.jpg").arg(i), 40, 30, unsigned(i));
    ScriptedHost host(entries);
    // Answers are consumed one per entry: p1 is accepted with the full target as its draw
    // rectangle, p2 is skipped and leaves the list unwritten, and p3 cancels. That leaves p3 to p5
    // in the list and ends with the cancelled message.
    CropOutcome accept, skip, cancel;
    accept.drawRect = {0, 0, 128, 96};
    skip.result = CropResult::Skip;
    cancel.result = CropResult::Cancel;
    host.cropAnswers = {accept, skip, cancel};
    EXPECT_EQ(run(host), QString());
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("p1.jpg")});
    EXPECT_EQ(host.entries, entries.mid(2)) << "the cancelled entry stays first in the list, and the others";
    EXPECT_EQ(host.events.mid(host.events.size() - 2), (QStringList{QStringLiteral("ended"), kCancelled}));
}

TEST_F(ConversionRunTest, CropStepTurnsAndBrightnessReachTheOutput)
{
    settings.anchor = CropAnchor::HandPicked;
    settings.quality = 100;
    const QString photo = jpeg(QStringLiteral("p.jpg"), 40, 30);
    // Both outcomes turn once and draw over the full target. The test expects brightness 20 to
    // give black and 0 to give white at the two corners and the centre.
    CropOutcome black;
    black.turns = 1;
    black.brightness = 20;
    black.drawRect = {0, 0, 128, 96};
    CropOutcome white = black;
    white.brightness = 0;
    for (const CropOutcome &outcome : {black, white}) {
        ScriptedHost host({photo});
        host.cropAnswers = {outcome};
        EXPECT_EQ(run(host), QString());
        EXPECT_TRUE(host.events.contains(QStringLiteral("turn 1")));
        const QImage written = JpegCodec::decodeFile(out(QStringLiteral("p.jpg")));
        const QRgb expected = outcome.brightness == 20 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        for (const QPoint p : {QPoint(0, 0), QPoint(64, 48), QPoint(127, 95)})
            EXPECT_EQ(written.pixel(p), expected);
    }
}

TEST_F(ConversionRunTest, GifEntriesGoToTheGifConversionWithTheirGeometry)
{
    QStringList log;
    settings.target = QSize(128, 96);
    ScriptedHost host({in(QStringLiteral("anim.GIF"))});
    // Worked geometry: the 400x100 screen covering 128x96 scales by 96/100 to 384x96. The centre
    // offset is (384-128)/2 = 128, so the draw rectangle runs from -128 to -128+384 = 256. The
    // .GIF extension becomes a lower-case .gif.
    host.gifLoader = [&](const QString &) { return std::make_unique<FakeGif>(QSize(400, 100), log); };
    EXPECT_EQ(run(host), QString());
    EXPECT_EQ(log, QStringList{QStringLiteral("gif 128x96 (-128,0,256,96) turns 0 -> anim.gif")});
}

TEST_F(ConversionRunTest, VideoEntriesTakeTheDialogsResult)
{
    const QString photo = jpeg(QStringLiteral("p.jpg"), 40, 30);
    ScriptedHost host({in(QStringLiteral("a.avi")), in(QStringLiteral("b.AVI")), photo});
    // a is accepted and leaves the list without an output file in out/. b is cancelled, which ends
    // the run with b and the photo still listed.
    host.videoAnswers = {CropResult::Accept, CropResult::Cancel};
    EXPECT_EQ(run(host), QString());
    EXPECT_EQ(host.entries, (QStringList{in(QStringLiteral("b.AVI")), photo}));
    EXPECT_TRUE(outputFiles().isEmpty());
    EXPECT_EQ(host.events.last(), kCancelled);
}

TEST_F(ConversionRunTest, ASecondRunDoesNothingWhileOneIsInProgress)
{
    const QString photo = jpeg(QStringLiteral("p.jpg"), 40, 30);
    ScriptedHost host({photo});
    ScriptedHost other({jpeg(QStringLiteral("q.jpg"), 40, 30)});
    bool nestedInProgress = false;
    // The nested run sees inProgress() true and must do nothing: it records no events and leaves
    // its one entry in place.
    host.onEntryStarted = [&] {
        nestedInProgress = ConversionRun::inProgress();
        ConversionRun(other).run(); // as if btnGo were pressed again
    };
    EXPECT_FALSE(ConversionRun::inProgress());
    EXPECT_EQ(run(host), QString());
    EXPECT_TRUE(nestedInProgress);
    EXPECT_TRUE(other.events.isEmpty());
    EXPECT_EQ(other.entries.size(), 1);
    EXPECT_FALSE(ConversionRun::inProgress());
}

TEST_F(ConversionRunTest, TheCounterUsesTheMessageTable)
{
    MessageTable english;
    QTemporaryDir langDir;
    const QString file = langDir.filePath(QStringLiteral("en.ini"));
    // The table supplies the counter's words and the closing text and title, in place of the
    // defaults loaded in SetUp.
    ASSERT_TRUE(writeFile(file, "[STRINGS]\npic1=Picture\npic2=of\nConv2=Done.\nWarning=Note\n"));
    english.load(IniFile(file));
    ScriptedHost host({in(QStringLiteral("skipped.txt"))});
    // ConversionRun is called directly so the host uses this table rather than the fixture's.
    host.settings = settings;
    host.messages = &english;
    ConversionRun(host).run();
    EXPECT_EQ(host.events, (QStringList{QStringLiteral("started 1"), QStringLiteral("entry 1/1 Picture 1 of 1"),
                                        QStringLiteral("ended"), QStringLiteral("message Done. | Note")}));
}

TEST_F(ConversionRunTest, AListEmptiedWhileEventsAreProcessedEndsTheRun)
{
    ScriptedHost host({jpeg(QStringLiteral("a.jpg"), 40, 30), jpeg(QStringLiteral("b.jpg"), 40, 30)});
    // Clearing the list at the first entry's start leaves nothing to convert. The run ends with
    // the plain finished message.
    host.onEntryStarted = [&] { host.entries.clear(); }; // the Delete key on every entry
    EXPECT_EQ(run(host), QString());
    EXPECT_TRUE(outputFiles().isEmpty());
    EXPECT_EQ(host.events.last(), kFinished);
}

namespace {

// The largest difference over the three channels. For example, white against (247,250,255) gives
// max(8,5,0) = 8.
int colourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Today's still formats become JPEG files like any photograph; what is transparent comes out white.
TEST_F(ConversionRunTest, TodaysStillFormatsBecomeJpegsWithTransparencyOnWhite)
{
    // The left half is fully transparent and the right half opaque red, so one output shows both
    // the white background and the kept colour.
    QImage halfClear(40, 30, QImage::Format_ARGB32);
    halfClear.fill(Qt::transparent);
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            halfClear.setPixel(x, y, qRgb(200, 20, 20));
    ASSERT_TRUE(halfClear.save(in(QStringLiteral("a.png")), "PNG"));
    ASSERT_TRUE(syntheticPhoto(40, 30).save(in(QStringLiteral("b.webp")), "WEBP"));
    ASSERT_TRUE(syntheticPhoto(40, 30).save(in(QStringLiteral("c.TIFF")), "TIFF"));
    ScriptedHost host({in(QStringLiteral("a.png")), in(QStringLiteral("b.webp")), in(QStringLiteral("c.TIFF")),
                       jpeg(QStringLiteral("d.jpeg"), 40, 30), jpeg(QStringLiteral("e.JPE"), 40, 30)});
    // The target equals the source size under Stretch, so output pixel positions match the
    // source's one to one.
    settings.target = QSize(40, 30);
    settings.fitMode = FitMode::Stretch;
    settings.quality = 95;
    EXPECT_EQ(run(host), QString());
    // .png, .webp, .TIFF, .jpeg and .JPE all end as .jpg.
    EXPECT_EQ(outputFiles(), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
    const QImage a = JpegCodec::decodeFile(out(QStringLiteral("a.jpg")));
    EXPECT_LE(colourDistance(a.pixel(5, 15), qRgb(255, 255, 255)), 8);
    EXPECT_LE(colourDistance(a.pixel(34, 15), qRgb(200, 20, 20)), 16);
}

// A portrait photograph stored sideways with its EXIF orientation comes out upright; with the
// option off it stays as stored.
TEST_F(ConversionRunTest, PhotosAreTurnedAsTheCameraHeldThem)
{
    using namespace ExifJpeg;
    // A 48x32 landscape whose four quadrants have distinct colours. Each case stores it with a
    // different EXIF orientation, and the target is the 32x48 portrait.
    const QByteArray stored = JpegCodec::encode(quadrants(48, 32), 95);
    const struct {
        int orientation;
        bool autoOrient;
        QRgb topLeft;
        QRgb bottomRight;
    } cases[] = {
        {6, true, kBottomLeft, kTopRight},  // turned clockwise
        {8, true, kTopRight, kBottomLeft},  // turned counter-clockwise
        {6, false, kTopLeft, kBottomRight}, // as stored, stretched into the portrait size
        {1, true, kTopLeft, kBottomRight},
    };
    for (const auto &c : cases) {
        // Combines both fields into one number; for example, orientation 6 with the option on
        // traces as 61.
        SCOPED_TRACE(c.orientation * 10 + int(c.autoOrient));
        const QString photo = in(QStringLiteral("photo.jpg"));
        ASSERT_TRUE(writeFile(photo, withApp1(stored, exifBlock(c.orientation))));
        ScriptedHost host({photo});
        settings.target = QSize(32, 48);
        settings.fitMode = FitMode::Stretch;
        settings.autoOrient = c.autoOrient;
        ASSERT_EQ(run(host), QString());
        const QImage output = JpegCodec::decodeFile(out(QStringLiteral("photo.jpg")));
        ASSERT_EQ(output.size(), QSize(32, 48));
        // The sample points lie 3 pixels in from opposite corners, inside one quadrant and away
        // from its edges. The tolerance of 24 absorbs JPEG error.
        EXPECT_LE(colourDistance(output.pixel(3, 3), c.topLeft), 24);
        EXPECT_LE(colourDistance(output.pixel(28, 44), c.bottomRight), 24);
    }
}

// With a size limit every JPEG fits it where any quality can; one that cannot is written at
// quality 1 and counted in the closing message.
TEST_F(ConversionRunTest, ASizeLimitIsKeptOrReported)
{
    ScriptedHost host({jpeg(QStringLiteral("small.jpg"), 200, 150, 3), jpeg(QStringLiteral("large.jpg"), 800, 600, 4)});
    settings.fitMode = FitMode::Stretch;
    settings.quality = 90;
    settings.target = QSize(200, 150);
    // The size of a 200x150 picture at quality 1. The limit is set 2 KB above that, so any 200x150
    // output can meet it at some quality.
    const qint64 atOne = JpegCodec::encode(syntheticPhoto(200, 150, 4), 1).size();
    settings.maxKb = int(atOne / 1024) + 2;
    EXPECT_EQ(run(host), QString());
    EXPECT_LE(QFileInfo(out(QStringLiteral("small.jpg"))).size(), qint64(settings.maxKb) * 1024);
    EXPECT_EQ(host.events.last(), kFinished);

    // The same source under a 1 KB limit that quality 1 cannot reach. It is still written, larger
    // than 1024 bytes, and counted in the closing message.
    ScriptedHost tight({in(QStringLiteral("small.jpg"))});
    settings.maxKb = 1;
    EXPECT_EQ(run(tight), QString());
    EXPECT_TRUE(QFileInfo(out(QStringLiteral("small.jpg"))).size() > 1024);
    EXPECT_TRUE(tight.events.last().contains(QStringLiteral("завершено.\nФайлов больше заданного предела размера: 1.")))
        << tight.events.last().toStdString();
}

} // namespace
