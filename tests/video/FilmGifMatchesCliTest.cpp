// The GIF the video dialog saves is the one quorvex-cli video-gif makes of the same frames, with
// the frame where page 3's anchor puts it and the same target: picture for picture, in both
// pipelines; and no picture has a white band at its edges.
#include "FilmDialogFixture.h"
#include "PictureEdges.h"

#include "GifTestSupport.h"
#include "cli/CliProcess.h"

#include <QDir>

namespace {

using namespace FilmUser;

TEST_F(FilmDialogTest, TheSavedGifIsVideoGifsGifOfTheSameFrames)
{
    const struct {
        QSize target;
        CropAnchor anchor;
        const char *anchorOption;
        Pipeline pipeline;
    } cases[] = {
        {{60, 120}, CropAnchor::Centre, "centre", Pipeline::Smooth},
        {{60, 120}, CropAnchor::TopRight, "top-right", Pipeline::Classic},
        {{200, 90}, CropAnchor::BottomLeft, "bottom-left", Pipeline::Smooth},
        {{200, 90}, CropAnchor::Centre, "centre", Pipeline::Classic},
        {{720, 1520}, CropAnchor::Centre, "centre", Pipeline::Smooth}, // far more pixels than on screen
    };
    int made = 0;
    for (const auto &c : cases) {
        const bool classic = c.pipeline == Pipeline::Classic;
        SCOPED_TRACE(std::to_string(c.target.width()) + "x" + std::to_string(c.target.height()) + " " + c.anchorOption +
                     (classic ? " classic" : ""));
        open("numbered.avi", settingsFor(c.target, c.anchor, c.pipeline));
        addRange(dialog, {Range::EveryKth, 10, 40, 10});
        click(dialog.btnCreateGIF); // 200 ms a frame
        const QString windows = output(QStringLiteral("window-%1.gif").arg(++made));
        dialogs.answerSaveFile(windows);
        click(dialog.saveGifButton);
        click(dialog.doneButton);

        const QString folder = output(QStringLiteral("cli-%1").arg(made));
        const QString size = QStringLiteral("%1x%2").arg(c.target.width()).arg(c.target.height());
        const CliResult result = cli(QStringList{"video-gif", "--size", size, "--anchor", c.anchorOption, "--every",
                                                 "10", "--from", "10", "--to", "40", "--delay", "20", "--quiet",
                                                 "--out", folder, FilmVideos::get().path("numbered.avi")} +
                                     (classic ? QStringList{"--classic"} : QStringList{}));
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

        const QList<QImage> shown = composedByImageMagick(windows);
        const QList<QImage> expected = composedByImageMagick(QDir(folder).filePath(QStringLiteral("numbered.gif")));
        ASSERT_EQ(shown.size(), 4);
        ASSERT_EQ(expected.size(), 4);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].size(), c.target) << i;
            EXPECT_TRUE(shown[i].convertToFormat(QImage::Format_RGB32) ==
                        expected[i].convertToFormat(QImage::Format_RGB32))
                << "frame " << i;
            EXPECT_FALSE(hasWhiteEdge(shown[i])) << "frame " << i;
        }
    }
}

} // namespace
