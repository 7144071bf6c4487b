// quorvex-cli end to end: the built program run without a display, its help, the convert
// command's outputs against the reference tools, its progress lines, error path and exit codes.
#include "CliFixture.h"

#include "base/IniFile.h"
#include "gif/GifAnimation.h"
#include "picture/JpegCodec.h"
#include "support/TestTools.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TestTools;

namespace {

// Runs the built quorvex-cli end to end through the CliTest fixture and checks its help texts,
// exit codes (0 done, 1 a failed run, 2 a wrong command line), report lines and written files.
// Converted JPEGs are compared byte for byte with reference(), which rebuilds the picture with
// djpeg, ImageMagick and cjpeg, so those tests pass --classic and spell out the scaled size and
// crop offsets to expect. The export tests read the written INI files back with IniFile. kSynopsis
// is the convert usage line, matched in the general help and at the start of convert --help.
const char *kSynopsis = "convert --size WxH [--fit stretch|fit|crop] "
                        "[--anchor top-left|top-right|bottom-left|bottom-right|centre] [--quality 1-100] "
                        "[--max-kb N] [--no-auto-orient] [--classic] [--jobs N] [--keep-going] [--quiet] "
                        "[--language NAME|FILE] --out DIR FILE...";

// djpeg -dct float | ImageMagick -sample and -crop | cjpeg -dct float -baseline.
QByteArray reference(const QString &input, const QStringList &magick, int quality)
{
    // Decodes the input to PNM on standard output with float DCT; each stage below reads the
    // previous stage's output bytes as its input, so no temporary file is needed.
    const ToolResult decoded = runTool(
        QStringLiteral("djpeg"), {QStringLiteral("-dct"), QStringLiteral("float"), QStringLiteral("-pnm"), input});
    // ImageMagick reads PPM from standard input and applies the given operations: an exact -sample
    // size marked with "!" and, for crops, -crop WxH+X+Y. Then +repage drops the crop's page
    // offset before PPM is written to standard output.
    const ToolResult sampled = runTool(kMagick,
                                       QStringList{QStringLiteral("ppm:-")} + magick +
                                           QStringList{QStringLiteral("+repage"), QStringLiteral("ppm:-")},
                                       decoded.out);
    // Re-encodes as baseline JPEG with float DCT at the given quality; the returned bytes are what
    // the callers compare the program's output file with.
    const ToolResult encoded = runTool(QStringLiteral("cjpeg"),
                                       {QStringLiteral("-dct"), QStringLiteral("float"), QStringLiteral("-quality"),
                                        QString::number(quality), QStringLiteral("-baseline")},
                                       sampled.out);
    return encoded.out;
}

} // namespace

// The general help exits 0 and holds the convert synopsis and the exit-status table; convert
// --help begins with its own usage line and states the --size range.
TEST(Cli, HelpDocumentsEveryCommand)
{
    const CliResult help = cli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QLatin1String(kSynopsis))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QLatin1String("Usage: quorvex-cli <command>")));
    EXPECT_TRUE(help.out.contains(QLatin1String("Exit status:\n  0  done")));
    EXPECT_TRUE(help.out.contains(QLatin1String("\n  2  a wrong command line")));

    const CliResult convertHelp = cli({QStringLiteral("convert"), QStringLiteral("--help")});
    EXPECT_EQ(convertHelp.exitCode, 0);
    EXPECT_TRUE(convertHelp.out.startsWith(QLatin1String("Usage: quorvex-cli ") + QLatin1String(kSynopsis)));
    EXPECT_TRUE(convertHelp.out.contains(QLatin1String("--size: each side 1 to 4096 pixels.")));

    // With no command, or an unknown one, the text goes to standard error and the exit code is 2,
    // the code for a wrong command line.
    const CliResult none = cli({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.err.contains(QLatin1String("Commands:")));

    const CliResult unknown = cli({QStringLiteral("frobnicate")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QLatin1String("unknown command \"frobnicate\"")));
}

// notes.txt is not a picture: it gets a header as entry 2 but no "->" line and counts as left out
// rather than failed, so the run still exits 0 with nothing on standard error. No --fit, --anchor
// or --quality is given, so the references expect a centre crop at quality 80.
TEST_F(CliTest, ConvertsWithTheProgramsDefaultsAndReportsEachEntry)
{
    // 401 x 301 cropped at the centre to 240 x 320: ScaledSize 426 x 320, 93 columns cut left.
    const QString a = jpeg(QStringLiteral("a.jpg"), 401, 301, 1);
    const QString skipped = in(QStringLiteral("notes.txt"));
    ASSERT_TRUE(writeFile(skipped, "text"));
    // B.JPG comes out as B.jpg: the base name keeps its case and the extension is written in lower
    // case.
    const QString b = jpeg(QStringLiteral("B.JPG"), 99, 199, 2);
    const CliResult result = cli({QStringLiteral("convert"), QStringLiteral("--size"), QStringLiteral("240x320"),
                                  QStringLiteral("--classic"), QStringLiteral("--out"), out(), a, skipped, b});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Six lines: one header per entry, one arrow line per written file (two), and the summary.
    ASSERT_EQ(lines.size(), 6) << result.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Picture 1 of 3: ") + a);
    EXPECT_EQ(lines[1], QStringLiteral("  -> %1 (240x320)").arg(out(QStringLiteral("a.jpg"))));
    EXPECT_EQ(lines[2], QStringLiteral("Picture 2 of 3: ") + skipped);
    EXPECT_EQ(lines[3], QStringLiteral("Picture 3 of 3: ") + b);
    EXPECT_EQ(lines[4], QStringLiteral("  -> %1 (240x320)").arg(out(QStringLiteral("B.jpg"))));
    EXPECT_EQ(lines[5], QStringLiteral("Conversion finished. 3 entries, 2 files written, 1 left out."));

    // Crop scales by the larger ratio, 320 / 301 over 240 / 401, so the height fills 320 and 401 *
    // 320 / 301 = 426.3 gives 426 columns; the centre anchor splits the 186 spare columns into 93
    // on each side.
    EXPECT_EQ(readFile(out(QStringLiteral("a.jpg"))),
              reference(a,
                        {QStringLiteral("-sample"), QStringLiteral("426x320!"), QStringLiteral("-crop"),
                         QStringLiteral("240x320+93+0")},
                        80));
    // 99 x 199 to 240 x 320: ScaledSize 240 x 482, 81 rows cut at the top.
    EXPECT_EQ(readFile(out(QStringLiteral("B.jpg"))),
              reference(b,
                        {QStringLiteral("-sample"), QStringLiteral("240x482!"), QStringLiteral("-crop"),
                         QStringLiteral("240x320+0+81")},
                        80));
}

// Fit takes the smaller ratio, 20 / 40 = 0.5, so the 40 x 30 frames become 20 x 15. Both frames
// must survive with their delays, and the report line gives the size and frame count.
TEST_F(CliTest, ConvertsAGifIntoAnAnimatedGifOfTheFittedSize)
{
    TGIFImage source;
    prepareAnimation(source);
    for (int delay : {4, 9}) {
        QImage frame(40, 30, QImage::Format_RGB32);
        frame.fill(delay == 4 ? Qt::red : Qt::blue);
        addAnimationFrame(source, frame, delay);
    }
    const QString gif = in(QStringLiteral("Clip.GIF"));
    source.saveToFile(gif);
    const CliResult result = cli({QStringLiteral("convert"), QStringLiteral("--size"), QStringLiteral("20x20"),
                                  QStringLiteral("--fit"), QStringLiteral("fit"), QStringLiteral("--out"), out(), gif});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The output keeps the base name but gets a lower-case .gif extension, as JPEG outputs do.
    EXPECT_TRUE(result.out.contains(QStringLiteral("  -> %1 (20x15, 2 frames)\n").arg(out(QStringLiteral("Clip.gif")))))
        << result.out.toStdString();
    TGIFImage written;
    written.loadFromFile(out(QStringLiteral("Clip.gif")));
    ASSERT_EQ(written.count(), 2);
    // frame(1) is the second frame, the one added with delay 9.
    EXPECT_EQ(written.frame(1)->graphicControlExtension()->delay(), 9);
    EXPECT_EQ(written.frame(1)->boundsRect(), QRect(0, 0, 20, 15));
}

// Every case converts the same 401 x 101 source into 128 x 96 and writes out/a.jpg again, so each
// comparison sees the file its own run just wrote.
TEST_F(CliTest, FitStretchAnchorAndQualityOptions)
{
    const QString a = jpeg(QStringLiteral("a.jpg"), 401, 101);
    // options go after --out on the command line, magick holds the ImageMagick operations
    // reference() must apply to match, and quality is the cjpeg quality.
    struct {
        QStringList options;
        QStringList magick;
        int quality;
    } cases[] = {
        {{QStringLiteral("--fit"), QStringLiteral("fit"), QStringLiteral("--quality"), QStringLiteral("100")},
         {QStringLiteral("-sample"), QStringLiteral("128x32!")},
         100},
        {{QStringLiteral("--fit"), QStringLiteral("stretch"), QStringLiteral("--quality"), QStringLiteral("1")},
         {QStringLiteral("-sample"), QStringLiteral("128x96!")},
         1},
        {{QStringLiteral("--anchor"), QStringLiteral("bottom-right")},
         {QStringLiteral("-sample"), QStringLiteral("381x96!"), QStringLiteral("-crop"),
          QStringLiteral("128x96+253+0")},
         80},
        {{QStringLiteral("--fit"), QStringLiteral("crop"), QStringLiteral("--anchor"), QStringLiteral("top-left")},
         {QStringLiteral("-sample"), QStringLiteral("381x96!"), QStringLiteral("-crop"), QStringLiteral("128x96+0+0")},
         80},
    };
    for (const auto &c : cases) {
        const CliResult result =
            cli(QStringList{QStringLiteral("convert"), QStringLiteral("--classic"), QStringLiteral("--size"),
                            QStringLiteral("128x96"), QStringLiteral("--out"), out()} +
                c.options + QStringList{a});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(readFile(out(QStringLiteral("a.jpg"))), reference(a, c.magick, c.quality))
            << c.options.join(' ').toStdString();
    }
}

// Runs from the input folder, the second argument of cli(), so rel.jpg and ../out/ resolve against
// it. The trailing slash still leads to out/rel.jpg, and the report names the input by its full
// path.
TEST_F(CliTest, RelativePathsAndAnOutputFolderWithATrailingSlash)
{
    jpeg(QStringLiteral("rel.jpg"), 64, 48);
    const CliResult result = cli({QStringLiteral("convert"), QStringLiteral("--size"), QStringLiteral("32x24"),
                                  QStringLiteral("--out"), QStringLiteral("../out/"), QStringLiteral("rel.jpg")},
                                 in());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(JpegCodec::decodeFile(out(QStringLiteral("rel.jpg"))).size(), QSize(32, 24));
    EXPECT_TRUE(result.out.contains(in(QStringLiteral("rel.jpg"))));
}

// --jobs 1 runs the entries in order: a.jpg is written, damaged.jpg fails and c.jpg never starts.
TEST_F(CliTest, AnErrorStopsTheRunPrintsTheMessageAndExitsWithOne)
{
    const QString a = jpeg(QStringLiteral("a.jpg"), 40, 30);
    const QString damaged = in(QStringLiteral("damaged.jpg"));
    ASSERT_TRUE(writeFile(damaged, "no jpeg here"));
    const QString c = jpeg(QStringLiteral("c.jpg"), 40, 30);
    const CliResult result =
        cli({QStringLiteral("convert"), QStringLiteral("--jobs"), QStringLiteral("1"), QStringLiteral("--size"),
             QStringLiteral("32x24"), QStringLiteral("--out"), out(), a, damaged, c});
    EXPECT_EQ(result.exitCode, 1);
    // Standard error starts with the failing entry's reason. It ends with a line naming where the
    // run stopped, then one "Not converted:" line per entry left, the failing one included.
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("quorvex-cli convert: %1: not a JPEG picture\n").arg(damaged)))
        << result.err.toStdString();
    EXPECT_TRUE(result.err.endsWith(QStringLiteral("\nStopped at %1; 2 of 3 entries not converted, 1 files written.\n"
                                                   "Not converted: %1\nNot converted: %2\n")
                                        .arg(damaged, c)))
        << result.err.toStdString();
    // Standard output ends at the failing entry's header, with no summary line after it.
    EXPECT_TRUE(result.out.endsWith(QStringLiteral("Picture 2 of 3: %1\n").arg(damaged))) << result.out.toStdString();
    // Only a.jpg is in the output folder, so the failed entry leaves no partial file.
    EXPECT_EQ(QDir(out()).entryList(QDir::Files), QStringList{QStringLiteral("a.jpg")});
}

TEST_F(CliTest, AMissingOutputFolderIsMadeWithItsParents)
{
    const QString a = jpeg(QStringLiteral("a.jpg"), 40, 30);
    const QString made = dir.filePath(QStringLiteral("new/deeper"));
    const CliResult result = cli({QStringLiteral("convert"), QStringLiteral("--size"), QStringLiteral("32x24"),
                                  QStringLiteral("--out"), made, a});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(JpegCodec::decodeFile(made + QStringLiteral("/a.jpg")).size(), QSize(32, 24));
}

// Files and folders the user may not write: the message names the file and the system's
// reason, the run stops, and a file there before stays as it was.
TEST_F(CliTest, AnOutputThatCannotBeCreatedNamesTheReason)
{
    const QString a = jpeg(QStringLiteral("a.jpg"), 40, 30);
    const QString b = jpeg(QStringLiteral("b.jpg"), 40, 30);
    // A file already sits at out/a.jpg; the second case tries to write there and must leave its
    // bytes unchanged.
    ASSERT_TRUE(writeFile(out(QStringLiteral("a.jpg")), "the old picture"));
    // readable grants read and search to everyone and write to no one. The root and input folders
    // get the owner's write bit back, but the output folder does not, so only writes into out()
    // are refused.
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (const QString &folder : {dir.path(), in()})
        ASSERT_TRUE(QFile::setPermissions(folder, readable | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(out(), readable));
    // Three refusals: a new file in the read-only folder, a file already there, and a missing
    // subfolder that would have to be made inside it. Each message ends with the system's reason
    // text.
    const struct {
        QString file;
        QString outputFolder;
        QString message;
    } cases[] = {
        {b, out(), QStringLiteral("Cannot create file %1: Permission denied").arg(out(QStringLiteral("b.jpg")))},
        {a, out(), QStringLiteral("Cannot create file %1: Permission denied").arg(out(QStringLiteral("a.jpg")))},
        {a, out(QStringLiteral("sub")),
         QStringLiteral("Cannot create folder %1: Permission denied").arg(out(QStringLiteral("sub")))},
    };
    for (const auto &c : cases) {
        // Each run is made As::Unprivileged and must exit 1 with the message first on standard
        // error.
        const CliResult refused = cli({QStringLiteral("convert"), QStringLiteral("--size"), QStringLiteral("32x24"),
                                       QStringLiteral("--out"), c.outputFolder, c.file},
                                      {}, As::Unprivileged);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("quorvex-cli convert: ") + c.message + QLatin1Char('\n')))
            << refused.err.toStdString();
    }
    // Write permission returns to the output folder before the final checks. The listing then
    // holds only a.jpg with its old bytes, so no refused run left a file or the sub folder behind.
    ASSERT_TRUE(QFile::setPermissions(out(), readable | QFileDevice::WriteOwner));
    EXPECT_EQ(readFile(out(QStringLiteral("a.jpg"))), QByteArray("the old picture"));
    EXPECT_EQ(QDir(out()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("a.jpg")});
}

// With the output folder equal to the pictures' folder the picture is kept and its output
// takes the next free name; the summary counts it.
TEST_F(CliTest, AnOutputNeverReplacesItsSourceAndTheSummaryCountsIt)
{
    // The output folder is the input folder, so the output name a.jpg is the source itself. The
    // program writes a (2).jpg instead, and the source keeps the bytes read before the run.
    const QString a = jpeg(QStringLiteral("a.jpg"), 40, 30);
    const QByteArray original = readFile(a);
    const CliResult result = cli({QStringLiteral("convert"), QStringLiteral("--size"), QStringLiteral("32x24"),
                                  QStringLiteral("--out"), in(), a});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(readFile(a), original);
    EXPECT_TRUE(result.out.contains(QStringLiteral("  -> %1 (32x24)\n").arg(in(QStringLiteral("a (2).jpg")))))
        << result.out.toStdString();
    // Before the usual counts, the summary has a clause ending in ": 1." that counts the outputs
    // renamed this way.
    EXPECT_TRUE(result.out.endsWith(QStringLiteral(": 1. 1 entries, 1 files written, 0 left out.\n")))
        << result.out.toStdString();
}

TEST_F(CliTest, AWrongCommandLineExitsWithTwo)
{
    const QString a = jpeg(QStringLiteral("a.jpg"), 40, 30);
    const QString o = out();
    // Each line leaves out or spoils one option. Every one must exit 2 with standard error
    // starting with "quorvex-cli convert: " and the given text, which is only a prefix, so the
    // rest of the message is free. A lone --size reports its missing value, not the missing --out
    // or files.
    const struct {
        QStringList args;
        const char *message;
    } cases[] = {
        {{QStringLiteral("--out"), o, a}, "--size is required"},
        {{QStringLiteral("--size"), QStringLiteral("32x24"), a}, "--out is required"},
        {{QStringLiteral("--size"), QStringLiteral("32x24"), QStringLiteral("--out"), o}, "no files to convert"},
        {{QStringLiteral("--size"), QStringLiteral("0x24"), QStringLiteral("--out"), o, a}, "--size wants WxH"},
        {{QStringLiteral("--size"), QStringLiteral("4097x24"), QStringLiteral("--out"), o, a},
         "--size wants WxH, each side 1..4096, not \"4097x24\""},
        {{QStringLiteral("--size"), QStringLiteral("32*24"), QStringLiteral("--out"), o, a}, "--size wants WxH"},
        {{QStringLiteral("--size"), QStringLiteral("32x24"), QStringLiteral("--fit"), QStringLiteral("zoom"),
          QStringLiteral("--out"), o, a},
         "--fit wants"},
        {{QStringLiteral("--size"), QStringLiteral("32x24"), QStringLiteral("--anchor"), QStringLiteral("middle"),
          QStringLiteral("--out"), o, a},
         "--anchor wants"},
        {{QStringLiteral("--size"), QStringLiteral("32x24"), QStringLiteral("--quality"), QStringLiteral("0"),
          QStringLiteral("--out"), o, a},
         "--quality wants 1..100"},
        {{QStringLiteral("--size"), QStringLiteral("32x24"), QStringLiteral("--colour"), QStringLiteral("red"),
          QStringLiteral("--out"), o, a},
         "unknown option --colour"},
        {{QStringLiteral("--size")}, "--size needs a value"},
        {{QStringLiteral("--size"), QStringLiteral("32x24"), QStringLiteral("--jobs"), QStringLiteral("0"),
          QStringLiteral("--out"), o, a},
         "--jobs wants 1..256"},
        {{QStringLiteral("--size"), QStringLiteral("32x24"), QStringLiteral("--language"), QStringLiteral("Klingon"),
          QStringLiteral("--out"), o, a},
         "--language: no language file "},
    };
    for (const auto &c : cases) {
        const CliResult result = cli(QStringList{QStringLiteral("convert")} + c.args);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("quorvex-cli convert: ") + QLatin1String(c.message)))
            << result.err.toStdString();
    }
    // No case writes anything to the output folder, not even those whose other options are valid.
    EXPECT_TRUE(QDir(o).entryList(QDir::Files).isEmpty());
}

// export-language builds every window without a display and writes their templates.
TEST_F(CliTest, ExportLanguageWritesTheTemplateOfEveryWindow)
{
    const QString file = dir.filePath(QStringLiteral("Deutsch.ini"));
    const CliResult result =
        cli({QStringLiteral("export-language"), QStringLiteral("--name"), QStringLiteral("Deutsch"), file});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(file)) << result.out.toStdString();
    const QString text = QString::fromUtf8(readFile(file));
    // The file opens with GENERAL holding the --name value, then Form1 with the main window's
    // title.
    EXPECT_TRUE(text.startsWith(QLatin1String("[GENERAL]\nName=Deutsch\n\n[Form1]\nForm1=Quorvex v. 4.0\n")))
        << text.toStdString();
    // at holds the position of the last section found. next > at - 1 means next >= at, so every
    // section must appear in this order, and a missing one fails because indexOf gives -1, even
    // for the first, where at is 0.
    qsizetype at = 0;
    // Each window's template ends with the messages, so their section follows the first window.
    for (const char *section : {"[Form1]", "[STRINGS]", "[fmAbout]", "[fmRezak]", "[fmFilm]", "[fmGauge]"}) {
        const qsizetype next = text.indexOf(QLatin1String(section));
        EXPECT_GT(next, at - 1) << section;
        at = next;
    }
    // These built-in texts are Russian. Each check ties a value to the key that follows it, so key
    // order and %1 placeholders must survive the export.
    EXPECT_TRUE(text.contains(QStringLiteral("\nrg1_2=Вписать, соблюдая пропорции\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nGoToFrame=Переходим на кадр\nFrame=Кадр\nConv3=")));
    EXPECT_TRUE(text.contains(QStringLiteral("исходные картинки: %1.\nConv6=")));
    EXPECT_TRUE(text.contains(QStringLiteral("уже записанные файлы: %1.\nConv4=")));
    EXPECT_TRUE(text.contains(QStringLiteral("предела размера: %1.\nConv5=")));
    EXPECT_TRUE(text.contains(QStringLiteral("с предупреждением: %1.\nOpenSkipped=")));
    EXPECT_TRUE(text.contains(QStringLiteral("не работает с такими файлами:\nRunResult=Результат конвертирования\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Справка лежит здесь: %1\nReasonOutOfMemory=Недостаточно памяти\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("для картинки %1 x %2 точек\nReasonSkinPictureOutside=")));
    EXPECT_TRUE(text.contains(QStringLiteral("начинается раздел фирмы.\n\n[fmAbout]\n")));

    // The report texts of quorvex-cli come last, every one the shipped English translates.
    EXPECT_TRUE(text.contains(QStringLiteral("\n\n[CLI]\nSummary=Записей: %1, записано файлов: %2, пропущено: %3.\n")))
        << text.toStdString();
    // QStringList comparison is ordered, so the CLI keys must match those of the shipped
    // English.ini in the same order, and CLI must be the last section.
    const IniFile written(file);
    const IniFile english(QStringLiteral(QUORVEX_DATA "/Lang/English.ini"));
    EXPECT_EQ(written.sectionNames().last(), QStringLiteral("CLI"));
    EXPECT_EQ(written.keyNames(QStringLiteral("CLI")), english.keyNames(QStringLiteral("CLI")));
}

// The shipped Russian.ini is a fresh export of the built-in texts as they are today; after
// the windows change, the command of the failure message brings it up to date.
TEST_F(CliTest, ShippedRussianIsTheCurrentTemplate)
{
    // The shipped file must exist and be non-empty, so a missing file is never compared as an
    // empty text.
    const QByteArray shipped = readFile(QStringLiteral(QUORVEX_DATA "/Lang/Russian.ini"));
    ASSERT_FALSE(shipped.isEmpty());
    const QString fresh = dir.filePath(QStringLiteral("Russian.ini"));
    ASSERT_EQ(
        cli({QStringLiteral("export-language"), QStringLiteral("--name"), QStringLiteral("Русский"), fresh}).exitCode,
        0);
    // Compared as whole UTF-8 texts, so key order and blank lines count too.
    EXPECT_EQ(QString::fromUtf8(readFile(fresh)), QString::fromUtf8(shipped))
        << "run: rm -f data/Lang/Russian.ini && quorvex-cli export-language --name Русский data/Lang/Russian.ini";
}

// export-skin writes the skin template of every window, keeping the pictures a file names.
TEST_F(CliTest, ExportSkinWritesTheTemplateOfEveryWindow)
{
    const QString file = dir.filePath(QStringLiteral("Mine.ini"));
    // The existing file names a background picture and a position in Form1.
    ASSERT_TRUE(writeFile(file, "[Form1]\nImageFon=Skins\\Mine\\back.bmp\nimFon_Left=5\n"));
    const CliResult result =
        cli({QStringLiteral("export-skin"), QStringLiteral("--name"), QStringLiteral("Mine"), file});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Five windows: Form1, fmAbout, fmRezak, fmFilm and fmGauge. GENERAL holds the skin's name and
    // is not counted.
    EXPECT_EQ(result.out, QStringLiteral("Skin template of 5 windows written to %1\n").arg(file));
    const IniFile skin(file);
    // Form1, the section the file already had, stays first, and GENERAL follows it.
    EXPECT_EQ(skin.sectionNames(), (QStringList{"Form1", "GENERAL", "fmAbout", "fmRezak", "fmFilm", "fmGauge"}));
    EXPECT_EQ(skin.readString(QStringLiteral("GENERAL"), QStringLiteral("Name"), {}), QStringLiteral("Mine"));
    // The picture key and its position key keep their place at the top of Form1. imFon_Left now
    // reads -1 from the template, not the 5 the file held.
    EXPECT_EQ(skin.keyNames(QStringLiteral("Form1")).mid(0, 2), (QStringList{"ImageFon", "imFon_Left"}));
    EXPECT_EQ(skin.readString(QStringLiteral("Form1"), QStringLiteral("imFon_Left"), {}), QStringLiteral("-1"));
    const QString text = QString::fromUtf8(readFile(file));
    // fmRezak's entries come out in this order with these numbers, so a change to that window's
    // layout shows here.
    EXPECT_TRUE(text.contains(QStringLiteral("[fmRezak]\nimWhite_Left=16\nimWhite_Top=496\nimWhite_Width=33\n"
                                             "imWhite_Height=25\nimWhite_Transparent=0\nimBlack_Left=56\n")))
        << text.toStdString();
}

TEST_F(CliTest, ExportTemplateErrors)
{
    // A plain file named Lang sits where the target's folder should be, so writing Lang/x.ini must
    // fail with exit 1 for both commands.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("Lang")), "a file where a folder should be"));
    const QString refused = dir.filePath(QStringLiteral("Lang/x.ini"));
    for (const QString &command : {QStringLiteral("export-language"), QStringLiteral("export-skin")}) {
        SCOPED_TRACE(command.toStdString());
        const CliResult result = cli({command, refused});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(QStringLiteral("Unable to write to %1").arg(refused)))
            << result.err.toStdString();

        // Wrong command lines exit 2 instead: no file, two files, a misspelt option, and --name
        // without a value. Each message is followed by the command's usage.
        const struct {
            QStringList args;
            const char *message;
        } cases[] = {
            {{}, "name one file"},
            {{QStringLiteral("a.ini"), QStringLiteral("b.ini")}, "name one file"},
            {{QStringLiteral("--nmae"), QStringLiteral("a.ini")}, "unknown option --nmae"},
            {{QStringLiteral("a.ini"), QStringLiteral("--name")}, "--name needs a value"},
        };
        for (const auto &c : cases) {
            const CliResult wrong = cli(QStringList{command} + c.args);
            EXPECT_EQ(wrong.exitCode, 2) << c.message;
            EXPECT_TRUE(
                wrong.err.startsWith(QStringLiteral("quorvex-cli %1: %2").arg(command, QLatin1String(c.message))))
                << wrong.err.toStdString();
            EXPECT_TRUE(wrong.err.contains(QStringLiteral("Usage: quorvex-cli ") + command)) << wrong.err.toStdString();
        }
        // a.ini is relative to the test's working folder; no refused command line may create it.
        EXPECT_FALSE(QFile::exists(QStringLiteral("a.ini")));
    }
}

// The windows are built by the program beside quorvex-cli: without it the export says where
// it looked and writes nothing.
TEST_F(CliTest, ExportWithoutTheProgramBesideSaysSo)
{
    // A copy of quorvex-cli alone in a new folder has no quorvex program beside it.
    const QString alone = dir.filePath(QStringLiteral("alone"));
    ASSERT_TRUE(QDir().mkpath(alone));
    const QString copy = alone + QStringLiteral("/quorvex-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEX_CLI), copy));
    const QString file = dir.filePath(QStringLiteral("x.ini"));
    for (const QString &command : {QStringLiteral("export-language"), QStringLiteral("export-skin")}) {
        const CliResult result = cli({command, file}, {}, As::Caller, copy);
        EXPECT_EQ(result.exitCode, 1) << command.toStdString();
        // Both commands exit 1 with a message that begins by naming the program quorvex and gives
        // the path it looked for, alone/quorvex, in parentheses.
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("quorvex-cli %1: the program quorvex").arg(command)))
            << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(alone + QStringLiteral("/quorvex)"))) << result.err.toStdString();
    }
    // Neither command created x.ini.
    EXPECT_FALSE(QFile::exists(file));
}

// quorvex-cli needs no widget toolkit: Qt Widgets is not among the libraries it loads.
TEST(Cli, LinksNoQtWidgets)
{
    // readelf -d lists the libraries the program needs. Requiring libQt6Core first keeps the
    // second check from passing on empty or failed output.
    const ToolResult dynamic = runTool(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(QUORVEX_CLI)});
    ASSERT_TRUE(dynamic.out.contains("libQt6Core")) << dynamic.out.toStdString();
    EXPECT_FALSE(dynamic.out.contains("libQt6Widgets")) << dynamic.out.toStdString();
}

// The program's own export options take exactly FILE and an optional --name TEXT.
TEST_F(CliTest, ProgramExportRefusesAWrongCommandLine)
{
    // The quorvex program lies in the same folder as quorvex-cli.
    const QString program = QFileInfo(QStringLiteral(QUORVEX_CLI)).absolutePath() + QStringLiteral("/quorvex");
    const QString file = dir.filePath(QStringLiteral("x.ini"));
    // No file; --name with no value; a misspelt --name. Each must exit 2 with the usage line first
    // on standard error and write no file.
    const QStringList wrongLines[] = {{QStringLiteral("--export-skin")},
                                      {QStringLiteral("--export-language"), file, QStringLiteral("--name")},
                                      {QStringLiteral("--export-skin"), file, QStringLiteral("--nmae"), file}};
    for (const QStringList &args : wrongLines) {
        const CliResult result = cli(args, {}, As::Caller, program);
        EXPECT_EQ(result.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(result.err.startsWith(QLatin1String("Usage: quorvex --export-language FILE [--name TEXT]\n")))
            << result.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(file));
}
