// The video dialog driven with the mouse and the keyboard: how it opens and what its title
// says, the transport buttons and keys, the selection frame dragged and zoomed, the range bar,
// the scale and its pointer dragged, and the keyboard reaching every button.
#include "FilmDialogFixture.h"

#include "gif/GifImage.h"
#include "widgets/Panel.h"

#include <algorithm>
#include <functional>

namespace {

using namespace FilmUser;

// A 160 x 120 video fills 444 x 333 of the 544 x 335 viewing area; the selection frame takes
// the target's proportions at the top-left corner and moves along the free direction only.
TEST_F(FilmDialogTest, OpensTheVideoFittedWithASelectionFrameOfTheTargetsProportions)
{
    const struct {
        const char *video;
        QSize target;
        QSize display;
        QSize frame;
        QPoint afterDrag; // the frame dragged by (+30, +40)
    } cases[] = {
        {"numbered.avi", {176, 208}, {444, 333}, {282, 333}, {30, 0}}, // taller target
        {"numbered.avi", {320, 120}, {444, 333}, {444, 166}, {0, 40}}, // wider target; 166.5 to even
        {"numbered.avi", {128, 96}, {444, 333}, {444, 333}, {0, 0}},   // the display's proportions
        {"portrait.avi", {176, 208}, {187, 333}, {187, 221}, {0, 40}}, // 90 x 160: full height
        {"wide.avi", {176, 208}, {542, 152}, {129, 152}, {30, 0}},     // 320 x 90: full width
        {"upright.mp4", {176, 208}, {187, 333}, {187, 221}, {0, 40}},  // 160 x 90 turned: as portrait.avi
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.video) + " for " + std::to_string(c.target.width()) + "x" +
                     std::to_string(c.target.height()));
        VideoDialog film;
        film.openVideo(FilmVideos::get().path(c.video), settingsFor(c.target));
        film.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&film));
        EXPECT_EQ(film.filmFrame->geometry(), QRect(0, 20, 544, 335));
        EXPECT_EQ(film.paFilm->geometry(), QRect(QPoint(1, 1), c.display));
        EXPECT_EQ(film.player().displayedImage().size(), c.display);
        EXPECT_EQ(shownFrame(film), 0);
        EXPECT_EQ(film.imSel->geometry(), QRect(QPoint(0, 0), c.frame));
        drag(film.imSel, {50, 50}, {80, 90});
        EXPECT_EQ(film.imSel->geometry(), QRect(c.afterDrag, c.frame));
    }
}

// Each showing starts afresh: nothing picked, no GIF, the range bar over the whole film, the
// scale's pointer at the first frame; the title names the video; closing releases it.
TEST_F(FilmDialogTest, EveryShowingStartsWithAnEmptyStripAndTheWholeFilm)
{
    const auto expectFreshStart = [this] {
        EXPECT_EQ(dialog.lbCountPics->text(), QStringLiteral("0"));
        for (QWidget *control : std::initializer_list<QWidget *>{dialog.sbPrev, dialog.sbNext, dialog.sbClear,
                                                                 dialog.sbDelete, dialog.btnCreateGIF})
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_TRUE(dialog.sbAdd->isEnabled());
        EXPECT_EQ(dialog.lb1->text(), QStringLiteral("0"));
        EXPECT_EQ(dialog.lb2->text(), QStringLiteral("50"));
        EXPECT_EQ(dialog.lb3->text(), QStringLiteral("100"));
        EXPECT_EQ(dialog.imPath->geometry(), QRect(4, 4, 533, 9));
        EXPECT_EQ(dialog.imPointer->x(), 4); // its middle over the scale's first pixel
        EXPECT_TRUE(dialog.imPointer->isVisible());
        EXPECT_EQ(frameLabelFor(dialog, 0), QStringLiteral("0"));
        EXPECT_EQ(shownFrame(dialog), 0);
        EXPECT_TRUE(dialog.gifPreview->picture().isNull());
        EXPECT_FALSE(dialog.gifPreview->isPlaying());
        EXPECT_TRUE(dialog.lbFrame1->text().isEmpty());
        EXPECT_TRUE(dialog.imSel1->picture().isNull());
    };
    open("numbered.avi", {160, 120});
    expectFreshStart();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Создание GIF из видео — numbered.avi"));

    goToFrame(dialog, 30);
    for (int i = 0; i < 4; ++i)
        click(dialog.sbAdd);
    click(dialog.btnCreateGIF);
    ASSERT_TRUE(dialog.gifPreview->isPlaying());
    drag(dialog.imPath, {2, 4}, {109, 4});
    click(dialog.imNext1);
    ASSERT_EQ(dialog.lbCountPics->text(), QStringLiteral("4"));
    ASSERT_EQ(dialog.lb1->text(), QStringLiteral("20"));

    dialogs.answerChoice(1); // the GIF made is not saved: let it go
    click(dialog.doneButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), VideoDialog::Done);
    EXPECT_FALSE(dialog.player().isOpen());
    EXPECT_FALSE(dialog.followTimer->isActive());

    open("numbered.avi", {160, 120});
    expectFreshStart();
    dialogs.clear();
    click(dialog.saveGifButton); // no GIF to save since this showing began
    EXPECT_TRUE(dialogs.calls().empty());
}

// The transport buttons, the keys and "Перейти", one after another from frame 0: the frame on
// display and its number under the scale once the 10-ms timer ran. Seeks that would leave the
// film change nothing.
TEST_F(FilmDialogTest, TransportButtonsAndKeysStepThroughTheFilmAndStopAtItsEnds)
{
    open("numbered.avi", {160, 120});
    const struct {
        const char *what;
        std::function<void()> act;
        int frame;
    } steps[] = {
        {"imNext1", [this] { click(dialog.imNext1); }, 1},
        {"imNext1", [this] { click(dialog.imNext1); }, 2},
        {"imPrev1", [this] { click(dialog.imPrev1); }, 1},
        {"imLast", [this] { click(dialog.imLast); }, 100},
        {"imNext1 at the end", [this] { click(dialog.imNext1); }, 100},
        {"Left", [] { pressKey(Qt::Key_Left); }, 99},
        {"imFirst", [this] { click(dialog.imFirst); }, 0},
        {"imPrev1 at the start", [this] { click(dialog.imPrev1); }, 0},
        {"Left at the start", [] { pressKey(Qt::Key_Left); }, 0},
        {"Right", [] { pressKey(Qt::Key_Right); }, 1},
        {"Shift+Right", [] { pressKey(Qt::Key_Right, Qt::ShiftModifier); }, 2},
        {"imStop", [this] { click(dialog.imStop); }, 0},
        {"go to 57", [this] { goToFrame(dialog, 57); }, 57},
        {"go to 100", [this] { goToFrame(dialog, 100); }, 100},
        {"go to 101, past the end", [this] { goToFrame(dialog, 101); }, 100},
        {"go to 500", [this] { goToFrame(dialog, 500); }, 100},
        {"go to -3", [this] { goToFrame(dialog, -3); }, 100},
        {"go to 12, a key frame", [this] { goToFrame(dialog, 12); }, 12},
        {"Right", [] { pressKey(Qt::Key_Right); }, 13},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(dialog.player().position(), step.frame);
        EXPECT_EQ(shownFrame(dialog), step.frame);
        EXPECT_EQ(frameLabelFor(dialog, step.frame), QString::number(step.frame));
        EXPECT_NE(dialog.player().mode(), MediaPlayer::Mode::Playing);
    }
}

// Play runs on at the film's rate until paused; Space and the pause button play and pause,
// from a stop too; play at the last frame starts again from the first.
TEST_F(FilmDialogTest, PlayAdvancesUntilPausedAndSpaceTogglesPlayAndPause)
{
    open("numbered.avi", {160, 120});
    pressKey(Qt::Key_Space); // stopped at the first frame
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Playing);
    pressKey(Qt::Key_Space);
    EXPECT_NE(dialog.player().mode(), MediaPlayer::Mode::Playing);
    click(dialog.imPause);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Playing);
    click(dialog.imStop);
    click(dialog.imPlay);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Playing);
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog.player().position() >= 3; }, 3000));

    click(dialog.imPause);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Paused);
    const int paused = dialog.player().position();
    EXPECT_GE(paused, 3);
    QTest::qWait(150);
    EXPECT_EQ(dialog.player().position(), paused);
    EXPECT_EQ(shownFrame(dialog), paused);
    EXPECT_EQ(frameLabelFor(dialog, paused), QString::number(paused));

    pressKey(Qt::Key_Space);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Playing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.player().position() > paused; }, 3000));
    pressKey(Qt::Key_Space);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Paused);
    EXPECT_EQ(shownFrame(dialog), dialog.player().position());

    click(dialog.imLast);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Stopped);
    click(dialog.imPlay);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Playing);
    EXPECT_EQ(dialog.player().position(), 0);
    EXPECT_EQ(shownFrame(dialog), 0); // shown at once, not only with the next frame
    click(dialog.imStop);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Stopped);
    EXPECT_EQ(shownFrame(dialog), 0);
}

// Space, Left and Right go to the player, not to the focused field, and only while the video
// dialog is the active window: with a box in front of it they do nothing in it.
TEST_F(FilmDialogTest, TransportKeysActOnlyWhileTheDialogIsActiveAndReachNoControl)
{
    open("numbered.avi", {160, 120});
    goToFrame(dialog, 20);
    showPage(dialog, dialog.addRangeTab);
    typeInto(dialog.edFirst, QStringLiteral("12"));
    ASSERT_EQ(QApplication::focusWidget(), dialog.edFirst);
    pressKey(Qt::Key_Left);
    EXPECT_EQ(dialog.player().position(), 19);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Playing);
    pressKey(Qt::Key_Space);
    const int paused = dialog.player().position();
    QTest::keyClicks(dialog.edFirst, QStringLiteral("3"));
    EXPECT_EQ(dialog.edFirst->text(), QStringLiteral("123")); // the cursor stayed at the end
    pressKey(Qt::Key_Right);
    EXPECT_EQ(dialog.player().position(), paused + 1);
    goToFrame(dialog, 20);

    QDialog box(&dialog);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }));
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Space})
        pressKey(key);
    EXPECT_EQ(dialog.player().position(), 20);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Stopped);
    box.close();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &dialog; }));
    pressKey(Qt::Key_Right);
    EXPECT_EQ(dialog.player().position(), 21);
}

// The frame follows the left button alone, along its free direction, and never leaves the
// display panel; a smaller frame moves both ways.
TEST_F(FilmDialogTest, SelectionFrameFollowsTheLeftButtonAloneAndStaysInThePanel)
{
    open("numbered.avi", {176, 208}); // 282 x 333 on 444 x 333: sideways only
    const struct {
        QPoint by;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        QPoint frameAt;
    } drags[] = {
        {{50, 60}, Qt::LeftButton, Qt::NoModifier, {50, 0}},
        {{50, 60}, Qt::RightButton, Qt::NoModifier, {50, 0}},
        {{50, 60}, Qt::LeftButton, Qt::ShiftModifier, {50, 0}},
        {{50, 60}, Qt::LeftButton, Qt::ControlModifier, {50, 0}},
        {{400, 0}, Qt::LeftButton, Qt::NoModifier, {162, 0}},
        {{-30, 0}, Qt::LeftButton, Qt::NoModifier, {132, 0}},
        {{-400, -50}, Qt::LeftButton, Qt::NoModifier, {0, 0}},
    };
    for (const auto &d : drags) {
        const QPoint from(100, 100);
        drag(dialog.imSel, from, from + d.by, d.button, d.modifiers);
        EXPECT_EQ(dialog.imSel->geometry(), QRect(d.frameAt, QSize(282, 333))) << d.by.x() << "," << d.by.y();
    }

    click(dialog.imMinus); // 272 x 321, free both ways
    EXPECT_EQ(dialog.imSel->geometry(), QRect(0, 0, 272, 321));
    drag(dialog.imSel, {100, 100}, {600, 600});
    EXPECT_EQ(dialog.imSel->geometry(), QRect(172, 12, 272, 321));
    drag(dialog.imSel, {100, 100}, {90, 95});
    EXPECT_EQ(dialog.imSel->geometry(), QRect(162, 7, 272, 321));
}

// Zooming keeps the proportions and the panel's bounds; each button disables itself at its
// limit and enables the other.
TEST_F(FilmDialogTest, ZoomButtonsKeepTheFrameInThePanelAndStopAtTheirLimits)
{
    open("numbered.avi", {128, 96}); // the whole 444 x 333 panel
    EXPECT_TRUE(dialog.imPlus->isEnabled());
    click(dialog.imPlus);
    EXPECT_FALSE(dialog.imPlus->isEnabled());
    EXPECT_EQ(dialog.imSel->geometry(), QRect(0, 0, 444, 333));

    int clicks = 0;
    while (dialog.imMinus->isEnabled() && clicks < 50) {
        click(dialog.imMinus);
        ++clicks;
        EXPECT_NEAR(dialog.imSel->height() * 4, dialog.imSel->width() * 3, 12);
    }
    EXPECT_EQ(clicks, 36); // 35 steps to 94, then a click that refuses
    EXPECT_EQ(dialog.imSel->width(), 94);
    EXPECT_TRUE(dialog.imPlus->isEnabled());

    drag(dialog.imSel, {10, 10}, {1000, 1000}); // into the bottom-right corner
    EXPECT_EQ(dialog.imSel->geometry().bottomRight(), QPoint(443, 332));
    clicks = 0;
    while (dialog.imPlus->isEnabled() && clicks < 50) {
        click(dialog.imPlus);
        ++clicks;
        EXPECT_TRUE(QRect(0, 0, 444, 333).contains(dialog.imSel->geometry())) << dialog.imSel->width();
    }
    EXPECT_LT(clicks, 50);
    EXPECT_TRUE(dialog.imMinus->isEnabled());
    const QRect last = dialog.imSel->geometry();
    EXPECT_TRUE(last.width() == 444 || last.height() == 333);
}

// Dragging the range bar by its left end, its right end and its middle sets the range the
// scale shows. The film is shorter than the bar is wide, so its frames spread over the pixels:
// pixel p of the bar stands for frame p × 100 / 533.
TEST_F(FilmDialogTest, RangeBarDraggedByItsEndsAndItsMiddleChoosesTheScalesRange)
{
    open("numbered.avi", {160, 120});
    const struct {
        const char *what;
        int from, to;
        Qt::MouseButton button;
        QRect bar;
        const char *labels[3];
    } drags[] = {
        {"left end right by 107", 2, 109, Qt::LeftButton, {111, 4, 426, 9}, {"20", "60", "100"}},
        {"right end left by 213", 424, 211, Qt::LeftButton, {111, 4, 213, 9}, {"20", "40", "60"}},
        {"middle right by 50", 100, 150, Qt::LeftButton, {161, 4, 213, 9}, {"29", "49", "69"}},
        {"middle with the right button", 100, 150, Qt::RightButton, {161, 4, 213, 9}, {"29", "49", "69"}},
        {"middle past the film's end", 100, 500, Qt::LeftButton, {161, 4, 213, 9}, {"29", "49", "69"}},
        {"left end past the right end", 2, 302, Qt::LeftButton, {161, 4, 213, 9}, {"29", "49", "69"}},
        {"left end left of the film", 2, -200, Qt::LeftButton, {161, 4, 213, 9}, {"29", "49", "69"}},
        {"right end to 8 pixels", 210, 5, Qt::LeftButton, {161, 4, 213, 9}, {"29", "49", "69"}},
        {"right end to 10 pixels", 210, 7, Qt::LeftButton, {161, 4, 10, 9}, {"29", "30", "31"}},
        {"left end to the film's start", 2, -155, Qt::LeftButton, {4, 4, 167, 9}, {"0", "15", "31"}},
    };
    for (const auto &d : drags) {
        SCOPED_TRACE(d.what);
        drag(dialog.imPath, {d.from, 4}, {d.to, 4}, d.button);
        EXPECT_EQ(dialog.imPath->geometry(), d.bar);
        EXPECT_EQ(dialog.lb1->text(), QString::fromLatin1(d.labels[0]));
        EXPECT_EQ(dialog.lb2->text(), QString::fromLatin1(d.labels[1]));
        EXPECT_EQ(dialog.lb3->text(), QString::fromLatin1(d.labels[2]));
    }
}

// The scale takes the mouse from the moment the video is open, and after a stop: a press
// shows the frame under the pointer, from the range's first frame at the scale's left end to
// its last at the right (x × 100 / 528 of the whole film).
TEST_F(FilmDialogTest, TheScaleShowsTheFrameUnderThePointerFromTheStart)
{
    open("numbered.avi", {160, 120});
    const auto pressAndRelease = [this](int x) {
        QTest::mousePress(dialog.imShkala, Qt::LeftButton, Qt::NoModifier, {x, 8});
        QTest::mouseRelease(dialog.imShkala, Qt::LeftButton, Qt::NoModifier, {x, 8});
    };
    pressAndRelease(264);
    EXPECT_EQ(dialog.player().position(), 50);
    EXPECT_EQ(shownFrame(dialog), 50);
    EXPECT_EQ(frameLabelFor(dialog, 50), QStringLiteral("50"));
    EXPECT_EQ(dialog.imPointer->x(), 268); // its middle over the pixel pressed
    EXPECT_NE(dialog.player().mode(), MediaPlayer::Mode::Playing);

    pressAndRelease(0);
    EXPECT_EQ(dialog.player().position(), 0);
    pressAndRelease(528);
    EXPECT_EQ(dialog.player().position(), 100);

    // A narrower range: the same place on the scale is a frame of that range.
    drag(dialog.imPath, {2, 4}, {109, 4}); // range 20..100
    pressAndRelease(264);
    EXPECT_EQ(dialog.player().position(), 60);

    click(dialog.imStop);
    pressAndRelease(396);
    EXPECT_EQ(dialog.player().position(), 80);
    EXPECT_EQ(shownFrame(dialog), 80);
}

// Dragged, the pointer follows the mouse and the picture shows the frame under it at every
// step; after the release the video waits there, or plays on from there if it was playing.
TEST_F(FilmDialogTest, TheDraggedPointerShowsTheFrameUnderItAndTheVideoGoesOnFromThere)
{
    open("numbered.avi", {160, 120});
    ASSERT_EQ(dialog.imPointer->x(), 4);
    Drag pointer(dialog.imPointer, {4, 12}); // its middle: the scale's first pixel
    for (const auto &[x, frame] : {std::pair{100, 19}, std::pair{200, 38}, std::pair{150, 28}, std::pair{700, 100}}) {
        pointer.moveTo({4 + x, 12});
        EXPECT_EQ(dialog.imPointer->x(), 4 + std::min(x, 528)) << x;
        EXPECT_EQ(shownFrame(dialog), frame) << x;
        EXPECT_EQ(frameLabelFor(dialog, frame), QString::number(frame));
    }
    pointer.moveTo({4 + 200, 12});
    pointer.release();
    EXPECT_EQ(dialog.player().position(), 38);
    EXPECT_NE(dialog.player().mode(), MediaPlayer::Mode::Playing);
    QTest::qWait(150); // the pointer's timer puts it where frame 38 stands: 38 × 528 / 100 = 200.6
    EXPECT_EQ(dialog.imPointer->x(), 205);
    EXPECT_EQ(dialog.player().position(), 38);

    click(dialog.imPlay);
    Drag scale(dialog.imShkala, {396, 8}); // frame 75
    EXPECT_NE(dialog.player().mode(), MediaPlayer::Mode::Playing);
    QTest::qWait(150); // playback waits while the button is held
    EXPECT_EQ(dialog.player().position(), 75);
    scale.moveTo({264, 8});
    EXPECT_EQ(shownFrame(dialog), 50);
    scale.release();
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Playing);
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog.player().position() > 50; }, 3000));
    EXPECT_LT(dialog.player().position(), 75);
    click(dialog.imPause);
}

// Films shorter than the bars are wide, down to a single frame: every control of the timeline
// works without dividing by zero.
TEST_F(FilmDialogTest, FilmsOfOneAndTwoFramesWorkWithEveryTimelineControl)
{
    for (const auto &[video, last] : {std::pair{"one.avi", 0}, std::pair{"two.avi", 1}}) {
        SCOPED_TRACE(video);
        VideoDialog film;
        film.openVideo(FilmVideos::get().path(video), settingsFor({160, 120}));
        film.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&film));
        EXPECT_EQ(film.lb3->text(), QString::number(last));
        click(film.imPlay);
        QTest::qWait(120); // both timers tick while it plays to its end
        click(film.imLast);
        EXPECT_EQ(shownFrame(film), last);
        click(film.imNext1);
        drag(film.imPath, {2, 4}, {300, 4});
        drag(film.imPath, {100, 4}, {20, 4});
        drag(film.imPath, {film.imPath->width() - 2, 4}, {film.imPath->width() - 40, 4});
        QTest::mousePress(film.imShkala, Qt::LeftButton, Qt::NoModifier, {528, 8});
        QTest::mouseRelease(film.imShkala, Qt::LeftButton, Qt::NoModifier, {528, 8});
        drag(film.imPointer, {4, 12}, {50, 12});
        QTest::qWait(120);
        click(film.imStop);
        EXPECT_EQ(film.player().position(), 0);
        EXPECT_EQ(frameLabelFor(film, 0), QStringLiteral("0"));
        EXPECT_GE(film.imPointer1->x(), 0);
    }
}

// Tab stops at every button, the flat ones and the strip's slots included; Enter presses the
// one with the focus, while Space plays and pauses whatever has it.
TEST_F(FilmDialogTest, TabReachesEveryButtonAndEnterPressesIt)
{
    open("numbered.avi", {160, 120});
    goToFrame(dialog, 30);
    click(dialog.sbAdd);
    const auto tabTo = [](QWidget *control) {
        for (int i = 0; i < 100 && QApplication::focusWidget() != control; ++i)
            pressKey(Qt::Key_Tab);
        return QApplication::focusWidget() == control;
    };
    for (QWidget *button : std::initializer_list<QWidget *>{
             dialog.imFirst,      dialog.imPrev1,       dialog.imPlay,     dialog.imPause,         dialog.imStop,
             dialog.imNext1,      dialog.imLast,        dialog.imPlus,     dialog.goToFrameButton, dialog.imSel1,
             dialog.imSel2,       dialog.imSel3,        dialog.sbAdd,      dialog.sbDelete,        dialog.sbClear,
             dialog.btnCreateGIF, dialog.saveGifButton, dialog.doneButton, dialog.skipButton,      dialog.cancelButton})
        EXPECT_TRUE(tabTo(button)) << button->objectName().toStdString();
    showPage(dialog, dialog.addRangeTab);
    for (QWidget *button : std::initializer_list<QWidget *>{dialog.takeFirstButton, dialog.takeLastButton,
                                                            dialog.cbObratn, dialog.addRangeButton})
        EXPECT_TRUE(tabTo(button)) << button->objectName().toStdString();
    showPage(dialog, dialog.chosenFramesTab);

    ASSERT_TRUE(tabTo(dialog.sbAdd));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(dialog.strip().count(), 2);
    ASSERT_TRUE(tabTo(dialog.imSel2));
    pressKey(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog.strip().highlightedSlot(), 1);
    ASSERT_TRUE(tabTo(dialog.btnCreateGIF));
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(dialog.assembledGif());
    EXPECT_EQ(dialog.assembledGif()->count(), 2);

    ASSERT_TRUE(tabTo(dialog.sbClear));
    pressKey(Qt::Key_Space);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Playing);
    EXPECT_EQ(dialog.strip().count(), 2);
    pressKey(Qt::Key_Space);
    EXPECT_NE(dialog.player().mode(), MediaPlayer::Mode::Playing);
}

} // namespace
