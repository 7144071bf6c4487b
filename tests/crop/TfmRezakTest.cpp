// The crop dialog as a window: its controls and their order, the frame dragged with the mouse,
// the plus and minus keys, turns and brightness on screen, and how it closes.
#include "convert/TfmRezak.h"
#include "convert/FramePicture.h"
#include "widgets/ImageControl.h"
#include "widgets/Panel.h"
#include "widgets/RadioGroup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

QImage flat(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The dialog shown (not modally) for an 800 x 600 picture and a square output: a 300 x 300
// frame on a 400 x 300 picture, free to move sideways only.
class TfmRezakTest : public ::testing::Test {
protected:
    void open(QSize picture = {800, 600}, QSize target = {64, 64})
    {
        dialog.model().prepare(flat(picture.width(), picture.height(), qRgb(200, 100, 50)), target, true);
        dialog.show();
    }

    // A mouse event on the frame at `inPanel` (picture coordinates), as the frame lies now.
    void mouse(QEvent::Type type, QPoint inPanel, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint local = inPanel - dialog.imSel->pos();
        QMouseEvent event(type, local, dialog.imSel->mapToGlobal(local), button, buttons, modifiers);
        QApplication::sendEvent(dialog.imSel, &event);
    }

    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, from, button, button, modifiers);
        mouse(QEvent::MouseMove, to, Qt::NoButton, button, modifiers);
        mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
    }

    TfmRezak dialog;
};

TEST_F(TfmRezakTest, OwnsItsControlsInTheOrderTheLanguageFilesList)
{
    QStringList keyed;
    for (const Component &component : dialog.components().components()) {
        if (component.kind() != ComponentKind::Image && component.kind() != ComponentKind::OtherControl)
            keyed << component.name();
    }
    EXPECT_EQ(keyed, QStringList({"Panel1", "Button1", "Button2", "Button3", "Panel2", "rgColor", "GroupBox1", "lbYa",
                                  "GroupBox2", "btnMinus", "btnPlus", "GroupBox3", "seLeft", "seRight", "GroupBox4",
                                  "SpeedButton1", "SpeedButton2"}));
    EXPECT_EQ(dialog.components().components().front().name(), QStringLiteral("imWhite"));

    EXPECT_EQ(dialog.objectName(), QStringLiteral("fmRezak"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Параметры обрезания"));
    EXPECT_EQ(dialog.size(), QSize(494, 490));
    const struct {
        QWidget *control;
        QRect place;
        QString caption;
    } controls[] = {
        {dialog.Panel2, {8, 8, 481, 65}, {}},
        {dialog.rgColor, {4, 1, 81, 57}, "Цвет рамки"},
        {dialog.GroupBox1, {88, 1, 137, 57}, "Яркость"},
        {dialog.lbYa, {4, 16, 125, 13}, "50%"},
        {dialog.tbYa, {4, 28, 125, 28}, {}},
        {dialog.GroupBox2, {228, 1, 81, 57}, "Масштаб"},
        {dialog.btnPlus, {11, 20, 25, 25}, "+"},
        {dialog.btnMinus, {43, 20, 25, 25}, "-"},
        {dialog.GroupBox3, {312, 1, 81, 57}, "Поворот"},
        {dialog.seLeft, {11, 20, 25, 25}, "<="},
        {dialog.seRight, {43, 20, 25, 25}, "=>"},
        {dialog.GroupBox4, {396, 1, 81, 57}, "Отразить"},
        {dialog.SpeedButton1, {11, 20, 25, 25}, "<>"},
        {dialog.SpeedButton2, {43, 20, 25, 25}, "=>"},
        {dialog.Panel1, {8, 80, 400, 400}, {}},
        {dialog.Button3, {412, 392, 75, 25}, "OK"},
        {dialog.Button2, {412, 424, 75, 25}, "Пропустить"},
        {dialog.Button1, {412, 456, 75, 25}, "Отмена"},
    };
    for (const auto &c : controls) {
        EXPECT_EQ(c.control->geometry(), c.place) << c.control->objectName().toStdString();
        if (!c.caption.isEmpty()) {
            EXPECT_EQ(dialog.components().find(c.control->objectName())->caption(), c.caption)
                << c.control->objectName().toStdString();
        }
    }
    EXPECT_EQ(dialog.rgColor->item(0), QStringLiteral("Черный"));
    EXPECT_EQ(dialog.rgColor->item(1), QStringLiteral("Белый"));
    EXPECT_EQ(dialog.rgColor->itemIndex(), 0);
    EXPECT_EQ(dialog.tbYa->minimum(), 0);
    EXPECT_EQ(dialog.tbYa->maximum(), 20);
    EXPECT_EQ(dialog.tbYa->focusPolicy(), Qt::StrongFocus);
    EXPECT_FALSE(dialog.SpeedButton1->isEnabled());
    EXPECT_FALSE(dialog.SpeedButton2->isEnabled());
    EXPECT_TRUE(dialog.imBlack->isHidden());
    EXPECT_TRUE(dialog.imWhite->isHidden());
}

// The outline pictures: dashed one-pixel edges in their colour, everything else (the
// bottom-left pixel included) the key colour that the frame control leaves out.
TEST_F(TfmRezakTest, FramePicturesAreDashedOutlinesOnTheTransparentColour)
{
    for (const auto &[control, ink] :
         {std::pair{dialog.imBlack, qRgb(0, 0, 0)}, {dialog.imWhite, qRgb(255, 255, 255)}}) {
        const QImage &picture = control->picture();
        ASSERT_EQ(picture.size(), QSize(100, 100));
        const QRgb key = picture.pixel(0, 99);
        EXPECT_NE(key, ink);
        int inked = 0, gaps = 0;
        for (int i = 0; i < 100; ++i) {
            for (const QPoint p : {QPoint(i, 0), QPoint(i, 99), QPoint(0, i), QPoint(99, i)}) {
                const QRgb pixel = picture.pixel(p);
                EXPECT_TRUE(pixel == ink || pixel == key);
                (pixel == ink ? inked : gaps)++;
            }
        }
        EXPECT_GT(inked, 150); // dashed: more ink than gap, both along every edge
        EXPECT_GT(gaps, 100);
        for (int y = 1; y < 99; ++y)
            for (int x = 1; x < 99; ++x)
                ASSERT_EQ(picture.pixel(x, y), key);
    }

    // The frame shows the chosen outline drawn at its own size, the same dashes on every edge.
    const auto shownInk = [this] {
        const QImage &shown = dialog.imSel->picture();
        EXPECT_EQ(shown.size(), dialog.imSel->size());
        EXPECT_EQ(shown.pixel(0, shown.height() - 1), FramePicture::KeyColour);
        EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), FramePicture::KeyColour);
        for (const QPoint p : {QPoint(6, 0), QPoint(6, shown.height() - 1), QPoint(0, shown.height() - 7),
                               QPoint(shown.width() - 1, shown.height() - 7)})
            EXPECT_EQ(shown.pixel(p), shown.pixel(6, 0));
        return shown.pixel(6, 0);
    };
    open();
    EXPECT_TRUE(dialog.imSel->transparent());
    EXPECT_EQ(shownInk(), qRgb(0, 0, 0));
    dialog.rgColor->setItemIndex(1);
    EXPECT_EQ(shownInk(), qRgb(255, 255, 255));
    EXPECT_EQ(dialog.model().frameColour(), 1);
    dialog.btnMinus->click();
    EXPECT_EQ(dialog.imSel->size(), QSize(290, 290));
    EXPECT_EQ(shownInk(), qRgb(255, 255, 255));
    // The colour stays for the next showing.
    dialog.hide();
    open();
    EXPECT_EQ(shownInk(), qRgb(255, 255, 255));
}

TEST_F(TfmRezakTest, ShowsThePictureAtItsDisplaySizeWithTheFrameOverIt)
{
    open();
    EXPECT_EQ(dialog.im1->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(dialog.im1->picture().size(), QSize(400, 300));
    EXPECT_TRUE(dialog.im1->stretch());
    EXPECT_EQ(dialog.imSel->geometry(), QRect(0, 0, 300, 300));
    EXPECT_EQ(dialog.imSel->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_FALSE(dialog.btnPlus->isEnabled());
    EXPECT_TRUE(dialog.btnMinus->isEnabled());
}

// Only the left button alone drags; the frame follows the mouse sideways (its free direction)
// and stops at the picture's edges.
TEST_F(TfmRezakTest, DragsTheFrameWithTheLeftButtonAloneAndNeverPastAnEdge)
{
    open();
    const struct {
        QPoint from, to;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        QPoint frameAt;
    } drags[] = {
        {{50, 50}, {90, 80}, Qt::RightButton, Qt::NoModifier, {0, 0}},
        {{50, 50}, {90, 80}, Qt::LeftButton, Qt::ShiftModifier, {0, 0}},
        {{50, 50}, {90, 80}, Qt::LeftButton, Qt::ControlModifier, {0, 0}},
        {{50, 50}, {90, 80}, Qt::LeftButton, Qt::AltModifier, {0, 0}},
        {{50, 50}, {90, 80}, Qt::LeftButton, Qt::NoModifier, {40, 0}}, // vertical is not free
        {{100, 50}, {300, 50}, Qt::LeftButton, Qt::NoModifier, {100, 0}},
        {{200, 50}, {-100, 50}, Qt::LeftButton, Qt::NoModifier, {0, 0}},
    };
    for (const auto &d : drags) {
        drag(d.from, d.to, d.button, d.modifiers);
        EXPECT_EQ(dialog.imSel->pos(), d.frameAt) << d.to.x() << "," << d.to.y() << " button " << d.button;
        EXPECT_EQ(dialog.model().frame().topLeft(), d.frameAt);
    }
}

// 107 and 187 grow the frame, 109 and 189 shrink it, whatever control has the focus and even
// while the button they stand for is disabled.
TEST_F(TfmRezakTest, PlusAndMinusKeysSizeTheFrame)
{
    open();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int width;
    } keys[] = {
        {Qt::Key_Plus, Qt::KeypadModifier, 300}, // "+" is disabled and the frame spans the height
        {Qt::Key_Minus, Qt::KeypadModifier, 290}, {Qt::Key_Minus, Qt::NoModifier, 280},
        {Qt::Key_Equal, Qt::NoModifier, 290},     {Qt::Key_Plus, Qt::KeypadModifier, 300},
        {Qt::Key_A, Qt::NoModifier, 300},
    };
    for (const auto &k : keys) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &dialog, k.key, k.modifiers);
        EXPECT_EQ(dialog.imSel->width(), k.width) << k.key;
    }
    EXPECT_EQ(dialog.imSel->height(), 300);
    dialog.btnPlus->click(); // the frame spans the picture's height: "+" only disables itself
    EXPECT_FALSE(dialog.btnPlus->isEnabled());
    EXPECT_EQ(dialog.imSel->width(), 300);

    dialog.btnMinus->click();
    EXPECT_EQ(dialog.imSel->geometry(), QRect(0, 0, 290, 290));
    EXPECT_TRUE(dialog.btnPlus->isEnabled());

    // Hidden, the dialog no longer listens.
    dialog.hide();
    QTest::keyClick(dialog.Button3, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(dialog.model().frame().width(), 290);
}

TEST_F(TfmRezakTest, TurnsAndBrightnessShowOnThePictureAndTheReadout)
{
    open({800, 600}, {64, 128});
    EXPECT_EQ(dialog.imSel->geometry(), QRect(0, 0, 150, 300));
    dialog.tbYa->setValue(15);
    EXPECT_EQ(dialog.lbYa->text(), QStringLiteral("25%"));
    EXPECT_EQ(dialog.im1->picture().pixel(10, 10), qRgb(100, 50, 25));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    dialog.seRight->click();
    EXPECT_EQ(dialog.im1->geometry(), QRect(0, 0, 300, 400));
    EXPECT_EQ(dialog.imSel->geometry(), QRect(0, 0, 150, 300));
    EXPECT_EQ(dialog.im1->picture().pixel(10, 10), qRgb(100, 50, 25));
    dialog.tbYa->setValue(0);
    EXPECT_EQ(dialog.lbYa->text(), QStringLiteral("100%"));
    EXPECT_EQ(dialog.im1->picture().pixel(299, 399), qRgb(255, 255, 255));
    dialog.seLeft->click();
    dialog.seLeft->click();
    EXPECT_EQ(dialog.model().rotationCount(), 3);
    EXPECT_EQ(dialog.im1->geometry(), QRect(0, 0, 300, 400));

    // The next picture starts afresh.
    dialog.hide();
    open();
    EXPECT_EQ(dialog.tbYa->value(), 10);
    EXPECT_EQ(dialog.lbYa->text(), QStringLiteral("50%"));
    EXPECT_EQ(dialog.model().rotationCount(), 0);
    EXPECT_EQ(dialog.im1->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(dialog.im1->picture().pixel(10, 10), qRgb(200, 100, 50));
}

// The track bar brightens towards its right end and darkens towards its left, while its
// positions keep their meaning: 0 white, 20 black.
TEST_F(TfmRezakTest, BrightnessGrowsToTheRightOfTheTrackBar)
{
    open();
    // A press on the track left or right of the handle moves it a page that way, as a user does.
    const int before = qGray(dialog.im1->picture().pixel(10, 10));
    const QPoint rightEnd(dialog.tbYa->width() - 3, dialog.tbYa->height() / 2);
    QTest::mouseClick(dialog.tbYa, Qt::LeftButton, {}, rightEnd);
    EXPECT_LT(dialog.tbYa->value(), 10);
    EXPECT_GT(qGray(dialog.im1->picture().pixel(10, 10)), before);
    const QPoint leftEnd(3, dialog.tbYa->height() / 2);
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(dialog.tbYa, Qt::LeftButton, {}, leftEnd);
    EXPECT_EQ(dialog.tbYa->value(), 20);
    EXPECT_EQ(dialog.im1->picture().pixel(10, 10), qRgb(0, 0, 0));
}

// The modal result of each way out, the close box and Esc included. Esc goes where keys go,
// to the control with the focus (OK, as the dialog opens), and on to the dialog.
TEST_F(TfmRezakTest, ClosesWithOneFiveOrTwo)
{
    const std::pair<std::function<void()>, CropResult> ways[] = {
        {[this] { dialog.Button3->click(); }, CropResult::Accept},
        {[this] { dialog.Button2->click(); }, CropResult::Skip},
        {[this] { dialog.Button1->click(); }, CropResult::Cancel},
        {[this] { dialog.close(); }, CropResult::Cancel},
        {[this] {
             ASSERT_EQ(dialog.focusWidget(), dialog.Button3);
             QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
         },
         CropResult::Cancel},
    };
    dialog.model().prepare(flat(40, 30, qRgb(1, 2, 3)), {64, 64}, true);
    for (const auto &[way, result] : ways) {
        int opened = 0;
        const auto connection = QObject::connect(&dialog, &TfmRezak::opened, &dialog, [&] {
            ++opened;
            QTimer::singleShot(0, &dialog, way);
        });
        EXPECT_EQ(dialog.execute(), result);
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(dialog.isVisible());
        QObject::disconnect(connection);
    }
}

} // namespace
