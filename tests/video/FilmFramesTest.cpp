// Picking frames in the video dialog with the mouse and the keyboard: the frame on display,
// ranges split evenly or every k-th frame in both directions, the thumbnail strip and its
// buttons, the part under a moved selection frame, and the looping GIF assembled and saved.
#include "FilmDialogFixture.h"

#include "GifTestSupport.h"
#include "gif/GifImage.h"

#include <QFile>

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

// Whether a captured frame holds what the display shows under the selection frame, inside
// a one-pixel border that stays white.
void expectCaptureOfDisplay(const QImage &frame, const QImage &display, const QRect &selection)
{
    ASSERT_EQ(frame.size(), selection.size());
    for (int x = 0; x < frame.width(); ++x) {
        ASSERT_EQ(frame.pixel(x, 0), qRgb(255, 255, 255)) << x;
        ASSERT_EQ(frame.pixel(x, frame.height() - 1), qRgb(255, 255, 255)) << x;
    }
    for (int y = 0; y < frame.height(); ++y) {
        ASSERT_EQ(frame.pixel(0, y), qRgb(255, 255, 255)) << y;
        ASSERT_EQ(frame.pixel(frame.width() - 1, y), qRgb(255, 255, 255)) << y;
    }
    const QRect inside = selection.adjusted(1, 1, -1, -1);
    EXPECT_EQ(frame.copy(1, 1, inside.width(), inside.height()).convertToFormat(QImage::Format_RGB32),
              display.copy(inside).convertToFormat(QImage::Format_RGB32));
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

// "+" takes the frame on display, whether stopped or playing; playback goes on after it.
TEST_F(FilmFramesTest, AddTakesTheFrameOnDisplayInsideAWhiteBorder)
{
    openWhole();
    goToFrame(dialog, 37);
    click(dialog.sbAdd);
    ASSERT_EQ(dialog.strip().count(), 1);
    EXPECT_EQ(pickedFrames(dialog), std::vector<int>{37});
    expectCaptureOfDisplay(dialog.strip().frames()[0], dialog.player().displayedImage(), {0, 0, 444, 333});
    EXPECT_EQ(dialog.lbCountPics->text(), QStringLiteral("1"));
    EXPECT_EQ(slotLabels(), (std::vector<QString>{"1", "", ""}));
    EXPECT_EQ(slotPictures(), (std::vector<int>{37, -1, -1}));

    click(dialog.imPlay);
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog.player().position() >= 3; }, 3000));
    click(dialog.sbAdd);
    EXPECT_EQ(dialog.player().mode(), MediaPlayer::Mode::Playing);
    click(dialog.imPause);
    ASSERT_EQ(dialog.strip().count(), 2);
    const int taken = pickedFrames(dialog)[1];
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
        {{R::EvenSplit, 0, 100, 5}, {0, 20, 40, 60, 80, 100}},
        {{R::EvenSplit, 0, 99, 5}, {0, 19, 38, 57, 76, 95}}, // the end only when the steps divide it
        {{R::EvenSplit, 0, 99, 5, true}, {95, 76, 57, 38, 19, 0}},
        {{R::EvenSplit, 100, 0, 4}, {100, 75, 50, 25, 0}}, // backwards with a negative step
        {{R::EvenSplit, 30, 30, 2}, {30, 30, 30}},
        {{R::EvenSplit, 10, 40, 1}, {10, 40}},
        {{R::EvenSplit, 0, 200, 2}, {0, 100, 100}}, // frame 200 is no frame: 100 stays on display
        {{R::EveryKth, 10, 30, 10}, {10, 20, 30}},
        {{R::EveryKth, 10, 30, 10, true}, {30, 20, 10}},
        {{R::EveryKth, 30, 10, 10}, {}},
        {{R::EveryKth, 30, 10, 10, true}, {}},
        {{R::EveryKth, 98, 100, 1}, {98, 99, 100}},
        {{R::EveryKth, 90, 200, 5}, {90, 95, 100}}, // frame 105 is no frame: the pick ends
        {{R::EveryKth, 0, 7, 3, true}, {7, 4, 1}},  // frame -2 neither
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
    typeInto(dialog.se1, QStringLiteral("2"));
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
    EXPECT_TRUE(light(left.pixel(55, 83)));
    EXPECT_TRUE(light(left.pixel(166, 83)));
    EXPECT_TRUE(dark(right.pixel(55, 83)));
    EXPECT_TRUE(dark(right.pixel(166, 83)));
    expectCaptureOfDisplay(right, dialog.player().displayedImage(), {222, 0, 222, 333});
}

// The frames come out at the target size, whatever the selection frame's size when they were
// taken, with the typed delay, looping, as giflib reads the saved file; saving under a name
// without an extension adds ".gif", and saving again replaces the file.
TEST_F(FilmFramesTest, TheAssembledGifIsSavedAtTheTargetSizeWithTheDelayAndTheLoop)
{
    openWhole();
    addRange(dialog, {Range::EveryKth, 10, 30, 10});
    goToFrame(dialog, 50);
    for (int i = 0; i < 3; ++i)
        click(dialog.imMinus);
    ASSERT_EQ(dialog.imSel->width(), 414);
    click(dialog.sbAdd);
    typeInto(dialog.seSpeed, QStringLiteral("35"));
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

    typeInto(dialog.seSpeed, QStringLiteral("1"));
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

} // namespace
