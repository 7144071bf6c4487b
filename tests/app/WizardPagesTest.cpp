// The main window's page switching without its widgets: tags to pages, the tab lit, and
// the work list taken only by the conversion page.
#include "app/WizardPages.h"

#include <gtest/gtest.h>

namespace {

TEST(WizardPagesTest, TagsAndPagesMapBothWays)
{
    const WizardPage pages[] = {WizardPage::Files, WizardPage::Format, WizardPage::Fitting, WizardPage::Convert};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(WizardPages::tagOf(pages[i]), 1001 + i);
        EXPECT_EQ(WizardPages::pageOfTag(1001 + i), pages[i]);
    }
}

TEST(WizardPagesTest, ShowingAPageLightsOnlyItsTabAndOnlyPage4TakesTheWorkList)
{
    WizardPages pages;
    EXPECT_TRUE(pages.isShown(WizardPage::Files));
    struct Case {
        WizardPage page;
        int litTag;
        bool takesWorkList;
    };
    const Case cases[] = {{WizardPage::Convert, 1004, true},
                          {WizardPage::Fitting, 1003, false},
                          {WizardPage::Convert, 1004, true},
                          {WizardPage::Files, 1001, false},
                          {WizardPage::Format, 1002, false}};
    for (const Case &pageCase : cases) {
        SCOPED_TRACE(pageCase.litTag);
        pages.show(pageCase.page);
        EXPECT_EQ(pages.shown(), pageCase.page);
        for (int tag = 1000; tag <= 1100; ++tag)
            EXPECT_EQ(pages.isChosenTab(tag), tag == pageCase.litTag) << tag;
        EXPECT_EQ(pages.takesWorkList(), pageCase.takesWorkList);
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab step one page on or back, going round past either end.
TEST(WizardPagesTest, SteppingGoesRoundPastEitherEnd)
{
    using enum WizardPage;
    struct Case {
        WizardPage from;
        int steps;
        WizardPage to;
    };
    const Case cases[] = {{Files, 1, Format},   {Fitting, 1, Convert}, {Convert, 1, Files},
                          {Files, -1, Convert}, {Format, -1, Files},   {Convert, -1, Fitting},
                          {Format, 0, Format},  {Fitting, 6, Files},   {Format, -5, Files}};
    for (const Case &stepCase : cases)
        EXPECT_EQ(WizardPages::stepped(stepCase.from, stepCase.steps), stepCase.to)
            << int(stepCase.from) << " " << stepCase.steps;
}

// Pictures tagged 1001 to 1099 take a tab's look; other pictures keep their own.
TEST(WizardPagesTest, TabPicturesAreTheTagged1001To1099)
{
    for (int tag : {0, 7, 1000, 1100})
        EXPECT_FALSE(WizardPages::isTabPicture(tag)) << tag;
    for (int tag : {1001, 1004, 1005, 1099})
        EXPECT_TRUE(WizardPages::isTabPicture(tag)) << tag;
}

} // namespace
