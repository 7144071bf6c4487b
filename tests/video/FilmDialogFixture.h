// The video dialog shown on the offscreen platform with a test video opened in it, the way
// the conversion run opens it, and the dialog service scripted.
#pragma once

#include "FilmUser.h"
#include "NumberedVideo.h"
#include "QuadrantVideo.h"
#include "video/VideoDialog.h"
#include "widgets/ScriptedDialogs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The test program's videos, made once with ffmpeg. Every frame shows its own number.
class FilmVideos {
public:
    static const FilmVideos &get()
    {
        static const FilmVideos videos;
        return videos;
    }
    QString path(const QString &name) const { return m_folder.filePath(name); }
    // ffmpeg's complaints; empty when every video was made.
    const QString &errors() const { return m_errors; }

private:
    FilmVideos()
    {
        const QStringList mpeg4{"-c:v", "mpeg4", "-q:v", "2", "-g", "12"};
        // 101 frames (0 to 100), 160 x 120, key frames every 12: long enough for the ranges.
        m_errors += NumberedVideo::make(path("numbered.avi"), 101, mpeg4);
        m_errors += NumberedVideo::make(path("one.avi"), 1, mpeg4);
        m_errors += NumberedVideo::make(path("two.avi"), 2, mpeg4);
        m_errors += NumberedVideo::make(path("portrait.avi"), 2, mpeg4 + QStringList{"-vf", "scale=90:160"});
        m_errors += NumberedVideo::make(path("wide.avi"), 2, mpeg4 + QStringList{"-vf", "scale=320:90"});
        // Larger than the picture on screen: 640 x 480 shown at 444 x 333, its blocks' edges sharp.
        m_errors +=
            NumberedVideo::make(path("large.avi"), 2, mpeg4 + QStringList{"-vf", "scale=640:480:flags=neighbor"});
        // Phone videos recorded upright: stored on their side with a quarter turn to show them.
        const QStringList h264{"-c:v", "libx264", "-crf", "10", "-pix_fmt", "yuv420p"};
        m_errors += NumberedVideo::make(path("upright.mp4"), 2, h264 + QStringList{"-vf", "scale=160:90"});
        m_errors += QuadrantVideo::make(path("quadrants.mp4"), 2, h264);
        if (!QuadrantVideo::setDisplayMatrix(path("upright.mp4"), QuadrantVideo::quarterTurnClockwise(90)) ||
            !QuadrantVideo::setDisplayMatrix(path("quadrants.mp4"),
                                             QuadrantVideo::quarterTurnClockwise(QuadrantVideo::kHeight)))
            m_errors += QStringLiteral("no track header to turn");
    }

    QTemporaryDir m_folder;
    QString m_errors;
};

class FilmDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FilmVideos::get().errors().isEmpty()) << FilmVideos::get().errors().toStdString();
    }

    // What the conversion run hands the dialog: the target, cropped keeping `anchor` (the top
    // left unless a test says otherwise: the frame then starts where the layout puts it).
    ConversionSettings settingsFor(QSize target, CropAnchor anchor = CropAnchor::TopLeft,
                                   Pipeline pipeline = Pipeline::Smooth) const
    {
        ConversionSettings settings;
        settings.target = target;
        settings.fitMode = FitMode::Crop;
        settings.anchor = anchor;
        settings.pipeline = pipeline;
        settings.outputFolder = m_output.path();
        return settings;
    }

    // Opens a test video with those settings and shows the dialog, active.
    void open(const QString &video, const ConversionSettings &settings)
    {
        dialog.openVideo(FilmVideos::get().path(video), settings);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    void open(const QString &video, QSize target) { open(video, settingsFor(target)); }

    QString output(const QString &name) const { return m_output.filePath(name); }

    ScriptedDialogs dialogs;
    QTemporaryDir m_output;
    VideoDialog dialog;
};
