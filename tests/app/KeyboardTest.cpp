// The main window driven from the keyboard alone: the keys that change pages as the tabs do,
// Tab through every control of a page in reading order, the tabs and Exit pressed with Space
// and Enter, and the fitting modes chosen with the arrow keys as the pictures lie.
#include "Form1Fixture.h"

#include "app/PageFitting.h"
#include "widgets/ImageControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace {

struct Keys {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Ctrl+Shift+Tab, as the keyboard sends it.
const Keys kCtrlShiftTab{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier};

const QStringList kChromeBefore = {"imProp", "imHelp", "imTop", "imMinimize", "imClose",
                                   "imM_1",  "imM_2",  "imM_3", "imM_4"};

class KeyboardTest : public Form1Fixture {
protected:
    MainWindow &start()
    {
        MainWindow &form = createForm();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    // A key pressed where keys go: to an open menu, else to the control with the focus.
    static void press(Keys keys)
    {
        QWidget *target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key(keys.key), keys.modifiers);
    }

    // The component name of the control with the focus: a spin box's, not its edit field's.
    QString focusName() const
    {
        for (const QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
            if (!widget->objectName().isEmpty() && m_form->components().find(widget->objectName()))
                return widget->objectName();
        }
        return QString();
    }

    QString shownPage() const
    {
        QString shown;
        for (const char *page : {"pa_1", "pa_2", "pa_3", "pa_4"}) {
            if (control<QWidget>(page)->isVisible())
                shown += QLatin1String(page);
        }
        return shown;
    }

    // The tab pictures lit as the chosen one.
    QStringList litTabs() const
    {
        const QImage lit = control<ImageControl>("imActive")->picture();
        QStringList tabs;
        for (const char *tab : {"imM_1", "imM_2", "imM_3", "imM_4"}) {
            if (control<ImageControl>(tab)->picture() == lit)
                tabs << QLatin1String(tab);
        }
        return tabs;
    }

    void tabTo(const QString &name)
    {
        for (int i = 0; i < 80 && focusName() != name; ++i)
            press({Qt::Key_Tab});
        ASSERT_EQ(focusName(), name);
    }

    // The controls Tab (or Shift+Tab) visits from the settings key round to it again.
    QStringList tabRound(Keys step = {Qt::Key_Tab})
    {
        tabTo(QStringLiteral("imProp"));
        QStringList visited;
        do {
            visited << focusName();
            press(step);
        } while (focusName() != QLatin1String("imProp") && visited.size() < 80);
        return visited;
    }
};

// Each key from wherever the last left the focus: in a combo box, a spin box, a mode picture,
// a list. The focus goes to the first control of the page chosen; page 4 takes page 1's files.
TEST_F(KeyboardTest, PageKeysStepRoundAndJumpAsTheTabsDo)
{
    start();
    const QString picture = writeRedBlueGif(QStringLiteral("a.gif"), QSize(4, 4));
    dropFiles({picture});
    struct Case {
        Keys keys;
        const char *page;
        const char *focus;
    };
    const Case cases[] = {
        {{Qt::Key_Tab, Qt::ControlModifier}, "pa_2", "seWidth"},
        {{Qt::Key_Tab, Qt::ControlModifier}, "pa_3", "Image7"},
        {{Qt::Key_Tab, Qt::ControlModifier}, "pa_4", "lb2"},
        {{Qt::Key_Tab, Qt::ControlModifier}, "pa_1", "DriveComboBox1"},
        {kCtrlShiftTab, "pa_4", "lb2"},
        {kCtrlShiftTab, "pa_3", "Image7"},
        {{Qt::Key_PageUp, Qt::ControlModifier}, "pa_2", "seWidth"},
        {{Qt::Key_PageDown, Qt::ControlModifier}, "pa_3", "Image7"},
        {{Qt::Key_1, Qt::AltModifier}, "pa_1", "DriveComboBox1"},
        {{Qt::Key_4, Qt::AltModifier}, "pa_4", "lb2"},
        {{Qt::Key_4, Qt::AltModifier}, "pa_4", "lb2"},
        {{Qt::Key_2, Qt::AltModifier}, "pa_2", "seWidth"},
        {{Qt::Key_3, Qt::AltModifier}, "pa_3", "Image7"},
    };
    for (const Case &pageCase : cases) {
        SCOPED_TRACE(QStringLiteral("%1 from %2").arg(QLatin1String(pageCase.page), focusName()).toStdString());
        press(pageCase.keys);
        EXPECT_EQ(shownPage(), QLatin1String(pageCase.page));
        EXPECT_EQ(litTabs(), QStringList{QStringLiteral("imM_") + QChar(pageCase.page[3])});
        EXPECT_EQ(focusName(), QLatin1String(pageCase.focus));
    }
    // Page 4 was filled from page 1 as its tab fills it.
    auto *lb2 = control<QListWidget>("lb2");
    ASSERT_EQ(lb2->count(), 1);
    EXPECT_EQ(lb2->item(0)->text(), picture);
    EXPECT_EQ(control<QLabel>("lbWarning")->text(), QStringLiteral("Картинка 0 из 1"));
    // Delete on the entry clicked takes it out, and the count follows.
    QTest::mouseClick(lb2->viewport(), Qt::LeftButton, {}, lb2->visualItemRect(lb2->item(0)).center());
    QTest::keyClick(lb2, Qt::Key_Delete);
    EXPECT_EQ(lb2->count(), 0);
    EXPECT_EQ(control<QLabel>("lbWarning")->text(), QStringLiteral("Картинка 0 из 0"));
    EXPECT_TRUE(m_dialogs.calls().empty());
}

// On the tabs, the keys move along the tabs.
TEST_F(KeyboardTest, PageKeysOnATabKeepTheFocusOnTheTabs)
{
    start();
    tabTo(QStringLiteral("imM_1"));
    const std::pair<Keys, const char *> steps[] = {
        {{Qt::Key_Tab, Qt::ControlModifier}, "imM_2"},
        {{Qt::Key_4, Qt::AltModifier}, "imM_4"},
        {{Qt::Key_PageDown, Qt::ControlModifier}, "imM_1"},
    };
    for (const auto &[keys, tab] : steps) {
        press(keys);
        EXPECT_EQ(focusName(), QLatin1String(tab));
        EXPECT_EQ(litTabs(), QStringList{QLatin1String(tab)});
    }
}

// The title-bar keys, the tabs, the page's controls as they are read, Exit, and round again.
// Controls hidden or disabled are passed over: the size limit until it is ticked, the crop
// window option outside the hand-picked mode, the modes that are not chosen.
TEST_F(KeyboardTest, TabGoesThroughEveryControlOfThePageInReadingOrder)
{
    start();
    const QStringList logos = {"imALCATEL",   "imEricsson", "imLG",      "imMAXON",   "imMOTOROLA",     "imNOKIA",
                               "imPANASONIC", "imPHILIPS",  "imSAMSUNG", "imSIEMENS", "imsonyericsson", "imvkmobile"};
    struct Case {
        Keys page;
        QStringList mouseClicks;
        QStringList controls;
    };
    const Case cases[] = {
        {{Qt::Key_1, Qt::AltModifier},
         {},
         {"DriveComboBox1", "dlb", "cbFormat", "flb", "Button2", "Button3", "lb", "Button1", "Button6", "Button5",
          "Button4"}},
        {{Qt::Key_2, Qt::AltModifier},
         {},
         QStringList{"seWidth", "seHeight", "SpeedButton7", "lbFirma", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                     "lbModel", "SpeedButton4", "SpeedButton5", "SpeedButton6"} +
             logos + QStringList{"dlb2", "tb1", "se1"}},
        {{Qt::Key_3, Qt::AltModifier}, {}, {"Image7", "cbAutoOrient", "cbMaxSize", "cbClassic"}},
        {{Qt::Key_3, Qt::AltModifier},
         {"im_8", "cbMaxSize"},
         {"im_8", "cbAutoOrient", "cbMaxSize", "seMaxKb", "cbClassic", "cbAlways"}},
        {{Qt::Key_4, Qt::AltModifier}, {}, {"lb2", "btnGo"}},
    };
    for (const Case &pageCase : cases) {
        SCOPED_TRACE(pageCase.controls.first().toStdString());
        press(pageCase.page);
        for (const QString &name : pageCase.mouseClicks)
            QTest::mouseClick(control<QWidget>(name.toLatin1().constData()), Qt::LeftButton);
        const QStringList expected = kChromeBefore + pageCase.controls + QStringList{"imExit"};
        EXPECT_EQ(tabRound(), expected);
    }
    // Shift+Tab goes the same way back.
    press({Qt::Key_1, Qt::AltModifier});
    QStringList backwards = tabRound({Qt::Key_Backtab, Qt::ShiftModifier});
    std::reverse(backwards.begin() + 1, backwards.end());
    EXPECT_EQ(backwards, kChromeBefore + cases[0].controls + QStringList{"imExit"});
}

// The focus stays on the control pressed; Exit closes the window as its click does.
TEST_F(KeyboardTest, SpaceAndEnterPressTheTabsAndExit)
{
    MainWindow &form = start();
    const struct {
        const char *control;
        Keys keys;
        const char *page;
    } presses[] = {
        {"imM_3", {Qt::Key_Space}, "pa_3"},
        {"imM_2", {Qt::Key_Return}, "pa_2"},
        {"imM_4", {Qt::Key_Enter, Qt::KeypadModifier}, "pa_4"},
        {"imM_1", {Qt::Key_Space}, "pa_1"},
    };
    for (const auto &each : presses) {
        SCOPED_TRACE(each.control);
        tabTo(QLatin1String(each.control));
        press(each.keys);
        EXPECT_EQ(shownPage(), QLatin1String(each.page));
        EXPECT_EQ(focusName(), QLatin1String(each.control));
    }
    // Held with a modifier, the key is not a press.
    tabTo(QStringLiteral("imM_2"));
    press({Qt::Key_Space, Qt::ShiftModifier});
    EXPECT_EQ(shownPage(), QStringLiteral("pa_1"));

    // The settings key opens its menu under itself, where the keyboard goes on in it.
    tabTo(QStringLiteral("imProp"));
    press({Qt::Key_Space});
    auto *settings = control<QMenu>("pmSettings");
    ASSERT_TRUE(settings->isVisible());
    const QRect key(control<QWidget>("imProp")->mapToGlobal(QPoint()), QSize(16, 16));
    EXPECT_EQ(settings->geometry().top(), key.bottom() + 1);
    EXPECT_TRUE(settings->geometry().left() <= key.left() && key.right() <= settings->geometry().right());
    press({Qt::Key_Escape});
    EXPECT_FALSE(settings->isVisible());

    tabTo(QStringLiteral("imExit"));
    press({Qt::Key_Return});
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("qvx.ini"))));
}

// The modes lie in a grid: stretch and fit above, the four corners, centre and hand-picked
// part below. Each arrow chooses the nearest mode that way, the focus going with it; at the
// edge the choice stays. Tab leaves the group from whichever mode is chosen.
TEST_F(KeyboardTest, ArrowKeysChooseTheFittingModeAsThePicturesLie)
{
    start();
    auto *page3 = control<PageFitting>("pa_3");
    press({Qt::Key_3, Qt::AltModifier});
    ASSERT_EQ(focusName(), QStringLiteral("Image7"));
    struct Case {
        int arrow;
        const char *picture;
        FitMode mode;
        CropAnchor anchor;
        bool cropWindowOption;
    };
    const Case cases[] = {
        {Qt::Key_Left, "Image4", FitMode::Crop, CropAnchor::TopRight, false},
        {Qt::Key_Left, "Image3", FitMode::Crop, CropAnchor::TopLeft, false},
        {Qt::Key_Left, "Image3", FitMode::Crop, CropAnchor::TopLeft, false},
        {Qt::Key_Up, "Image1", FitMode::Stretch, CropAnchor::TopLeft, false},
        {Qt::Key_Right, "Image2", FitMode::Fit, CropAnchor::TopLeft, false},
        {Qt::Key_Down, "Image4", FitMode::Crop, CropAnchor::TopRight, false},
        {Qt::Key_Down, "Image5", FitMode::Crop, CropAnchor::BottomRight, false},
        {Qt::Key_Down, "Image5", FitMode::Crop, CropAnchor::BottomRight, false},
        {Qt::Key_Right, "im_8", FitMode::Crop, CropAnchor::HandPicked, true},
        {Qt::Key_Up, "Image7", FitMode::Crop, CropAnchor::Centre, false},
    };
    for (const Case &arrowCase : cases) {
        SCOPED_TRACE(arrowCase.picture);
        press({arrowCase.arrow});
        EXPECT_EQ(focusName(), QLatin1String(arrowCase.picture));
        EXPECT_EQ(page3->fitMode(), arrowCase.mode);
        EXPECT_EQ(page3->anchor(), arrowCase.anchor);
        EXPECT_EQ(page3->cbAlways->isVisible(), arrowCase.cropWindowOption);
        // The caption of the mode chosen is the one lit.
        for (const char *label : {"lb_1", "lb_2", "lb_3", "lb_4", "lb_5", "lb_6", "lb_7", "lb_8"}) {
            const int tag = Component::tagOf(control<QWidget>(label));
            EXPECT_EQ(control<QWidget>(label)->isEnabled(),
                      tag == Component::tagOf(control<QWidget>(arrowCase.picture)))
                << label;
        }
    }
    press({Qt::Key_Down});
    ASSERT_EQ(focusName(), QStringLiteral("im_8"));
    press({Qt::Key_Tab});
    EXPECT_EQ(focusName(), QStringLiteral("cbAutoOrient"));
    press({Qt::Key_Backtab, Qt::ShiftModifier});
    EXPECT_EQ(focusName(), QStringLiteral("im_8"));
    // Arrows held with Ctrl or Alt are not the group's.
    press({Qt::Key_Left, Qt::ControlModifier});
    EXPECT_EQ(page3->anchor(), CropAnchor::HandPicked);
}

} // namespace
