// The crop dialog's logic: opening, the skip rule, drag, frame sizes, turns, brightness and
// the rectangle handed to the run.
#include "convert/CropDialogModel.h"
#include "convert/ConversionSettings.h"
#include "convert/Geometry.h"

#include "picture/Brightness.h"
#include "picture/QuarterTurns.h"
#include "picture/Resampler.h"
#include "support/NumberedPicture.h"

#include <gtest/gtest.h>

namespace {

// A dialog as it opens for a picture of `picture` pixels and an output of `target`.
struct OpenDialog {
    OpenDialog(QSize picture, QSize target) : source(numberedPicture(picture.width(), picture.height()))
    {
        shown = dialog.prepare(source, target, true);
        dialog.openingReset();
    }
    QImage source;
    CropDialogModel dialog;
    bool shown = false;
};

constexpr Qt::KeyboardModifiers NoKeys = Qt::NoModifier;

} // namespace

TEST(CropDialogOpening, DisplaySizeAndFrameFollowThePictureAndTheTarget)
{
    const struct {
        QSize picture, target, display;
        QRect frame;
        bool moveX, moveY;
    } cases[] = {
        {{800, 600}, {128, 160}, {400, 300}, {0, 0, 240, 300}, true, false},
        {{600, 800}, {128, 96}, {300, 400}, {0, 0, 300, 225}, false, true},
        {{1000, 300}, {101, 80}, {400, 120}, {0, 0, 152, 120}, true, false},     // 151.5 goes to 152
        {{1600, 10}, {5, 1}, {400, 2}, {0, 0, 10, 2}, true, false},              // 2.5 goes to 2
        {{2400, 3}, {128, 96}, {400, 1}, {0, 0, 1, 1}, true, false},             // 0.5 would be no height
        {{10, 400}, {kMaxTargetSide, 1}, {10, 400}, {0, 0, 10, 1}, false, true}, // 0.002 would be no frame
    };
    for (const auto &c : cases) {
        const OpenDialog open(c.picture, c.target);
        const CropDialogModel &d = open.dialog;
        EXPECT_TRUE(open.shown);
        EXPECT_EQ(d.displaySize(), c.display) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(d.frame(), c.frame) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(d.allowMoveX(), c.moveX);
        EXPECT_EQ(d.allowMoveY(), c.moveY);
        EXPECT_FALSE(d.plusEnabled());
        EXPECT_TRUE(d.minusEnabled());
        EXPECT_EQ(d.brightness(), 10);
        EXPECT_EQ(d.brightnessReadout(), QStringLiteral("50%"));
        EXPECT_EQ(d.rotationCount(), 0);
        EXPECT_EQ(d.picture(), open.source); // at its own resolution until a turn
    }
}

TEST(CropStep, EqualProportionsSkipTheDialogUnlessAlwaysShownAndResetItsChoices)
{
    CropDialogModel dialog;
    int showings = 0;
    // A first picture whose dialog darkens and turns it; the dialog keeps those positions.
    const CropOutcome first = runCropStep(dialog, numberedPicture(800, 600), {128, 160}, false, [&] {
        ++showings;
        dialog.openingReset();
        dialog.setBrightness(15);
        dialog.turnClockwise();
        return CropResult::Accept;
    });
    EXPECT_EQ(showings, 1);
    EXPECT_EQ(first.result, CropResult::Accept);
    EXPECT_EQ(first.brightness, 15);
    EXPECT_EQ(first.turns, 1);

    // 200 x 150 into 128 x 96: the same proportions, so no dialog, and none of its positions.
    const CropOutcome skipped = runCropStep(dialog, numberedPicture(200, 150), {128, 96}, false, [&] {
        ++showings;
        return CropResult::Cancel;
    });
    EXPECT_EQ(showings, 1);
    EXPECT_EQ(skipped.result, CropResult::Accept);
    EXPECT_EQ(skipped.brightness, 10);
    EXPECT_EQ(skipped.turns, 0);
    EXPECT_EQ(skipped.drawRect, (DrawRect{0, 0, 128, 96}));

    // With "always show" the same picture opens the dialog, and its result comes back.
    for (const CropResult result : {CropResult::Accept, CropResult::Skip, CropResult::Cancel}) {
        const CropOutcome shown = runCropStep(dialog, numberedPicture(200, 150), {128, 96}, true, [&] {
            ++showings;
            dialog.openingReset();
            return result;
        });
        EXPECT_EQ(shown.result, result);
        EXPECT_EQ(shown.brightness, 10);
        EXPECT_EQ(shown.drawRect, (DrawRect{0, 0, 128, 96}));
    }
    EXPECT_EQ(showings, 4);
}

TEST(CropStep, DrawRectScalesTheWholePictureByTheFramesHeight)
{
    const struct {
        QRect frame;
        QSize display;
        int targetHeight;
        DrawRect expected;
    } cases[] = {
        {{50, 0, 240, 300}, {400, 300}, 160, {-27, 0, 186, 160}},
        {{0, 0, 400, 300}, {400, 300}, 96, {0, 0, 128, 96}},
        // s = 0.5: 2.5, 3.5 and 199.5 go to the even neighbour
        {{5, 7, 100, 192}, {399, 400}, 96, {-2, -4, 198, 196}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(handPickedRect(c.frame.x(), c.frame.y(), c.frame.height(), c.display, c.targetHeight), c.expected)
            << c.frame.x() << "," << c.frame.y();

    // The dialog hands over its frame at closing, after a drag.
    OpenDialog open({800, 600}, {128, 160});
    open.dialog.press({10, 10});
    open.dialog.drag({60, 10}, Qt::LeftButton, NoKeys);
    EXPECT_EQ(open.dialog.outcome(CropResult::Accept).drawRect, (DrawRect{-27, 0, 186, 160}));
}

TEST(CropDialogDrag, MovesAlongFreeDirectionsOnlyAndNeverPastAnEdge)
{
    // 400 x 300 picture, frame 240 x 300: only horizontal moves, 0..160.
    const struct {
        QPoint to;
        int x;
    } moves[] = {{{60, 90}, 50}, {{-30, 0}, 0}, {{500, 0}, 160}, {{10, 10}, 0}};
    for (const auto &m : moves) {
        OpenDialog open({800, 600}, {128, 160});
        open.dialog.press({10, 10});
        EXPECT_EQ(open.dialog.drag(m.to, Qt::LeftButton, NoKeys), m.x != 0);
        EXPECT_EQ(open.dialog.frame().topLeft(), QPoint(m.x, 0)) << m.to.x() << "," << m.to.y();
    }

    // The press point stays: the frame moved under the mouse, so the next move is measured
    // from the same point of the frame.
    OpenDialog open({600, 800}, {128, 96}); // 300 x 400 picture, frame 300 x 225: vertical only, 0..175
    open.dialog.press({100, 100});
    open.dialog.drag({100, 140}, Qt::LeftButton, NoKeys);
    open.dialog.drag({100, 130}, Qt::LeftButton, NoKeys);
    EXPECT_EQ(open.dialog.frame().topLeft(), QPoint(0, 70));
    open.dialog.drag({100, 400}, Qt::LeftButton, NoKeys);
    EXPECT_EQ(open.dialog.frame().topLeft(), QPoint(0, 175));
}

TEST(CropDialogDrag, OnlyTheLeftButtonAloneWithoutShiftCtrlOrAltDrags)
{
    const struct {
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers keys;
        bool drags;
    } cases[] = {
        {Qt::LeftButton, Qt::NoModifier, true},
        {Qt::LeftButton, Qt::KeypadModifier, true},
        {Qt::LeftButton, Qt::ShiftModifier, false},
        {Qt::LeftButton, Qt::ControlModifier, false},
        {Qt::LeftButton, Qt::AltModifier, false},
        {Qt::RightButton, Qt::NoModifier, false},
        {Qt::LeftButton | Qt::RightButton, Qt::NoModifier, false},
        {Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier, false},
        {Qt::NoButton, Qt::NoModifier, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CropDialogModel::dragsFrame(c.buttons, c.keys), c.drags) << int(c.buttons) << " " << int(c.keys);
        OpenDialog open({800, 600}, {128, 160});
        open.dialog.press({0, 0});
        open.dialog.drag({40, 0}, c.buttons, c.keys);
        EXPECT_EQ(open.dialog.frame().x(), c.drags ? 40 : 0);
    }
}

TEST(CropDialogFrameSize, MinusStopsAtNarrowFramesAndPlusAtThePicturesEdges)
{
    // 101 wide: "-" makes it 91 and frees both directions; the next "-" only disables itself.
    OpenDialog open({800, 600}, {101, 300}); // 400 x 300 picture, frame 101 x 300
    CropDialogModel &d = open.dialog;
    ASSERT_EQ(d.frame(), QRect(0, 0, 101, 300));
    d.shrink();
    EXPECT_EQ(d.frame(), QRect(0, 0, 91, 270));
    EXPECT_TRUE(d.allowMoveX());
    EXPECT_TRUE(d.allowMoveY());
    EXPECT_TRUE(d.plusEnabled());
    EXPECT_TRUE(d.minusEnabled());
    d.shrink();
    EXPECT_EQ(d.frame(), QRect(0, 0, 91, 270));
    EXPECT_FALSE(d.minusEnabled());

    // A frame 100 wide at opening: "-" disables itself, "+" stays disabled and refuses too,
    // because the frame spans the picture's height.
    OpenDialog narrow({800, 600}, {100, 300});
    narrow.dialog.shrink();
    narrow.dialog.grow();
    EXPECT_EQ(narrow.dialog.frame(), QRect(0, 0, 100, 300));
    EXPECT_FALSE(narrow.dialog.minusEnabled());
    EXPECT_FALSE(narrow.dialog.plusEnabled());
    EXPECT_FALSE(narrow.dialog.allowMoveY());

    // Spanning the width refuses "+" just the same.
    OpenDialog wide({600, 800}, {128, 96});
    wide.dialog.grow();
    EXPECT_EQ(wide.dialog.frame(), QRect(0, 0, 300, 225));
    EXPECT_FALSE(wide.dialog.plusEnabled());
}

TEST(CropDialogFrameSize, GrowingPastTheHeightIsFittedBackAndPushedInside)
{
    // 400 x 300 picture, frame 240 x 300. "-" gives 230 x 288; "+" would give 240 x 301, so the
    // fitting step cuts it to the height and scales the width by the same factor.
    OpenDialog open({800, 600}, {4, 5});
    CropDialogModel &d = open.dialog;
    d.shrink();
    ASSERT_EQ(d.frame(), QRect(0, 0, 230, 288));
    d.press({0, 0});
    d.drag({170, 12}, Qt::LeftButton, NoKeys); // to the right and bottom edges
    ASSERT_EQ(d.frame(), QRect(170, 12, 230, 288));
    d.grow();
    EXPECT_EQ(d.frame(), QRect(161, 0, 239, 300)); // pushed back inside at both edges
    EXPECT_TRUE(d.allowMoveX());
    EXPECT_FALSE(d.allowMoveY());
    EXPECT_FALSE(d.plusEnabled());
    EXPECT_TRUE(d.minusEnabled());

    // Without reaching an edge the frame grows by 10 in width, its height in proportion.
    OpenDialog inside({800, 600}, {4, 5});
    inside.dialog.shrink();
    inside.dialog.shrink();
    ASSERT_EQ(inside.dialog.frame(), QRect(0, 0, 220, 275));
    inside.dialog.grow();
    EXPECT_EQ(inside.dialog.frame(), QRect(0, 0, 230, 288)); // 287.5 goes to 288
    EXPECT_TRUE(inside.dialog.plusEnabled());
}

TEST(CropDialogFrameSize, PlusAndMinusKeysActAsTheButtonsEvenWhileDisabled)
{
    const struct {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        FrameKey key;
    } keys[] = {
        {Qt::Key_Plus, Qt::KeypadModifier, FrameKey::Grow},  {Qt::Key_Plus, Qt::ShiftModifier, FrameKey::Grow},
        {Qt::Key_Equal, Qt::NoModifier, FrameKey::Grow},     {Qt::Key_Minus, Qt::KeypadModifier, FrameKey::Shrink},
        {Qt::Key_Minus, Qt::NoModifier, FrameKey::Shrink},   {Qt::Key_Underscore, Qt::ShiftModifier, FrameKey::Shrink},
        {Qt::Key_Equal, Qt::KeypadModifier, FrameKey::None}, {Qt::Key_Underscore, Qt::KeypadModifier, FrameKey::None},
        {Qt::Key_A, Qt::NoModifier, FrameKey::None}};
    for (const auto &k : keys)
        EXPECT_EQ(frameKeyFor(k.qtKey, k.modifiers), k.key) << k.qtKey;

    OpenDialog open({800, 600}, {101, 300});
    CropDialogModel &d = open.dialog;
    d.keyPressed(FrameKey::Shrink);
    EXPECT_EQ(d.frame().width(), 91);
    d.keyPressed(FrameKey::Shrink); // "-" disabled by now: the key only disables it again
    EXPECT_EQ(d.frame().width(), 91);
    EXPECT_FALSE(d.minusEnabled());
    d.keyPressed(FrameKey::Grow);
    EXPECT_EQ(d.frame().width(), 101);
    d.keyPressed(FrameKey::Grow); // spans the height now: refused
    EXPECT_EQ(d.frame().width(), 101);
    EXPECT_FALSE(d.plusEnabled());
}

TEST(CropDialogTurns, RotationCountCountsNetClockwiseQuarters)
{
    OpenDialog open({400, 300}, {128, 96}); // shown at its own size
    CropDialogModel &d = open.dialog;
    for (int expected : {1, 2, 3, 0}) {
        d.turnClockwise();
        EXPECT_EQ(d.rotationCount(), expected);
    }
    EXPECT_EQ(d.picture(), open.source);
    EXPECT_EQ(d.displaySize(), QSize(400, 300));

    d.turnCounterClockwise();
    EXPECT_EQ(d.rotationCount(), 3);
    d.turnClockwise();
    EXPECT_EQ(d.rotationCount(), 0);
    EXPECT_EQ(d.picture(), open.source);
}

TEST(CropDialogTurns, ThePictureTurnsAtDisplaySize)
{
    OpenDialog open({800, 600}, {128, 96});
    CropDialogModel &d = open.dialog;
    const QImage shown = Resampler::scaled(open.source, {400, 300}); // as the dialog shows it
    d.turnClockwise();
    ASSERT_EQ(d.picture().size(), QSize(300, 400));
    EXPECT_EQ(d.displaySize(), QSize(300, 400));
    EXPECT_EQ(d.picture().pixel(299, 0), shown.pixel(0, 0));
    EXPECT_EQ(d.picture().pixel(0, 399), shown.pixel(399, 299));
    d.turnCounterClockwise();
    d.turnCounterClockwise();
    EXPECT_EQ(d.picture().pixel(0, 399), shown.pixel(0, 0));
}

TEST(CropDialogTurns, AFrameSpanningALandscapesHeightBecomesAsWideAsTheTurnedPicture)
{
    OpenDialog open({400, 200}, {4, 3}); // frame 267 x 200, horizontal moves only
    CropDialogModel &d = open.dialog;
    ASSERT_EQ(d.frame(), QRect(0, 0, 267, 200));
    d.press({0, 0});
    d.drag({100, 0}, Qt::LeftButton, NoKeys);
    d.turnClockwise();
    EXPECT_EQ(d.displaySize(), QSize(200, 400));
    EXPECT_EQ(d.frame(), QRect(0, 0, 200, 150)); // back at the corner, 149.8 high
    EXPECT_FALSE(d.allowMoveX());
    EXPECT_TRUE(d.allowMoveY());
    EXPECT_FALSE(d.plusEnabled());
    d.drag({0, 120}, Qt::LeftButton, NoKeys);
    EXPECT_EQ(d.frame(), QRect(0, 120, 200, 150));
    EXPECT_EQ(d.outcome(CropResult::Accept).turns, 1);
}

TEST(CropDialogBrightness, PositionsRecomputeFromTheUnadjustedPictureWithTheirReadOut)
{
    OpenDialog open({400, 300}, {128, 96});
    CropDialogModel &d = open.dialog;
    const struct {
        int position;
        const char *readout;
    } positions[] = {{20, "0%"},  {0, "100%"}, {1, "95%"},  {9, "55%"},
                     {11, "45%"}, {19, "5%"},  {15, "25%"}, {10, "50%"}};
    for (const auto &p : positions) {
        d.setBrightness(p.position);
        EXPECT_EQ(d.brightnessReadout(), QString::fromLatin1(p.readout));
        QImage expected = open.source;
        ApplyBrightness(expected, p.position);
        EXPECT_EQ(d.picture(), expected) << p.position;
    }
    d.setBrightness(20);
    EXPECT_EQ(d.picture().pixel(17, 33), qRgb(0, 0, 0));
    d.setBrightness(0);
    EXPECT_EQ(d.picture().pixel(17, 33), qRgb(255, 255, 255));
    d.setBrightness(10);
    EXPECT_EQ(d.picture(), open.source); // exactly as it was
}

TEST(CropDialogBrightness, ATurnedPictureTakesTheNewBrightnessFromItsUnadjustedCopy)
{
    OpenDialog open({400, 300}, {128, 96});
    CropDialogModel &d = open.dialog;
    d.setBrightness(20);
    d.turnClockwise();
    d.setBrightness(15);
    QImage expected = open.source;
    RotateQuarterTurns(expected, 1);
    ApplyBrightness(expected, 15);
    EXPECT_EQ(d.picture(), expected);
    d.setBrightness(10);
    QImage unadjusted = open.source;
    RotateQuarterTurns(unadjusted, 1);
    EXPECT_EQ(d.picture(), unadjusted);
}

TEST(CropDialogOpening, EachShowingStartsAfreshButKeepsTheFrameColour)
{
    OpenDialog open({400, 300}, {4, 5});
    CropDialogModel &d = open.dialog;
    d.setFrameColour(1);
    d.setBrightness(17);
    d.turnClockwise();
    d.shrink();

    const QImage next = numberedPicture(300, 400);
    d.prepare(next, {4, 5}, true);
    d.openingReset();
    EXPECT_EQ(d.brightness(), 10);
    EXPECT_EQ(d.brightnessReadout(), QStringLiteral("50%"));
    EXPECT_EQ(d.picture(), next);
    EXPECT_EQ(d.basePicture(), next);
    EXPECT_EQ(d.rotationCount(), 0);
    EXPECT_FALSE(d.plusEnabled());
    EXPECT_TRUE(d.minusEnabled());
    EXPECT_EQ(d.frame(), QRect(0, 0, 300, 375));
    EXPECT_EQ(d.frameColour(), 1);
}
