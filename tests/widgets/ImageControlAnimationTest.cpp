// An animated GIF in a picture control: it plays from its first frame, a single frame stays
// still, and showing anything else stops the playback at once.
#include "gif/GifAnimation.h"
#include "widgets/ImageControl.h"

#include <gtest/gtest.h>

namespace {

QImage filled(QColor colour)
{
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

std::shared_ptr<TGIFImage> animation(int frames)
{
    auto gif = std::make_shared<TGIFImage>();
    prepareAnimation(*gif);
    for (int i = 0; i < frames; ++i)
        addAnimationFrame(*gif, filled(i % 2 ? Qt::blue : Qt::red), 50);
    return gif;
}

TEST(ImageControlAnimationTest, PlaysFromTheFirstFrameAndStopsWhenThePictureChanges)
{
    ImageControl control;
    control.setAnimation(animation(2));
    EXPECT_TRUE(control.isPlaying());
    ASSERT_EQ(control.picture().size(), QSize(8, 4));
    EXPECT_EQ(control.picture().pixel(0, 0), qRgb(255, 0, 0));

    control.setPicture(filled(Qt::green));
    EXPECT_FALSE(control.isPlaying());
    EXPECT_EQ(control.picture().pixel(0, 0), qRgb(0, 255, 0));

    // A new animation replaces a playing one; a single frame is shown still.
    control.setAnimation(animation(3));
    control.setAnimation(animation(1));
    EXPECT_FALSE(control.isPlaying());
    EXPECT_EQ(control.picture().pixel(0, 0), qRgb(255, 0, 0));
}

TEST(ImageControlAnimationTest, AControlGoingAwayWhilePlayingTakesItsPlaybackWithIt)
{
    auto control = std::make_unique<ImageControl>();
    control->setAnimation(animation(2));
    ASSERT_TRUE(control->isPlaying());
    control.reset(); // a wait pending on the timer must not outlive the control
}

} // namespace
