// --classic writes exactly the files the program wrote before it had the smooth pipeline: fixed
// inputs converted, made into a GIF from a video and assembled into a GIF, compared byte for
// byte with the outputs the program wrote of them then (tests/fixtures/classic/today). Without
// it the same commands give other files.
#include "CliProcess.h"
#include "support/TestTools.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(QUORVEX_FIXTURES "/classic/") + name;
}

TEST(ClassicOutputCli, IsByteForByteWhatTheProgramWroteBefore)
{
    const struct {
        QStringList command; // before --out DIR and the input
        QString input;
        QString output;   // the name written in DIR
        QString expected; // in today/
    } cases[] = {
        {{"convert", "--size", "120x90"}, "photo.jpg", "photo.jpg", "photo-120x90.jpg"},
        {{"convert", "--size", "90x160", "--quality", "95"}, "photo.jpg", "photo.jpg", "photo-90x160-q95.jpg"},
        {{"convert", "--size", "120x90"}, "anim.gif", "anim.gif", "anim-120x90.gif"},
        {{"video-gif", "--size", "40x30", "--every", "3", "--delay", "10"}, "clip.avi", "clip.gif", "clip-40x30.gif"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        for (const bool classic : {true, false}) {
            QTemporaryDir out;
            const QStringList args = c.command + (classic ? QStringList{"--classic"} : QStringList{}) +
                                     QStringList{"--out", out.path(), fixture(c.input)};
            const CliResult result = cli(args);
            ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
            const QByteArray written = TestTools::readFile(QDir(out.path()).filePath(c.output));
            const QByteArray before = TestTools::readFile(fixture(QStringLiteral("today/") + c.expected));
            ASSERT_FALSE(before.isEmpty());
            if (classic)
                EXPECT_TRUE(written == before) << "the classic output changed";
            else
                EXPECT_FALSE(written == before) << "the default output is still the classic one";
        }
    }

    QTemporaryDir out;
    const QString made = QDir(out.path()).filePath(QStringLiteral("made.gif"));
    const CliResult result =
        cli({"make-gif", "--delay", "10", "--classic", made, fixture("photo.jpg"), fixture("today/photo-120x90.jpg")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(TestTools::readFile(made) == TestTools::readFile(fixture("today/made.gif")));
}

} // namespace
