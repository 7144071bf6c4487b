/*
 * These tests drive the main window built by the fixture with simulated clicks, key presses and
 * mouse events, and check what the pages show. They cover page 3's fitting mode and crop anchor,
 * the enabling and contrast of its captions, the quality and size edits, the work list on page 4,
 * tab switching and dragging the window. SetUp builds the form and keeps page "pa_3" so tests can
 * read its mode, anchor, radio groups and check box directly. The helpers click a component by
 * name and report which mode caption is enabled.
 */
#include "Form1Fixture.h"

#include "app/PageFitting.h"
#include "convert/ConversionSettings.h"
#include "widgets/ImageControl.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <cmath>

namespace {

class PagesTest : public Form1Fixture {
protected:
    void SetUp() override
    {
        createForm();
        m_page3 = control<PageFitting>("pa_3");
    }

    void click(const char *name) { QTest::mouseClick(control<QWidget>(name), Qt::LeftButton); }

    // The label of the chosen mode is the only one enabled.
    QString enabledModeLabel() const
    {
        QString enabled;
        // Tags run 1 to 8, one per mode caption; with Crop and Centre chosen only lb_7 is enabled,
        // so the result is "lb_7" once trimmed() drops the trailing blank.
        for (int tag = 1; tag <= 8; ++tag) {
            if (control<QLabel>(QStringLiteral("lb_%1").arg(tag).toLatin1().constData())->isEnabled())
                enabled += QStringLiteral("lb_%1 ").arg(tag);
        }
        return enabled.trimmed();
    }

    PageFitting *m_page3 = nullptr;
};

TEST_F(PagesTest, FittingStartsCroppingTheCentre)
{
    EXPECT_EQ(m_page3->fitMode(), FitMode::Crop);
    EXPECT_EQ(m_page3->anchor(), CropAnchor::Centre);
    EXPECT_EQ(enabledModeLabel(), QStringLiteral("lb_7"));
    EXPECT_TRUE(m_page3->cbAlways->isHidden());
    EXPECT_FALSE(m_page3->cbAlways->isChecked());
    // An index of -1 means neither corner group has an item chosen while the centre is the anchor.
    EXPECT_EQ(m_page3->rgTB->itemIndex(), -1);
    EXPECT_EQ(m_page3->rgLR->itemIndex(), -1);
}

// Each picture chooses the mode of its tag, whatever its name says.
// A mode is chosen by its picture or by its caption alike.
TEST_F(PagesTest, ModePictureChoosesByItsTag)
{
    struct Case {
        const char *picture;
        FitMode mode;
        CropAnchor anchor;
        const char *label;
        int tb;
        int lr;
    };
    // Picture names do not follow the tags: Image6 pairs with lb_5 (bottom left) and Image5 with
    // lb_6 (bottom right). The last row repeats Image6 to check a corner can be chosen again after
    // Stretch and Fit.
    const Case cases[] = {
        {"Image3", FitMode::Crop, CropAnchor::TopLeft, "lb_3", 0, 0},
        {"Image4", FitMode::Crop, CropAnchor::TopRight, "lb_4", 0, 1},
        {"Image6", FitMode::Crop, CropAnchor::BottomLeft, "lb_5", 1, 0},
        {"Image5", FitMode::Crop, CropAnchor::BottomRight, "lb_6", 1, 1},
        {"Image7", FitMode::Crop, CropAnchor::Centre, "lb_7", -1, -1},
        {"im_8", FitMode::Crop, CropAnchor::HandPicked, "lb_8", -1, -1},
        {"Image1", FitMode::Stretch, CropAnchor::HandPicked, "lb_1", -1, -1},
        {"Image2", FitMode::Fit, CropAnchor::HandPicked, "lb_2", -1, -1},
        {"Image6", FitMode::Crop, CropAnchor::BottomLeft, "lb_5", 1, 0},
    };
    for (const Case &modeCase : cases) {
        // The caption is clicked first, then the picture, and both must leave the same state.
        for (const char *clicked : {modeCase.label, modeCase.picture}) {
            SCOPED_TRACE(clicked);
            click(clicked);
            EXPECT_EQ(m_page3->fitMode(), modeCase.mode);
            EXPECT_EQ(m_page3->anchor(), modeCase.anchor);
            EXPECT_EQ(enabledModeLabel(), QString::fromLatin1(modeCase.label));
            EXPECT_EQ(m_page3->rgTB->itemIndex(), modeCase.tb);
            EXPECT_EQ(m_page3->rgLR->itemIndex(), modeCase.lr);
            // rbCenter is expected checked only for the Centre row, where neither group has an
            // index and the anchor is not hand-picked. Stretch and Fit keep a hand-picked anchor,
            // so rbOther is expected checked for them as well as for im_8.
            const bool cornerOrNone = modeCase.tb >= 0 || modeCase.anchor == CropAnchor::HandPicked;
            EXPECT_EQ(m_page3->rbCenter->isChecked(), !cornerOrNone);
            EXPECT_EQ(m_page3->rbOther->isChecked(), modeCase.anchor == CropAnchor::HandPicked && modeCase.tb < 0);
        }
    }
}

// Relative luminance as the WCAG contrast rule defines it: each sRGB channel is made linear, then
// weighted. White gives 1 and black 0, a contrast of 1.05 / 0.05 = 21.
double luminance(QColor colour)
{
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The captions of the modes not chosen stay readable: a contrast of at least 4.5 to 1
// against the page.
TEST_F(PagesTest, CaptionsOfModesNotChosenStayReadable)
{
    const QColor page = m_page3->palette().color(QPalette::Window);
    for (int tag = 1; tag <= 8; ++tag) {
        const auto *label = control<QLabel>(QStringLiteral("lb_%1").arg(tag).toLatin1().constData());
        // The Disabled group holds the colour of the captions of modes not chosen, and Active
        // holds the colour of the chosen one.
        for (QPalette::ColorGroup group : {QPalette::Disabled, QPalette::Active}) {
            const QColor text = label->palette().color(group, QPalette::WindowText);
            const double lighter = std::max(luminance(text), luminance(page));
            const double darker = std::min(luminance(text), luminance(page));
            EXPECT_GE((lighter + 0.05) / (darker + 0.05), 4.5) << tag << " " << text.name().toStdString();
        }
    }
}

// The handlers are connected after the first click, so only signals raised by the second click on
// the same corner are counted.
TEST_F(PagesTest, SameCornerTwiceChangesNothing)
{
    click("Image5");
    int clicks = 0;
    QObject::connect(m_page3->rgTB, &RadioGroup::clicked, [&] { ++clicks; });
    QObject::connect(m_page3->rgLR, &RadioGroup::clicked, [&] { ++clicks; });
    click("Image5");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(m_page3->anchor(), CropAnchor::BottomRight);
    EXPECT_EQ(enabledModeLabel(), QStringLiteral("lb_6"));
}

// "Always show the crop window" belongs to the hand-picked part alone: any other mode hides it,
// and coming back shows it again as it was left.
TEST_F(PagesTest, TheCropWindowBoxShowsOnlyWithTheHandPickedPart)
{
    const struct {
        const char *picture;
        bool shown;
    } steps[] = {{"im_8", true},    {"Image1", false}, {"im_8", true},   {"Image2", false},
                 {"Image3", false}, {"im_8", true},    {"Image7", false}};
    for (const auto &step : steps) {
        click(step.picture);
        EXPECT_EQ(!m_page3->cbAlways->isHidden(), step.shown) << step.picture;
        if (step.shown && !m_page3->cbAlways->isChecked())
            QTest::mouseClick(m_page3->cbAlways, Qt::LeftButton, {}, QPoint(8, m_page3->cbAlways->height() / 2));
        // This is checked after every step, hidden ones included, so a tick given once must
        // outlive each hiding.
        EXPECT_TRUE(m_page3->cbAlways->isChecked()) << "the box keeps its tick while hidden";
    }
}

// Choosing a horizontal item alone also chooses the first vertical one, through the click
// that setting an item from code raises.
TEST_F(PagesTest, AnchorHandlersCompleteACorner)
{
    // Choosing right alone sets the vertical group to its first item, top, giving TopRight.
    // rbOther then clears both groups, and choosing bottom alone gives the horizontal group left,
    // so BottomLeft.
    m_page3->rgLR->setItemIndex(1);
    EXPECT_EQ(m_page3->rgTB->itemIndex(), 0);
    EXPECT_FALSE(m_page3->rbCenter->isChecked());
    EXPECT_EQ(m_page3->anchor(), CropAnchor::TopRight);
    m_page3->rbOther->setChecked(true);
    EXPECT_EQ(m_page3->rgTB->itemIndex(), -1);
    EXPECT_EQ(m_page3->rgLR->itemIndex(), -1);
    m_page3->rgTB->setItemIndex(1);
    EXPECT_EQ(m_page3->rgLR->itemIndex(), 0);
    EXPECT_FALSE(m_page3->rbOther->isChecked());
    EXPECT_TRUE(m_page3->cbAlways->isHidden());
    EXPECT_EQ(m_page3->anchor(), CropAnchor::BottomLeft);
}

TEST_F(PagesTest, QualityTrackBarAndSpinBoxShowTheSameValue)
{
    auto *tb1 = control<QSlider>("tb1");
    auto *se1 = control<SpinEdit>("se1");
    // The slider and spin box start at 80, and the slider moves 2 per step.
    EXPECT_EQ(tb1->value(), 80);
    EXPECT_EQ(se1->value(), 80);
    EXPECT_EQ(tb1->singleStep(), 2);
    tb1->setValue(37);
    EXPECT_EQ(se1->value(), 37);
    se1->setValue(64);
    EXPECT_EQ(tb1->value(), 64);
    // Position 0 comes back as 1, also when the spin box already shows 1.
    tb1->setValue(0);
    EXPECT_EQ(se1->value(), 1);
    EXPECT_EQ(tb1->value(), 1);
    tb1->setValue(0);
    EXPECT_EQ(tb1->value(), 1);
    EXPECT_EQ(se1->value(), 1);
}

TEST_F(PagesTest, SizeEditsStartAt128By96AndClampToTheirRange)
{
    auto *width = control<SpinEdit>("seWidth");
    auto *height = control<SpinEdit>("seHeight");
    EXPECT_EQ(width->value(), 128);
    EXPECT_EQ(height->value(), 96);
    EXPECT_EQ(width->minimum(), 1);
    EXPECT_EQ(height->maximum(), kMaxTargetSide);
}

TEST_F(PagesTest, DeleteKeyRemovesTheSelectedWorkListEntries)
{
    auto *lb2 = control<QListWidget>("lb2");
    lb2->addItems({"/p/a.jpg", "/p/b.jpg", "/p/c.jpg", "/p/d.jpg", "/p/e.jpg"});
    lb2->item(1)->setSelected(true);
    lb2->item(3)->setSelected(true);
    lb2->item(4)->setSelected(true);
    // A letter key leaves the list untouched.
    QTest::keyClick(lb2, Qt::Key_A);
    EXPECT_EQ(lb2->count(), 5);
    // Items 1, 3 and 4 are selected, so Delete leaves a.jpg and c.jpg.
    QTest::keyClick(lb2, Qt::Key_Delete);
    ASSERT_EQ(lb2->count(), 2);
    EXPECT_EQ(lb2->item(0)->text(), QStringLiteral("/p/a.jpg"));
    EXPECT_EQ(lb2->item(1)->text(), QStringLiteral("/p/c.jpg"));
}

TEST_F(PagesTest, TabsSwitchPagesAndPageFourCopiesTheSelection)
{
    auto *lb2 = control<QListWidget>("lb2");
    click("lbM_4");
    EXPECT_TRUE(control<QWidget>("pa_1")->isHidden());
    EXPECT_FALSE(control<QWidget>("pa_4")->isHidden());
    EXPECT_EQ(lb2->count(), 0);

    // Showing page 4 fills lb2 from the dropped files, sorted, so a.bmp comes before b.jpg.
    dropFiles({"/p/b.jpg", "/p/a.bmp"});
    click("imM_4");
    ASSERT_EQ(lb2->count(), 2);
    EXPECT_EQ(lb2->item(0)->text(), QStringLiteral("/p/a.bmp")); // the selection list is sorted
    delete lb2->takeItem(0);

    click("lbM_2");
    EXPECT_FALSE(control<QWidget>("pa_2")->isHidden());
    EXPECT_TRUE(control<QWidget>("pa_4")->isHidden());
    // The picture of the chosen tab matches imActive and each other tab's picture matches
    // imPassive.
    EXPECT_EQ(control<ImageControl>("imM_2")->picture(), control<ImageControl>("imActive")->picture());
    EXPECT_EQ(control<ImageControl>("imM_4")->picture(), control<ImageControl>("imPassive")->picture());
    // One item was removed before switching away, yet the count is 2 again rather than 1 or 3:
    // returning to page 4 rebuilds the list from the selection in place of what it held.
    click("lbM_4");
    EXPECT_EQ(lb2->count(), 2);
}

} // namespace

namespace {

void sendMouse(QWidget *control, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A move event carries no button of its own; the buttons held during it come in through
    // buttons.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, control->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(control, &event);
}

// The grabbed point of a label or picture stays under the mouse; only the left button
// alone drags.
TEST_F(PagesTest, WindowIsDraggedByItsLabelsAndPictures)
{
    m_form->move(100, 100);
    for (const char *name : {"Label30", "imFon", "lbM_2"}) {
        SCOPED_TRACE(name);
        QWidget *grip = control<QWidget>(name);
        const QPoint start = m_form->pos();
        // Pressing at (10, 5) and moving to (30, 15) must move the form by (20, 10). A move with
        // Shift held and a move with no button held must each leave the form where it is.
        sendMouse(grip, QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton);
        sendMouse(grip, QEvent::MouseMove, QPoint(30, 15), Qt::LeftButton);
        EXPECT_EQ(m_form->pos(), start + QPoint(20, 10));
        sendMouse(grip, QEvent::MouseMove, QPoint(40, 15), Qt::LeftButton, Qt::ShiftModifier);
        sendMouse(grip, QEvent::MouseMove, QPoint(40, 15), Qt::NoButton);
        EXPECT_EQ(m_form->pos(), start + QPoint(20, 10));
        sendMouse(grip, QEvent::MouseButtonRelease, QPoint(30, 15), Qt::NoButton);
    }
}

} // namespace
