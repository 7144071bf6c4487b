// The fitting page's choice without its widgets: what each mode picture and each anchor
// control leaves chosen, including the order in which they are used.
#include "app/FittingChoice.h"

#include <gtest/gtest.h>

namespace {

struct Expected {
    FitMode mode;
    CropAnchor anchor;
    int vertical;
    int horizontal;
    bool offersCropDialog;
};

void expectChoice(const FittingChoice &choice, const Expected &expected)
{
    EXPECT_EQ(choice.mode(), expected.mode);
    EXPECT_EQ(choice.anchor(), expected.anchor);
    EXPECT_EQ(choice.verticalSide(), expected.vertical);
    EXPECT_EQ(choice.horizontalSide(), expected.horizontal);
    EXPECT_EQ(choice.offersCropDialog(), expected.offersCropDialog);
    EXPECT_EQ(choice.centreChosen(), expected.anchor == CropAnchor::Centre && expected.vertical < 0);
    EXPECT_EQ(choice.handPickedChosen(), expected.anchor == CropAnchor::HandPicked);
}

TEST(FittingChoiceTest, StartsCroppingTheCentre)
{
    const FittingChoice choice;
    expectChoice(choice, {FitMode::Crop, CropAnchor::Centre, -1, -1, false});
    EXPECT_EQ(choice.chosenModeTag(), 7);
}

// Each tag from a fresh start, and the same tags one after another: the scaling modes keep
// whatever anchor came before them.
TEST(FittingChoiceTest, EachModeTagChoosesItsModeAndAnchor)
{
    struct Case {
        int tag;
        Expected expected;
    };
    const Case cases[] = {
        {3, {FitMode::Crop, CropAnchor::TopLeft, 0, 0, false}},
        {4, {FitMode::Crop, CropAnchor::TopRight, 0, 1, false}},
        {5, {FitMode::Crop, CropAnchor::BottomLeft, 1, 0, false}},
        {6, {FitMode::Crop, CropAnchor::BottomRight, 1, 1, false}},
        {7, {FitMode::Crop, CropAnchor::Centre, -1, -1, false}},
        {8, {FitMode::Crop, CropAnchor::HandPicked, -1, -1, true}},
        {1, {FitMode::Stretch, CropAnchor::HandPicked, -1, -1, false}},
        {2, {FitMode::Fit, CropAnchor::HandPicked, -1, -1, false}},
        {5, {FitMode::Crop, CropAnchor::BottomLeft, 1, 0, false}},
        {5, {FitMode::Crop, CropAnchor::BottomLeft, 1, 0, false}},
        {1, {FitMode::Stretch, CropAnchor::BottomLeft, 1, 0, false}},
    };
    FittingChoice sequence;
    for (const Case &modeCase : cases) {
        SCOPED_TRACE(modeCase.tag);
        sequence.chooseModeTag(modeCase.tag);
        expectChoice(sequence, modeCase.expected);
        EXPECT_EQ(sequence.chosenModeTag(), modeCase.tag);
    }
}

TEST(FittingChoiceTest, ATagOfNoModeChangesNothing)
{
    FittingChoice choice;
    choice.chooseModeTag(4);
    for (int tag : {0, 9, 1001}) {
        choice.chooseModeTag(tag);
        expectChoice(choice, {FitMode::Crop, CropAnchor::TopRight, 0, 1, false});
        EXPECT_EQ(choice.chosenModeTag(), 4);
    }
}

// One side alone completes a corner with the other group's first side; the centre and the
// hand-picked part clear both groups, and only the hand-picked part offers the crop dialog.
TEST(FittingChoiceTest, AnchorControlsCompleteOrClearACorner)
{
    FittingChoice choice;
    choice.chooseHorizontalSide(1);
    expectChoice(choice, {FitMode::Crop, CropAnchor::TopRight, 0, 1, false});
    choice.chooseHandPicked();
    expectChoice(choice, {FitMode::Crop, CropAnchor::HandPicked, -1, -1, true});
    choice.chooseVerticalSide(1);
    expectChoice(choice, {FitMode::Crop, CropAnchor::BottomLeft, 1, 0, false});
    choice.chooseHandPicked();
    choice.chooseHorizontalSide(0);
    expectChoice(choice, {FitMode::Crop, CropAnchor::TopLeft, 0, 0, false});
    choice.chooseCentre();
    expectChoice(choice, {FitMode::Crop, CropAnchor::Centre, -1, -1, false});
    // The anchor controls leave the mode and the chosen caption alone.
    choice.chooseModeTag(2);
    choice.chooseVerticalSide(0);
    EXPECT_EQ(choice.mode(), FitMode::Fit);
    EXPECT_EQ(choice.chosenModeTag(), 2);
}

} // namespace
