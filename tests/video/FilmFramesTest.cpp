// Picking frames in the video dialog with the mouse and the keyboard: the frame on display at
// the video's own resolution, ranges split into frames or every k-th frame in both directions,
// the thumbnail strip and its buttons, the part under a moved selection frame, the looping GIF
// assembled, previewed whole and saved, and the question before a GIF not saved is lost.
#include "FilmDialogFixture.h"
#include "PictureEdges.h"

#include "GifTestSupport.h"
#include "gif/GifImage.h"

#include <QFile>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace FilmUser;

// A picture's pixels as a light or dark block of the numbered frames.
bool light(QRgb pixel)
{
    return qGreen(pixel) > 195;
}
bool dark(QRgb pixel)
{
    return qGreen(pixel) < 56;
}

class FilmFramesTest : public FilmDialogTest {
protected:
    // The whole picture is picked (a target of the display's proportions), so every captured
    // frame shows its number.
    void openWhole() { open("numbered.avi", {160, 120}); }

    QStringList errorsShown() const
    {
        QStringList errors;
        for (const ScriptedDialogs::Call &call : dialogs.calls())
            if (call.kind == ScriptedDialogs::Kind::Error)
                errors << call.text;
        return errors;
    }

    std::vector<QString> slotLabels() const
    {
        return {dialog.lbFrame1->text(), dialog.lbFrame2->text(), dialog.lbFrame3->text()};
    }
    std::vector<int> slotPictures() const
    {
        return {NumberedVideo::read(dialog.imSel1->picture()), NumberedVideo::read(dialog.imSel2->picture()),
                NumberedVideo::read(dialog.imSel3->picture())};
    }
};

// "+" takes the frame on display, whether stopped or playing; playback goes on after it. The
// frame has the target's size and the video's own sharpness, whatever the picture on screen:
// a 640 x 480 video shown at 444 x 333 gives 640 x 480 frames with its block edges from one
// pixel to the next, and no border.
TEST_F(FilmFramesTest, AddTakesTheFrameOnDisplayAtTheVideosResolution)
{
    open("large.avi", {640, 480});
    click(dialog.imNext1);
    click(dialog.sbAdd);
    ASSERT_EQ(dialog.strip().count(), 1);
    const QImage frame = dialog.strip().frames()[0];
    ASSERT_EQ(frame.size(), QSize(640, 480));
    EXPECT_EQ(NumberedVideo::read(frame), 1);
    // Frame 1: the first block light, the second dark, from pixel 159 to 160 at once (through
    // the picture on screen the step would spread over several pixels).
    EXPECT_GT(qGreen(frame.pixel(159, 100)) - qGreen(frame.pixel(160, 100)), 180);
    EXPECT_FALSE(hasWhiteEdge(frame));
    EXPECT_EQ(dialog.lbCountPics->text(), QStringLiteral("1"));
    EXPECT_EQ(slotLabels(), (std::vector<QString>{"1", "", ""}));
    EXPECT_EQ(slotPictures(), (std::vector<int>{1, -1, -1}));
    click(dialog.doneButton);

    openWhole();
    click(dialog.imPlay);
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog.player().position() >= 3; }, 3000));
    click(dialog.sbAdd);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Playing);
    click(dialog.imPause);
    ASSERT_EQ(dialog.strip().count(), 1);
    const int taken = pickedFrames(dialog)[0];
    EXPECT_GE(taken, 3);
    EXPECT_LE(taken, dialog.player().position());
}

// The ranges of the second page, filled in as the user does: both modes, both directions,
// ranges that run backwards, and steps that leave the film.
TEST_F(FilmFramesTest, RangesPickTheFramesOfBothModesAndDirections)
{
    openWhole();
    using R = Range;
    const struct {
        Range range;
        std::vector<int> frames;
    } cases[] = {
        {{R::EvenSplit, 0, 100, 5}, {0, 25, 50, 75, 100}}, // five frames, both ends
        {{R::EvenSplit, 0, 99, 5}, {0, 25, 50, 74, 99}},
        {{R::EvenSplit, 0, 99, 5, true}, {99, 74, 50, 25, 0}},
        {{R::EvenSplit, 100, 0, 4}, {100, 67, 33, 0}}, // backwards
        {{R::EvenSplit, 30, 32, 5}, {30, 31, 32}},     // fewer frames than asked: each once
        {{R::EvenSplit, 10, 40, 1}, {10}},
        {{R::EvenSplit, 0, 200, 3}, {0, 50, 100}}, // the range ends with the film
        {{R::EveryKth, 10, 30, 10}, {10, 20, 30}},
        {{R::EveryKth, 10, 30, 10, true}, {30, 20, 10}},
        {{R::EveryKth, 30, 10, 10}, {}},
        {{R::EveryKth, 30, 10, 10, true}, {}},
        {{R::EveryKth, 98, 100, 1}, {98, 99, 100}},
        {{R::EveryKth, 90, 200, 5}, {90, 95, 100}},
        {{R::EveryKth, 0, 7, 3, true}, {7, 4, 1}},
    };
    for (const auto &c : cases) {
        const Range &r = c.range;
        SCOPED_TRACE((r.mode == R::EvenSplit ? "split " : "every ") + std::to_string(r.first) + ".." +
                     std::to_string(r.last) + " by " + std::to_string(r.count) + (r.reverse ? " reversed" : ""));
        if (dialog.sbClear->isEnabled())
            click(dialog.sbClear);
        addRange(dialog, r);
        EXPECT_EQ(pickedFrames(dialog), c.frames);
        EXPECT_EQ(dialog.lbCountPics->text(), QString::number(c.frames.size()));
        EXPECT_EQ(dialog.btnCreateGIF->isEnabled(), !c.frames.empty());
    }
    EXPECT_TRUE(errorsShown().isEmpty());
}

// The radio buttons enable the count of their own mode; the "+" buttons beside the fields
// copy the current frame into them.
TEST_F(FilmFramesTest, ModeButtonsEnableTheirCountAndPlusButtonsCopyTheCurrentFrame)
{
    openWhole();
    showPage(dialog, dialog.addRangeTab);
    EXPECT_TRUE(dialog.rb1->isChecked());
    EXPECT_TRUE(dialog.se1->isEnabled());
    EXPECT_FALSE(dialog.se2->isEnabled());
    EXPECT_FALSE(dialog.skipLabel->isEnabled());
    click(dialog.skipRadio);
    EXPECT_TRUE(dialog.skipRadio->isChecked());
    EXPECT_FALSE(dialog.se1->isEnabled());
    EXPECT_FALSE(dialog.countLabel->isEnabled());
    EXPECT_TRUE(dialog.se2->isEnabled());
    EXPECT_TRUE(dialog.skipLabel->isEnabled());
    click(dialog.rb1);
    EXPECT_TRUE(dialog.se1->isEnabled());
    EXPECT_FALSE(dialog.se2->isEnabled());

    goToFrame(dialog, 42);
    click(dialog.takeFirstButton);
    goToFrame(dialog, 44);
    click(dialog.takeLastButton);
    EXPECT_EQ(dialog.edFirst->text(), QStringLiteral("42"));
    EXPECT_EQ(dialog.edLast->text(), QStringLiteral("44"));
    typeInto(dialog.se1, QStringLiteral("3"));
    click(dialog.addRangeButton);
    showPage(dialog, dialog.chosenFramesTab);
    EXPECT_EQ(pickedFrames(dialog), (std::vector<int>{42, 43, 44}));
}

// A field that holds no whole number shows the conversion's error and adds nothing; a film
// that was playing stays paused.
TEST_F(FilmFramesTest, AFieldWithoutAWholeNumberShowsTheErrorAndAddsNothing)
{
    openWhole();
    const struct {
        const char *first, *last;
        const char *error;
    } cases[] = {
        {"abc", "10", "'abc' is not a valid integer value"},
        {"0", "1.5", "'1.5' is not a valid integer value"},
        {"", "10", "'' is not a valid integer value"},
        {"0", "7x", "'7x' is not a valid integer value"},
    };
    showPage(dialog, dialog.addRangeTab);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        dialogs.clear();
        typeInto(dialog.edFirst, QString::fromUtf8(c.first));
        typeInto(dialog.edLast, QString::fromUtf8(c.last));
        click(dialog.imFirst);
        click(dialog.imPlay);
        click(dialog.addRangeButton);
        EXPECT_EQ(errorsShown(), QStringList{QString::fromUtf8(c.error)});
        EXPECT_EQ(dialog.strip().count(), 0);
        EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Paused);
    }
    showPage(dialog, dialog.chosenFramesTab);
    EXPECT_EQ(dialog.lbCountPics->text(), QStringLiteral("0"));
}

// Four frames: three slots show 1 to 3, "=>" moves on to 2 to 4; a clicked slot is outlined
// and "-" removes its frame; "Очистить" empties the strip, after which a new frame takes the
// first slot again.
TEST_F(FilmFramesTest, TheStripScrollsHighlightsRemovesAndClears)
{
    openWhole();
    addRange(dialog, {Range::EveryKth, 10, 40, 10});
    ASSERT_EQ(pickedFrames(dialog), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(slotLabels(), (std::vector<QString>{"1", "2", "3"}));
    EXPECT_EQ(slotPictures(), (std::vector<int>{10, 20, 30}));
    EXPECT_TRUE(dialog.sbNext->isEnabled());
    EXPECT_FALSE(dialog.sbPrev->isEnabled());
    EXPECT_TRUE(dialog.sbDelete->isEnabled());
    EXPECT_TRUE(dialog.sbClear->isEnabled());
    EXPECT_TRUE(dialog.btnCreateGIF->isEnabled());

    click(dialog.sbNext);
    EXPECT_EQ(slotLabels(), (std::vector<QString>{"2", "3", "4"}));
    EXPECT_EQ(slotPictures(), (std::vector<int>{20, 30, 40}));
    EXPECT_FALSE(dialog.sbNext->isEnabled());
    EXPECT_TRUE(dialog.sbPrev->isEnabled());

    click(dialog.imSel2); // the middle slot, frame 3
    const QImage outline = dialog.imSelect1->picture();
    ASSERT_EQ(outline.size(), QSize(227, 84));
    // Around the slot at (76, 7), 72 x 69, in the outline's coordinates.
    for (const QPoint p : {QPoint(75, 6), QPoint(75, 40), QPoint(149, 40), QPoint(110, 6), QPoint(110, 77)})
        EXPECT_EQ(outline.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(0, 0), QPoint(74, 40), QPoint(150, 40), QPoint(20, 40)})
        EXPECT_EQ(outline.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();

    click(dialog.sbDelete);
    EXPECT_EQ(pickedFrames(dialog), (std::vector<int>{10, 20, 40}));
    EXPECT_EQ(dialog.lbCountPics->text(), QStringLiteral("3"));
    EXPECT_EQ(slotLabels(), (std::vector<QString>{"2", "3", ""}));
    EXPECT_EQ(slotPictures(), (std::vector<int>{20, 40, -1}));
    EXPECT_FALSE(dialog.sbNext->isEnabled());
    click(dialog.sbPrev);
    EXPECT_EQ(slotPictures(), (std::vector<int>{10, 20, 40}));
    EXPECT_FALSE(dialog.sbPrev->isEnabled());

    // Assembling takes the frames of the first page only.
    showPage(dialog, dialog.addRangeTab);
    EXPECT_FALSE(dialog.btnCreateGIF->isEnabled());
    showPage(dialog, dialog.chosenFramesTab);
    EXPECT_TRUE(dialog.btnCreateGIF->isEnabled());

    click(dialog.sbClear);
    EXPECT_EQ(dialog.strip().count(), 0);
    EXPECT_EQ(dialog.lbCountPics->text(), QStringLiteral("0"));
    EXPECT_EQ(slotLabels(), (std::vector<QString>{"", "", ""}));
    EXPECT_EQ(slotPictures(), (std::vector<int>{-1, -1, -1}));
    for (QWidget *control : std::initializer_list<QWidget *>{dialog.sbPrev, dialog.sbNext, dialog.sbClear,
                                                             dialog.sbDelete, dialog.btnCreateGIF})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    goToFrame(dialog, 64);
    click(dialog.sbAdd);
    EXPECT_EQ(slotLabels(), (std::vector<QString>{"1", "", ""}));
    EXPECT_EQ(slotPictures(), (std::vector<int>{64, -1, -1}));
}

// A tall target takes the left half of the picture; dragged to the right, the frame takes the
// right half. Frame 3 is light in its two upper left blocks and dark in the upper right ones.
TEST_F(FilmFramesTest, ACaptureAfterMovingTheFrameTakesThePartUnderIt)
{
    open("numbered.avi", {100, 150}); // a 222 x 333 frame on 444 x 333
    goToFrame(dialog, 3);
    click(dialog.sbAdd);
    drag(dialog.imSel, {100, 100}, {500, 100});
    ASSERT_EQ(dialog.imSel->geometry(), QRect(222, 0, 222, 333));
    click(dialog.sbAdd);

    ASSERT_EQ(dialog.strip().count(), 2);
    const QImage left = dialog.strip().frames()[0], right = dialog.strip().frames()[1];
    ASSERT_EQ(left.size(), QSize(100, 150));
    EXPECT_TRUE(light(left.pixel(25, 37)));
    EXPECT_TRUE(light(left.pixel(75, 37)));
    EXPECT_TRUE(dark(right.pixel(25, 37)));
    EXPECT_TRUE(dark(right.pixel(75, 37)));
    EXPECT_FALSE(hasWhiteEdge(left));
    EXPECT_FALSE(hasWhiteEdge(right));
}

// The frames come out at the target size, whatever the selection frame's size when they were
// taken, with the delay typed in milliseconds stored as the nearest hundredth, looping, as
// giflib reads the saved file; saving under a name without an extension adds ".gif", and
// saving again replaces the file.
TEST_F(FilmFramesTest, TheAssembledGifIsSavedAtTheTargetSizeWithTheDelayAndTheLoop)
{
    openWhole();
    addRange(dialog, {Range::EveryKth, 10, 30, 10});
    goToFrame(dialog, 50);
    for (int i = 0; i < 3; ++i)
        click(dialog.imMinus);
    ASSERT_EQ(dialog.imSel->width(), 414);
    click(dialog.sbAdd);
    EXPECT_EQ(dialog.seSpeed->value(), 200); // 20 hundredths, as the GIFs made before
    typeInto(dialog.seSpeed, QStringLiteral("350"));
    click(dialog.btnCreateGIF);
    ASSERT_TRUE(dialog.assembledGif());
    EXPECT_EQ(dialog.assembledGif()->count(), 4);
    EXPECT_TRUE(dialog.gifPreview->isPlaying());

    dialogs.answerSaveFile(output(QStringLiteral("clip")));
    click(dialog.saveGifButton);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].kind, ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("Save the GIF made"));
    EXPECT_EQ(dialogs.calls()[0].caption, m_output.path()); // it starts in the output folder
    EXPECT_FALSE(QFile::exists(output(QStringLiteral("clip"))));

    const auto expectFile = [this](int delay) {
        const QByteArray bytes = readFile(output(QStringLiteral("clip.gif")));
        ASSERT_TRUE(bytes.startsWith("GIF89a"));
        EXPECT_EQ(bytes.count(bin("NETSCAPE2.0\x03\x01\x00\x00\x00")), 1); // loop for ever, once
        const GiflibImage gif = giflibRead(bytes);
        ASSERT_TRUE(gif.ok) << gif.error;
        EXPECT_EQ(QSize(gif.width, gif.height), QSize(160, 120));
        for (const GiflibFrame &frame : gif.frames)
            EXPECT_EQ(frame.delay, delay);
        // What a viewer shows: each frame drawn over the ones before.
        std::vector<int> numbers;
        for (const QImage &picture : composedByImageMagick(output(QStringLiteral("clip.gif"))))
            numbers.push_back(NumberedVideo::read(picture));
        EXPECT_EQ(numbers, (std::vector<int>{10, 20, 30, 50}));
    };
    expectFile(35);

    typeInto(dialog.seSpeed, QStringLiteral("14")); // the least, 10 ms, gives one hundredth too
    click(dialog.btnCreateGIF);
    dialogs.answerSaveFile(output(QStringLiteral("clip.gif")));
    click(dialog.saveGifButton);
    expectFile(1);
}

// A phone video recorded upright (stored on its side, 160 x 96, with a quarter turn) is shown,
// picked and saved upright: the display panel is portrait, and the frame and the GIF have the
// colours of the upright picture in their corners.
TEST_F(FilmFramesTest, APhoneVideoRecordedUprightIsPickedAndSavedUpright)
{
    open("quadrants.mp4", {96, 160});
    ASSERT_EQ(dialog.paFilm->size(), QSize(199, 333));
    ASSERT_EQ(dialog.imSel->geometry(), QRect(0, 0, 199, 332));
    EXPECT_EQ(QuadrantVideo::corners(dialog.paFilm->grab().toImage()), QStringLiteral("BRWG"));
    click(dialog.sbAdd);
    ASSERT_EQ(dialog.strip().count(), 1);
    EXPECT_EQ(QuadrantVideo::corners(dialog.strip().frames()[0]), QStringLiteral("BRWG"));

    click(dialog.btnCreateGIF);
    dialogs.answerSaveFile(output(QStringLiteral("phone.gif")));
    click(dialog.saveGifButton);
    const QList<QImage> shown = composedByImageMagick(output(QStringLiteral("phone.gif")));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].size(), QSize(96, 160));
    EXPECT_EQ(QuadrantVideo::corners(shown[0]), QStringLiteral("BRWG"));
}

// The preview shows the whole GIF in its proportions, playing: a tall GIF stands in the
// middle of the square preview from its top to its bottom.
TEST_F(FilmFramesTest, ThePreviewShowsTheWholeGifPlaying)
{
    open("numbered.avi", {60, 120});
    addRange(dialog, {Range::EveryKth, 0, 30, 10});
    click(dialog.btnCreateGIF);
    EXPECT_TRUE(dialog.gifPreview->isPlaying());
    const QImage shown = dialog.gifPreview->grab().toImage();
    const QRgb background = dialog.gifPreview->palette().color(dialog.gifPreview->backgroundRole()).rgb();
    // 155 high, 155 × 60 / 120 = 77.5 wide, in the middle.
    for (const QPoint inside : {QPoint(77, 1), QPoint(77, 153), QPoint(42, 77), QPoint(112, 77)})
        EXPECT_NE(shown.pixel(inside), background) << inside.x() << "," << inside.y();
    for (const QPoint outside : {QPoint(2, 77), QPoint(152, 77), QPoint(30, 2)})
        EXPECT_EQ(shown.pixel(outside), background) << outside.x() << "," << outside.y();
}

// Closing with a GIF made and not saved asks first, whichever way the dialog is closed: Save
// saves it (and stays when the save is cancelled), Discard closes without it, Cancel stays. A
// GIF saved, or none made, closes without a question.
TEST_F(FilmFramesTest, ClosingWithAGifNotSavedAsksFirst)
{
    const struct {
        const char *what;
        std::function<void(VideoDialog &)> close;
        VideoDialog::Result result;
    } closings[] = {
        {"Готово", [](VideoDialog &d) { click(d.doneButton); }, VideoDialog::Done},
        {"Пропустить", [](VideoDialog &d) { click(d.skipButton); }, VideoDialog::Skip},
        {"Escape", [](VideoDialog &) { pressKey(Qt::Key_Escape); }, VideoDialog::Skip},
        {"Отмена", [](VideoDialog &d) { click(d.cancelButton); }, VideoDialog::Cancel},
        {"the close box", [](VideoDialog &d) { d.close(); }, VideoDialog::Cancel},
    };
    enum Answer { Save = 0, Discard = 1, Stay = 2, SaveCancelled = 3, Closed = -1 };
    for (const auto &closing : closings) {
        for (const Answer answer : {Save, Discard, Stay, SaveCancelled, Closed}) {
            SCOPED_TRACE(std::string(closing.what) + " answered " + std::to_string(answer));
            QFile::remove(output(QStringLiteral("numbered.gif")));
            openWhole();
            click(dialog.sbAdd);
            click(dialog.btnCreateGIF);
            dialogs.clear();
            if (answer != Closed)
                dialogs.answerChoice(answer == SaveCancelled ? Save : answer);
            if (answer == Save)
                dialogs.answerSaveFile(output(QStringLiteral("numbered.gif")));
            closing.close(dialog);

            ASSERT_GE(dialogs.calls().size(), 1u);
            const ScriptedDialogs::Call &question = dialogs.calls()[0];
            EXPECT_EQ(question.kind, ScriptedDialogs::Kind::Choice);
            // The program's messages are English until a language is chosen.
            EXPECT_EQ(question.text, QStringLiteral("The GIF made has not been saved. Save it?"));
            EXPECT_EQ(question.caption, QStringLiteral("Создание GIF из видео — numbered.avi"));
            EXPECT_EQ(question.buttons, QStringList({"Save", "Discard", "Cancel"}));
            const bool closes = answer == Save || answer == Discard;
            EXPECT_EQ(dialog.isVisible(), !closes);
            if (closes) {
                EXPECT_EQ(dialog.result(), closing.result);
            }
            EXPECT_EQ(QFile::exists(output(QStringLiteral("numbered.gif"))), answer == Save);
            if (!closes) {
                dialogs.answerChoice(Discard);
                closing.close(dialog);
                EXPECT_FALSE(dialog.isVisible());
            }
        }
    }

    openWhole();
    click(dialog.sbAdd);
    click(dialog.btnCreateGIF);
    dialogs.clear();
    dialogs.answerSaveFile(output(QStringLiteral("saved.gif")));
    click(dialog.saveGifButton);
    click(dialog.doneButton);
    EXPECT_FALSE(dialog.isVisible());
    openWhole();
    click(dialog.sbAdd);
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), VideoDialog::Skip);
    EXPECT_EQ(dialogs.calls().size(), 1u); // the save dialog alone
}

} // namespace
