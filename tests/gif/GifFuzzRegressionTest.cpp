// Every input the reader fuzzer ever flagged (crash, timeout or slow unit), run the way the
// fuzzer runs it, with the outcome it must have.
#include "GifTestSupport.h"
#include "ReaderExercise.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct Finding {
    const char *file;
    const char *loadError;
    int frames;
};

// Found as timeouts or slow units: frames and screens of millions of pixels are refused by
// the memory limit before they are allocated, filled, drawn or encoded.
const Finding kFindings[] = {
    {"screen-sized-frame-8452x1273.gif", "Not enough memory for a frame of 8452 × 1273 pixels", 0},
    {"frame-12334x259.gif", "Not enough memory for a frame of 12334 × 259 pixels", 0},
    {"frame-12334x259-extensions.gif", "Not enough memory for a frame of 12334 × 259 pixels", 0},
    // Slow units: frames of up to a megabyte, read, drawn, written, read again and composed;
    // the fuzzer's memory limit is now that of a 512 × 512 frame.
    {"slow-unit-6cb77749.gif", "Not enough memory for a frame of 14406 × 57 pixels", 0},
    {"slow-unit-f5840ce8.gif", "", 2}, // a second image after junk bytes
};

QString fixtureFolder()
{
    return QStringLiteral(QUORVEX_FIXTURES "/gif/fuzz");
}

} // namespace

TEST(GifFuzzFindings, EachRunsToItsOutcome)
{
    for (const Finding &finding : kFindings) {
        const QByteArray bytes = readFile(fixtureFolder() + "/" + finding.file);
        ASSERT_FALSE(bytes.isEmpty()) << finding.file;
        const ReaderOutcome outcome = exerciseReader(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
        EXPECT_EQ(outcome.loadError, QString::fromUtf8(finding.loadError)) << finding.file;
        EXPECT_EQ(outcome.frames, finding.frames) << finding.file;
    }
}

TEST(GifFuzzFindings, EveryFixtureIsInTheTable)
{
    QStringList listed;
    for (const Finding &finding : kFindings)
        listed << finding.file;
    for (const QString &name : QDir(fixtureFolder()).entryList(QDir::Files))
        EXPECT_TRUE(listed.contains(name)) << name.toStdString();
}
