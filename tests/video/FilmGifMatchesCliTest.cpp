// The GIF the video dialog saves is the one quorvex-cli video-gif makes of the same frames with
// the same fitting and target, picture for picture, in both pipelines: cropped where the frame
// starts at page 3's anchor, stretched or fitted from the whole video, which no frame on screen
// then claims to cut and no drag or zoom changes; and no picture has a white band at its edges.
#include "FilmDialogFixture.h"
#include "PictureEdges.h"

#include "GifTestSupport.h"
#include "cli/CliProcess.h"

#include <QDir>

namespace {

using namespace FilmUser;

TEST_F(FilmDialogTest, TheSavedGifIsVideoGifsGifOfTheSameFrames)
{
    // numbered.avi is 160 x 120.
    const struct {
        QSize target;
        FitMode mode;
        CropAnchor anchor; // page 3's, kept while it stretches or fits
        QStringList fitting;
        Pipeline pipeline;
        QSize picture; // the GIF's
    } cases[] = {
        {{60, 120}, FitMode::Crop, CropAnchor::Centre, {"--anchor", "centre"}, Pipeline::Smooth, {60, 120}},
        {{60, 120}, FitMode::Fit, CropAnchor::TopRight, {"--fit", "fit"}, Pipeline::Smooth, {60, 45}},
        {{60, 120}, FitMode::Crop, CropAnchor::TopRight, {"--anchor", "top-right"}, Pipeline::Classic, {60, 120}},
        {{60, 120}, FitMode::Stretch, CropAnchor::HandPicked, {"--fit", "stretch"}, Pipeline::Classic, {60, 120}},
        {{200, 90}, FitMode::Crop, CropAnchor::BottomLeft, {"--anchor", "bottom-left"}, Pipeline::Smooth, {200, 90}},
        {{200, 90}, FitMode::Fit, CropAnchor::Centre, {"--fit", "fit"}, Pipeline::Classic, {120, 90}},
        {{200, 90}, FitMode::Crop, CropAnchor::Centre, {"--anchor", "centre"}, Pipeline::Classic, {200, 90}},
        {{200, 90}, FitMode::Stretch, CropAnchor::BottomRight, {"--fit", "stretch"}, Pipeline::Smooth, {200, 90}},
        // Far more pixels than on screen.
        {{720, 1520}, FitMode::Crop, CropAnchor::Centre, {"--anchor", "centre"}, Pipeline::Smooth, {720, 1520}},
        {{720, 1520}, FitMode::Fit, CropAnchor::Centre, {"--fit", "fit"}, Pipeline::Smooth, {720, 540}},
    };
    int made = 0;
    for (const auto &c : cases) {
        const bool classic = c.pipeline == Pipeline::Classic;
        const QString size = QStringLiteral("%1x%2").arg(c.target.width()).arg(c.target.height());
        SCOPED_TRACE((size + " " + c.fitting.join(' ') + (classic ? " classic" : "")).toStdString());
        ConversionSettings settings = settingsFor(c.target, c.anchor, c.pipeline);
        settings.fitMode = c.mode;
        open("numbered.avi", settings);

        const bool wholeVideo = c.mode != FitMode::Crop;
        EXPECT_EQ(dialog.imSel->isVisible(), !wholeVideo);
        EXPECT_EQ(dialog.imPlus->isEnabled(), !wholeVideo);
        EXPECT_EQ(dialog.imMinus->isEnabled(), !wholeVideo);
        // Without a frame the picture is the video's alone: no outline is drawn over it.
        const QImage picture = dialog.paFilm->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(picture == dialog.player().displayedImage().convertToFormat(QImage::Format_RGB32), wholeVideo);
        if (wholeVideo) {
            // Whatever the user tries, the whole video goes into the GIF.
            dragOverPicture(dialog, {100, 100}, {30, 40});
            click(dialog.imMinus);
            dragOverPicture(dialog, {100, 100}, {200, 160});
            click(dialog.imPlus);
        }
        addRange(dialog, {Range::EveryKth, 10, 40, 10});
        click(dialog.btnCreateGIF); // 200 ms a frame
        const QString windows = output(QStringLiteral("window-%1.gif").arg(++made));
        dialogs.answerSaveFile(windows);
        click(dialog.saveGifButton);
        click(dialog.doneButton);

        const QString folder = output(QStringLiteral("cli-%1").arg(made));
        const CliResult result = cli(QStringList{"video-gif", "--size", size} + c.fitting +
                                     QStringList{"--every", "10", "--from", "10", "--to", "40", "--delay", "20",
                                                 "--quiet", "--out", folder, FilmVideos::get().path("numbered.avi")} +
                                     (classic ? QStringList{"--classic"} : QStringList{}));
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

        const QList<QImage> shown = composedByImageMagick(windows);
        const QList<QImage> expected = composedByImageMagick(QDir(folder).filePath(QStringLiteral("numbered.gif")));
        ASSERT_EQ(shown.size(), 4);
        ASSERT_EQ(expected.size(), 4);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].size(), c.picture) << i;
            EXPECT_TRUE(shown[i].convertToFormat(QImage::Format_RGB32) ==
                        expected[i].convertToFormat(QImage::Format_RGB32))
                << "frame " << i;
            EXPECT_FALSE(hasWhiteEdge(shown[i])) << "frame " << i;
        }
    }
}

} // namespace
