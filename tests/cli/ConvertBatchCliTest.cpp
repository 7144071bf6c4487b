// quorvex-cli convert as a batch tool: several entries at a time with the same files and
// report, going on past a failing entry, the stop rule under several threads, quiet runs, the
// progress line on a terminal, and the language of the report.
#include "CliFixture.h"
#include "GifTestSupport.h"
#include "gif/GifAnimation.h"
#include "gif/GifImage.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

using namespace TestTools;

namespace {

// Tests quorvex-cli convert as a batch tool on top of the CliTest fixture. convert() builds the
// command line with --size (32x24 unless given) and --out out(), then adds the options and the
// files. damagedJpeg() writes a non-JPEG under a .jpg name, and outputs() snapshots the output
// folder as names mapped to bytes so that runs can be compared. Each test runs the built program
// one or more times and checks its exit code, standard output and error line by line, and the
// files written.
class ConvertBatchTest : public CliTest {
protected:
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void; the path is returned even if writing failed.
    QString damagedJpeg(const QString &name)
    {
        const QString path = in(name);
        EXPECT_TRUE(writeFile(path, "no jpeg here"));
        return path;
    }
    // The options follow --out and precede the files, which always come last.
    CliResult convert(const QStringList &options, const QStringList &files, const QString &size = "32x24")
    {
        return cli(
            QStringList{QStringLiteral("convert"), QStringLiteral("--size"), size, QStringLiteral("--out"), out()} +
            options + files);
    }
    // QMap keeps the names sorted and compares names and bytes alike, so two snapshots are equal
    // only when the same files hold the same bytes.
    QMap<QString, QByteArray> outputs() const
    {
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(out()).entryList(QDir::Files))
            files.insert(name, readFile(out(name)));
        return files;
    }
};

// SkipEmptyParts drops the empty piece after the final newline, so only printed lines remain.
QStringList lines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Stills of several sizes, two entries wanting the same output name, a GIF, an entry left out
// and a size limit: every number of threads writes the same bytes under the same names and
// prints the same report.
TEST_F(ConvertBatchTest, AnyNumberOfJobsWritesTheSameFilesAndReport)
{
    // Ten entries in this order: p0, p1, p2, notes.txt (inserted at index 3), p3, p4, p5, x.jpg,
    // x.bmp and clip.gif, so the bitmap is picture 9 of 10.
    QStringList files;
    const QSize sizes[] = {{640, 480}, {300, 900}, {1200, 800}, {50, 40}, {800, 800}, {1000, 300}};
    for (int i = 0; i < 6; ++i)
        files << jpeg(QStringLiteral("p%1.jpg").arg(i), sizes[i].width(), sizes[i].height(), i + 1);
    // x.jpg and x.bmp both want the output name x.jpg; x.bmp comes later and is written as x
    // (2).jpg.
    files << jpeg(QStringLiteral("x.jpg"), 400, 300, 7);
    const QString bitmap = in(QStringLiteral("x.bmp"));
    ASSERT_TRUE(syntheticPhoto(300, 400, 8).save(bitmap, "BMP"));
    files << bitmap;
    TGIFImage gif;
    prepareAnimation(gif);
    for (int i = 0; i < 3; ++i)
        addAnimationFrame(gif, syntheticPhoto(200, 150, 10 + i), 5 + i);
    const QString animation = in(QStringLiteral("clip.gif"));
    gif.saveToFile(animation);
    files << animation;
    const QString notes = in(QStringLiteral("notes.txt"));
    ASSERT_TRUE(writeFile(notes, "text"));
    files.insert(3, notes);

    // --max-kb 6 is the size limit each output must keep to at 240 x 320.
    const QStringList options = {QStringLiteral("--max-kb"), QStringLiteral("6")};
    const CliResult one =
        convert(options + QStringList{QStringLiteral("--jobs"), QStringLiteral("1")}, files, QStringLiteral("240x320"));
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    const QMap<QString, QByteArray> written = outputs();
    // "x (2).jpg" sorts before "x.jpg" because a space sorts before a dot; notes.txt has no
    // output.
    EXPECT_EQ(written.keys(),
              (QStringList{QStringLiteral("clip.gif"), QStringLiteral("p0.jpg"), QStringLiteral("p1.jpg"),
                           QStringLiteral("p2.jpg"), QStringLiteral("p3.jpg"), QStringLiteral("p4.jpg"),
                           QStringLiteral("p5.jpg"), QStringLiteral("x (2).jpg"), QStringLiteral("x.jpg")}));
    EXPECT_TRUE(one.out.contains(
        QStringLiteral("Picture 9 of 10: %1\n  -> %2 (240x320)\n").arg(bitmap, out(QStringLiteral("x (2).jpg")))))
        << one.out.toStdString();
    EXPECT_TRUE(one.out.contains(QStringLiteral("  -> %1 (240x320, 3 frames)\n").arg(out(QStringLiteral("clip.gif")))));
    EXPECT_TRUE(one.out.contains(QStringLiteral(" 10 entries, 9 files written, 1 left out.\n")));
    // x (2).jpg keeps the x.jpg written before it, not a source: the closing line says so.
    EXPECT_TRUE(one.out.contains(QStringLiteral("so as not to replace a file written earlier in this run: 1.")))
        << one.out.toStdString();
    EXPECT_FALSE(one.out.contains(QStringLiteral("source picture"))) << one.out.toStdString();

    // For 2 and 4 jobs the earlier outputs are removed first, so equal snapshots mean this run
    // wrote every file again. Standard output must equal the one-job report, order included.
    for (const char *jobs : {"2", "4"}) {
        SCOPED_TRACE(jobs);
        for (const QString &name : written.keys())
            ASSERT_TRUE(QFile::remove(out(name)));
        const CliResult many = convert(options + QStringList{QStringLiteral("--jobs"), QLatin1String(jobs)}, files,
                                       QStringLiteral("240x320"));
        ASSERT_EQ(many.exitCode, 0) << many.err.toStdString();
        EXPECT_EQ(many.out, one.out);
        EXPECT_TRUE(outputs() == written);
    }
}

// With --keep-going the damaged entry is reported and skipped, and c.jpg is still converted; the
// exit code is 1 because an entry failed.
TEST_F(ConvertBatchTest, KeepGoingSkipsADamagedEntryAndExitsWithOne)
{
    const QString a = jpeg(QStringLiteral("a.jpg"), 40, 30);
    const QString damaged = damagedJpeg(QStringLiteral("damaged.jpg"));
    const QString c = jpeg(QStringLiteral("c.jpg"), 40, 30);
    const CliResult result = convert({QStringLiteral("--keep-going")}, {a, damaged, c});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("quorvex-cli convert: %1: not a JPEG picture\n").arg(damaged)))
        << result.err.toStdString();
    // Standard error ends with a "Skipped" line for the entry. The summary counts it as failed,
    // not as left out.
    EXPECT_TRUE(result.err.endsWith(QStringLiteral("\nSkipped %1\n").arg(damaged))) << result.err.toStdString();
    EXPECT_EQ(lines(result.out),
              (QStringList{QStringLiteral("Picture 1 of 3: ") + a,
                           QStringLiteral("  -> %1 (32x24)").arg(out(QStringLiteral("a.jpg"))),
                           QStringLiteral("Picture 2 of 3: ") + damaged, QStringLiteral("Picture 3 of 3: ") + c,
                           QStringLiteral("  -> %1 (32x24)").arg(out(QStringLiteral("c.jpg"))),
                           QStringLiteral("Conversion finished. 3 entries, 2 files written, 0 "
                                          "left out. 1 failed.")}));
    EXPECT_EQ(QDir(out()).entryList(QDir::Files), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("c.jpg")}));
}

// The reason a file is refused comes in the language of the report, as the rest of it.
TEST_F(ConvertBatchTest, TheReasonOfARefusalIsInTheLanguageOfTheReport)
{
    // default gives the same Russian reason as Russian, so the built-in texts are the default
    // language of the report.
    const QString damaged = damagedJpeg(QStringLiteral("damaged.jpg"));
    const struct {
        const char *language;
        QString reason;
    } cases[] = {
        {"default", QStringLiteral("это не картинка JPEG")},
        {"Russian", QStringLiteral("это не картинка JPEG")},
        {"English", QStringLiteral("not a JPEG picture")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const CliResult result = convert(
            {QStringLiteral("--language"), QLatin1String(c.language), QStringLiteral("--keep-going")}, {damaged});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("quorvex-cli convert: %1: %2\n").arg(damaged, c.reason)))
            << result.err.toStdString();
    }
}

// Two threads: the failing first entry stops the run; the entry under way on the other thread
// may finish, no entry starts after the failure, and the report names every entry not
// converted, which are exactly those without an output.
TEST_F(ConvertBatchTest, AnErrorUnderSeveralJobsStopsTheRunAndNamesWhatIsNotConverted)
{
    // The damaged picture comes first and six 1600 x 1200 pictures follow, so the other thread is
    // busy with a large entry when the first one fails.
    QStringList files = {damagedJpeg(QStringLiteral("damaged.jpg"))};
    for (int i = 1; i <= 6; ++i)
        files << jpeg(QStringLiteral("p%1.jpg").arg(i), 1600, 1200, i);
    const CliResult result = convert({QStringLiteral("--jobs"), QStringLiteral("2")}, files);
    EXPECT_EQ(result.exitCode, 1);

    QStringList notConverted;
    // An entry appears on standard output only if it was converted or is the failing first one.
    // Every entry without an output goes into the expected "Not converted" list, the damaged one
    // included.
    for (const QString &file : files) {
        const bool converted = QFileInfo::exists(out(QFileInfo(file).completeBaseName() + QStringLiteral(".jpg")));
        EXPECT_EQ(result.out.contains(file), converted || file == files[0]) << file.toStdString();
        if (!converted)
            notConverted << QStringLiteral("Not converted: ") + file;
    }
    // The last picture must be among those not converted, which could not hold if entries kept
    // starting after the failure.
    EXPECT_TRUE(notConverted.contains(QStringLiteral("Not converted: ") + files.last()))
        << "entries start after the failure";
    const QStringList errors = lines(result.err);
    ASSERT_GE(errors.size(), 2 + notConverted.size()) << result.err.toStdString();
    EXPECT_EQ(errors[0], QStringLiteral("quorvex-cli convert: %1: not a JPEG picture").arg(files[0]));
    // For example, if p1 finished on the other thread, six entries have no output and the line
    // reads "6 of 7 entries not converted, 1 files written."
    EXPECT_EQ(errors[1], QStringLiteral("Stopped at %1; %2 of 7 entries not converted, %3 files written.")
                             .arg(files[0])
                             .arg(notConverted.size())
                             .arg(7 - notConverted.size()));
    // The remaining lines must name exactly the entries without an output, in input order.
    EXPECT_EQ(errors.mid(2), notConverted);
}

TEST_F(ConvertBatchTest, QuietPrintsNothingButErrors)
{
    const QString a = jpeg(QStringLiteral("a.jpg"), 40, 30);
    // A successful run with --quiet prints nothing on either stream but still writes the file.
    const CliResult done = convert({QStringLiteral("--quiet")}, {a});
    EXPECT_EQ(done.exitCode, 0);
    EXPECT_TRUE(done.out.isEmpty()) << done.out.toStdString();
    EXPECT_TRUE(done.err.isEmpty()) << done.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(out(QStringLiteral("a.jpg"))));

    const QString damaged = damagedJpeg(QStringLiteral("damaged.jpg"));
    // A failure still prints its reason on standard error, and the exit code stays 1.
    const CliResult failed = convert({QStringLiteral("--quiet"), QStringLiteral("--keep-going")}, {damaged, a});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.out.isEmpty()) << failed.out.toStdString();
    EXPECT_TRUE(failed.err.startsWith(QStringLiteral("quorvex-cli convert: %1: not a JPEG picture\n").arg(damaged)))
        << failed.err.toStdString();
}

// A JPEG that ends early converts with a warning on standard error, counted in the summary;
// --quiet leaves the warning out, as it is no error.
TEST_F(ConvertBatchTest, AFileReadWithAWarningIsNamedAndCounted)
{
    const QString a = jpeg(QStringLiteral("a.jpg"), 64, 48);
    const QString cut = in(QStringLiteral("cut.jpg"));
    // cut.jpg is a.jpg with its last 400 bytes removed.
    ASSERT_TRUE(writeFile(cut, readFile(a).chopped(400)));
    const CliResult result = convert({}, {a, cut});
    // The warning does not fail the run: the exit code is 0, there is one line on standard error,
    // and the summary counts the file as read with a warning.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, QStringLiteral("quorvex-cli convert: %1: the file ends early: what it holds is converted, "
                                         "the rest is grey\n")
                              .arg(cut));
    EXPECT_TRUE(result.out.contains(QStringLiteral("Conversion finished. Files read with a warning: 1. 2 entries, 2 "
                                                   "files written")))
        << result.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(out(QStringLiteral("cut.jpg"))));

    // With --quiet the same file exits 0 and prints nothing on either stream.
    const CliResult quiet = convert({QStringLiteral("--quiet")}, {cut});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_TRUE(quiet.out.isEmpty() && quiet.err.isEmpty()) << quiet.err.toStdString();
}

// What libpng and libtiff say about a damaged file becomes part of the program's one line about
// it; nothing of theirs is printed on its own. Both convert what they hold, as browsers show them.
TEST_F(ConvertBatchTest, ALibrarysOwnMessagesBecomePartOfTheLineAboutTheFile)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString png = in(QStringLiteral("crc.png"));
    ASSERT_TRUE(picture.save(png, "PNG", 100));
    QByteArray bytes = readFile(png);
    // Eight bytes past the start of "IDAT" lies inside that chunk's data. Inverting that byte
    // breaks the match with the chunk's CRC, as PNG stores one for each chunk.
    bytes[bytes.indexOf("IDAT") + 8] ^= char(0xff);
    ASSERT_TRUE(writeFile(png, bytes));
    const QString tiff = in(QStringLiteral("garbled.tif"));
    // ImageMagick draws a 64 x 48 plasma picture and saves it as LZW-compressed TIFF in strips of
    // 8 rows.
    ASSERT_EQ(TestTools::runTool(kMagick, {QStringLiteral("-size"), QStringLiteral("64x48"), QStringLiteral("plasma:"),
                                           QStringLiteral("-compress"), QStringLiteral("LZW"),
                                           QStringLiteral("-define"), QStringLiteral("tiff:rows-per-strip=8"), tiff})
                  .exitCode,
              0);
    bytes = readFile(tiff);
    // size / 4 bytes from offset size / 4 are overwritten with 0xff, replacing the file's second
    // quarter.
    bytes.replace(bytes.size() / 4, bytes.size() / 4, QByteArray(bytes.size() / 4, char(0xff)));
    ASSERT_TRUE(writeFile(tiff, bytes));

    // Both files still convert, so the exit code is 0. Standard error has exactly one line per
    // file, with the library's own text in parentheses after the kind of damage.
    const CliResult result = convert({}, {png, tiff});
    EXPECT_EQ(result.exitCode, 0);
    const QStringList errors = lines(result.err);
    ASSERT_EQ(errors.size(), 2) << result.err.toStdString();
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("quorvex-cli convert: %1: damaged PNG data (IDAT: ").arg(png)))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[1].startsWith(QStringLiteral("quorvex-cli convert: %1: damaged TIFF data (Using code not yet in "
                                                    "table): ")
                                         .arg(tiff)))
        << errors[1].toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("Files read with a warning: 2.")));
}

// An odd GIF is read alike by every command: refused with the same reason after its name, or
// converted (no colour table: grey levels; a trailing comment: no extra frame).
TEST_F(ConvertBatchTest, EveryCommandReadsAnOddGifAlike)
{
    // The same four-pixel data serves every 2 x 2 image below.
    const QByteArray pixels = literalLzw(2, {0, 1, 2, 3});
    // A null reason means the file must convert; frames is then the frame count both commands must
    // report.
    const struct {
        const char *name;
        QByteArray bytes;
        const char *reason; // nullptr: converted
        int frames;
    } cases[] = {
        {"no-width.gif", GifBuilder().header().screen(0, 2, greyTable(4)).image(0, 0, 2, 2, {}, pixels).bytes(),
         "The logical screen has no width or height (0 x 2)", 0},
        {"code-size-12.gif",
         GifBuilder().header().screen(2, 2, greyTable(4)).image(0, 0, 2, 2, {}, bin("\x0C\x01\x00\x00")).bytes(),
         "Unsupported LZW minimum code size 12", 0},
        {"no-table.gif", GifBuilder().header().screen(2, 2).image(0, 0, 2, 2, {}, pixels).trailer().bytes(), nullptr,
         1},
        {"comment-after.gif",
         GifBuilder()
             .header()
             .screen(2, 2, greyTable(4))
             .image(0, 0, 2, 2, {}, pixels)
             .raw(bin("\x21\xFE\x02hi\x00"))
             .trailer()
             .bytes(),
         nullptr, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = in(QLatin1String(c.name));
        ASSERT_TRUE(writeFile(file, c.bytes));
        // gif-info and convert read the same file. On a refusal both exit 1: gif-info prints
        // "file: reason", and convert prints the same text after its "quorvex-cli convert: "
        // prefix.
        const CliResult info = cli({QStringLiteral("gif-info"), file});
        const CliResult converted = convert({}, {file});
        if (c.reason) {
            EXPECT_EQ(info.exitCode, 1);
            EXPECT_EQ(info.err, QStringLiteral("%1: %2\n").arg(file, QLatin1String(c.reason)));
            EXPECT_EQ(converted.exitCode, 1);
            EXPECT_TRUE(converted.err.startsWith(
                QStringLiteral("quorvex-cli convert: %1: %2\n").arg(file, QLatin1String(c.reason))))
                << converted.err.toStdString();
        } else {
            // Converted cases must report the same frame count from both commands.
            EXPECT_EQ(info.exitCode, 0);
            EXPECT_TRUE(info.out.contains(QStringLiteral("frames: %1\n").arg(c.frames))) << info.out.toStdString();
            EXPECT_EQ(converted.exitCode, 0) << converted.err.toStdString();
            EXPECT_TRUE(converted.out.contains(QStringLiteral("%1 frames)").arg(c.frames)))
                << converted.out.toStdString();
        }
    }
}

// On a terminal the entry begun last shows below the report on a line rewritten in place and
// erased before the summary; --quiet shows no such line.
TEST_F(ConvertBatchTest, ATerminalShowsAProgressLine)
{
    const QString a = jpeg(QStringLiteral("a.jpg"), 40, 30);
    for (const bool quiet : {false, true}) {
        // The paths are quoted for the shell that script starts.
        const QString command =
            QStringLiteral("%1 convert --size 32x24 --out '%2' '%3'%4")
                .arg(QStringLiteral(QUORVEX_CLI), out(), a, quiet ? QStringLiteral(" --quiet") : QString());
        // script -qec runs the command with a pseudo-terminal as its output and copies what it
        // writes; its typescript goes to /dev/null.
        const CliResult result = cli({QStringLiteral("-qec"), command, QStringLiteral("/dev/null")}, {}, As::Caller,
                                     QStringLiteral("script"));
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        // The progress line shows the file's name, then a carriage return and the ANSI
        // erase-to-end-of-line sequence, so the next text overwrites it. With --quiet neither that
        // line nor the summary appears.
        EXPECT_EQ(result.out.contains(QStringLiteral("Picture 1 of 1: a.jpg\r\x1b[K")), !quiet)
            << result.out.toStdString();
        EXPECT_EQ(result.out.contains(QStringLiteral("Conversion finished.")), !quiet);
    }
}

TEST_F(ConvertBatchTest, TheLanguageOfTheReport)
{
    const QString a = jpeg(QStringLiteral("a.jpg"), 40, 30);
    // The arrow line reads the same in every language.
    const QString written = QStringLiteral("  -> %1 (32x24)\n").arg(out(QStringLiteral("a.jpg")));
    const QString russian =
        QStringLiteral("Картинка 1 из 1: ") + a + QLatin1Char('\n') + written +
        QStringLiteral("Конвертирование завершено. Записей: 1, записано файлов: 1, пропущено: 0.\n");

    const QString german = dir.filePath(QStringLiteral("Deutsch.ini"));
    // A partial language file, given by path: the header words come from STRINGS and the summary
    // from CLI, whose %1, %2 and %3 take the entries, the files written and the entries left out.
    ASSERT_TRUE(writeFile(german, "[STRINGS]\npic1=Bild\npic2=von\nConv2=Fertig.\n"
                                  "[CLI]\nSummary=%1 Dateien, %2 geschrieben, %3 ausgelassen.\n"));
    const struct {
        QString language;
        QString report;
    } cases[] = {
        {QStringLiteral("default"), russian},
        {QStringLiteral("Russian"), russian},
        {QStringLiteral("English"),
         QStringLiteral("Picture 1 of 1: ") + a + QLatin1Char('\n') + written +
             QStringLiteral("Conversion finished. 1 entries, 1 files written, 0 left out.\n")},
        {german, QStringLiteral("Bild 1 von 1: ") + a + QLatin1Char('\n') + written +
                     QStringLiteral("Fertig. 1 Dateien, 1 geschrieben, 0 ausgelassen.\n")},
    };
    for (const auto &c : cases) {
        const CliResult result = convert({QStringLiteral("--language"), c.language}, {a});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, c.report) << c.language.toStdString();
    }

    // A program folder without Lang/English.ini reports in the built-in texts throughout.
    const QString bare = dir.filePath(QStringLiteral("bare/quorvex-cli"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("bare"))));
    // The copy has no Lang folder beside it, and its report equals the default Russian one, so the
    // default report uses the built-in texts.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEX_CLI), bare));
    const CliResult builtIn = cli({QStringLiteral("convert"), QStringLiteral("--size"), QStringLiteral("32x24"),
                                   QStringLiteral("--out"), out(), a},
                                  {}, As::Caller, bare);
    EXPECT_EQ(builtIn.exitCode, 0) << builtIn.err.toStdString();
    EXPECT_EQ(builtIn.out, russian);
}
