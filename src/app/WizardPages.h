// Which of the main window's four wizard pages shows, without the widgets: the tab chosen by
// its tag, the tab pictures lit or dimmed, and the work list that page 4 takes afresh from
// page 1 each time it is shown.
#pragma once

enum class WizardPage { Files = 1, Format = 2, Fitting = 3, Convert = 4 };

class WizardPages {
public:
    // The tabs carry the tags 1001 to 1004, their pictures and their labels alike; a picture
    // with a tag up to 1099 takes the look of a tab.
    static constexpr int FirstTabTag = 1001;
    static constexpr int LastTabTag = 1004;
    static constexpr int LastTabPictureTag = 1099;

    // The page of a tab's tag, 1001 to 1004.
    static WizardPage pageOfTag(int tag) { return static_cast<WizardPage>(tag - FirstTabTag + 1); }
    static int tagOf(WizardPage page) { return FirstTabTag + static_cast<int>(page) - 1; }
    // The page `steps` tabs after `page` (before it when negative), going round past either
    // end as a tab strip does: the next page of the last is the first.
    static WizardPage stepped(WizardPage page, int steps)
    {
        constexpr int count = 4;
        const int index = ((static_cast<int>(page) - 1 + steps) % count + count) % count;
        return static_cast<WizardPage>(index + 1);
    }

    void show(WizardPage page) { m_shown = page; }
    WizardPage shown() const { return m_shown; }
    bool isShown(WizardPage page) const { return m_shown == page; }

    // Whether a picture of this tag is a tab's, and then whether it draws the chosen tab.
    static bool isTabPicture(int tag) { return tag >= FirstTabTag && tag <= LastTabPictureTag; }
    bool isChosenTab(int tag) const { return tag == tagOf(m_shown); }

    // Page 4 converts what page 1 holds when it is shown, not what it held before.
    bool takesWorkList() const { return m_shown == WizardPage::Convert; }

private:
    WizardPage m_shown = WizardPage::Files;
};
