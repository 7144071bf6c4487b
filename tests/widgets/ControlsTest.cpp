/*
 * Drives several custom controls with Qt's test events the way a user would. It covers
 * RadioGroup's clicked signal, SpinEdit's handling of typed text, ImageControl's painting with a
 * transparent key colour and with stretching, and FolderListBox's navigation. Widgets are shown
 * before any simulated mouse or key input so that their children have geometry to receive it.
 * Painted output is taken with render onto a magenta canvas, so any pixel the control leaves
 * unpainted reads back as magenta.
 */
#include "widgets/FolderListBox.h"
#include "widgets/ImageControl.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(RadioGroupTest, ClickIsRaisedWhenTheChoiceChangesFromCodeOrUser)
{
    RadioGroup group;
    group.setItems({QStringLiteral("Снизу"), QStringLiteral("Сверху")});
    int clicks = 0;
    // Counts every emission of clicked, whether it comes from setItemIndex or from a mouse click.
    QObject::connect(&group, &RadioGroup::clicked, [&] { ++clicks; });
    EXPECT_EQ(group.itemIndex(), -1);

    group.setItemIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(group.itemIndex(), 1);
    group.setItemIndex(1); // the same item again changes nothing
    EXPECT_EQ(clicks, 1);
    group.setItemIndex(-1); // clearing raises nothing
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(group.itemIndex(), -1);
    for (QRadioButton *button : group.findChildren<QRadioButton *>())
        EXPECT_FALSE(button->isChecked());

    // The buttons only get a size and a place once the group is sized and shown, and the mouse
    // click below needs that to land on one.
    group.resize(120, 60);
    group.show();
    // Clicking the first button found makes item 0 the choice and counts a second click.
    QTest::mouseClick(group.findChildren<QRadioButton *>().at(0), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(group.itemIndex(), 0);
}

TEST(SpinEditTest, TypedValuesGoToTheNearerBound)
{
    struct Case {
        const char *typed;
        int value;
    };
    // Text outside 1..1024 goes to the nearer end: 2000 becomes 1024, while 0 and -5 become 1; 500
    // and 1024 stay as typed.
    const Case cases[] = {{"2000", 1024}, {"0", 1}, {"-5", 1}, {"500", 500}, {"1024", 1024}};
    for (const Case &typedCase : cases) {
        SCOPED_TRACE(typedCase.typed);
        SpinEdit edit;
        edit.setRange(1, 1024);
        edit.setValue(128);
        edit.show();
        QLineEdit *line = edit.findChild<QLineEdit *>();
        // Selecting the shown 128 makes the typed characters replace it instead of being added to
        // it.
        line->selectAll();
        QTest::keyClicks(&edit, QString::fromLatin1(typedCase.typed));
        QTest::keyClick(&edit, Qt::Key_Return);
        // Return is pressed and focus dropped before value is read, so the typed text has been
        // committed by then.
        edit.clearFocus();
        EXPECT_EQ(edit.value(), typedCase.value);
    }
}

TEST(SpinEditTest, MaximumLengthLimitsTheDigits)
{
    SpinEdit edit;
    edit.setRange(1, 100);
    edit.setMaxLength(3);
    edit.show();
    edit.findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(&edit, QStringLiteral("12345"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.value(), 100); // "123", brought to the bound
}

QImage render(QWidget &widget)
{
    QImage canvas(widget.size(), QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    // Only DrawChildren is passed, not DrawWindowBackground, so the widget's background is not
    // painted and only what the control draws covers the magenta.
    widget.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    return canvas;
}

TEST(ImageControlTest, TransparentColourIsTheBottomLeftPixel)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    picture.setPixel(0, 1, qRgb(0, 255, 0)); // the key
    picture.setPixel(1, 1, qRgb(0, 255, 0));
    ImageControl control;
    control.resize(2, 2);
    control.setPicture(picture);
    // With transparency on, pixels matching the bottom-left colour, green here, let the canvas
    // show through: both lower pixels read magenta, while red and blue stay.
    control.setTransparent(true);

    const QImage shown = render(control);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(0, 1), QColor(Qt::magenta).rgb());
    EXPECT_EQ(shown.pixel(1, 1), QColor(Qt::magenta).rgb());
}

TEST(ImageControlTest, StretchRepeatsWholePixelsAndOwnSizeIsCut)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(255, 255, 255));
    ImageControl control;
    control.resize(4, 2);
    control.setPicture(picture);

    // Stretched from 2 x 1 to 4 x 2, each source pixel becomes a whole 2 x 2 block: columns 0 and
    // 1 are black, columns 2 and 3 white, with no blend at the seam.
    control.setStretch(true);
    QImage shown = render(control);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(shown.pixel(x, y), x < 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x << "," << y;
    }

    // Unstretched, the picture is drawn once at the top left, and the rest of the 4 x 2 control
    // stays unpainted.
    control.setStretch(false);
    shown = render(control);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(2, 0), QColor(Qt::magenta).rgb());
    EXPECT_EQ(shown.pixel(0, 1), QColor(Qt::magenta).rgb());

    // Auto size shrinks the control to the picture's own 2 x 1.
    control.setAutoSize(true);
    EXPECT_EQ(control.size(), QSize(2, 1));
}

TEST(FolderListBoxTest, StartsAtHomeAndOpensOnlyExistingFolders)
{
    QTemporaryDir dir;
    // b is made before a, so the a-then-b order checked below comes from sorting by name, not from
    // creation order.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("b/inner")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a")));
    FolderListBox list;
    EXPECT_EQ(list.directory(), QDir::cleanPath(QDir::homePath()));

    list.setDirectory(dir.path());
    EXPECT_EQ(list.directory(), QDir::cleanPath(dir.path()));
    // A folder that does not exist is refused, and the previous directory is kept.
    list.setDirectory(dir.filePath(QStringLiteral("gone")));
    EXPECT_EQ(list.directory(), QDir::cleanPath(dir.path()));

    // The chain down to the folder, then its subfolders in name order.
    ASSERT_GE(list.count(), 3);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("/"));
    // Entries are compared trimmed, so padding around a folder name does not affect the check.
    EXPECT_EQ(list.item(list.count() - 2)->text().trimmed(), QStringLiteral("a"));
    EXPECT_EQ(list.item(list.count() - 1)->text().trimmed(), QStringLiteral("b"));

    QString reported;
    QObject::connect(&list, &FolderListBox::directoryChanged, [&](const QString &path) { reported = path; });
    list.show();
    QListWidgetItem *last = list.item(list.count() - 1);
    // Scrolling first keeps the last item inside the viewport, so its visual rect is a real place
    // to click.
    list.scrollToItem(last);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(last).center());
    // The click selects the item and Return opens it, which sets the directory and emits
    // directoryChanged with the new path.
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(list.directory(), QDir::cleanPath(dir.filePath(QStringLiteral("b"))));
    EXPECT_EQ(reported, list.directory());
}

} // namespace
