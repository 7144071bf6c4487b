// Page 1 driven through its controls: the file list of a folder, adding and removing, the
// keys and the double click, drops, the preview and the selection list's tooltip.
#include "Form1Fixture.h"

#include "app/PageFiles.h"
#include "lang/MessageTable.h"
#include "support/ExifJpeg.h"
#include "support/OrientedFiles.h"
#include "support/TestTools.h"
#include "widgets/FolderListBox.h"
#include "widgets/ImageControl.h"
#include "widgets/OverlayHint.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using Kind = ScriptedDialogs::Kind;

class PageFilesTest : public Form1Fixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("photos/x.jpg")));
        m_photos = QDir(m_folder.path()).filePath(QStringLiteral("photos"));
        savePicture(QStringLiteral("a.JPG"), QSize(40, 30), "JPEG");
        savePicture(QStringLiteral("b.bmp"), QSize(20, 10), "BMP");
        writeFile(QStringLiteral("photos/c.gif"), "GIF89a");
        writeFile(QStringLiteral("photos/d.avi"), "RIFF");
        writeFile(QStringLiteral("photos/e.txt"), "text");
        writeFile(QStringLiteral("photos/broken.bmp"), "BM no picture here");
        createForm();
        page = control<PageFiles>("pa_1");
        page->dlb->setDirectory(m_photos);
    }

    void savePicture(const QString &name, const QSize &size, const char *format)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(QDir(m_photos).filePath(name), format));
    }

    QString photo(const QString &name) const { return QDir(m_photos).filePath(name); }
    static QStringList texts(const QListWidget *list)
    {
        QStringList entries;
        for (int row = 0; row < list->count(); ++row)
            entries << list->item(row)->text();
        return entries;
    }
    // As a user picks entries: a click on the first, Ctrl+clicks on the others.
    void select(QListWidget *list, const QStringList &names)
    {
        for (const QString &name : names) {
            QListWidgetItem *item = list->findItems(name, Qt::MatchExactly).value(0);
            ASSERT_NE(item, nullptr) << name.toStdString();
            list->scrollToItem(item);
            const Qt::KeyboardModifiers modifiers = name == names.first() ? Qt::NoModifier : Qt::ControlModifier;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
        }
    }
    void press(const char *button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }

    QString m_photos;
    PageFiles *page = nullptr;
};

TEST_F(PageFilesTest, FileListShowsTheFolderThroughTheTypeFilter)
{
    // Masks match without regard to letter case; folders are not listed, whatever their names.
    EXPECT_EQ(texts(page->flb), QStringList({"a.JPG", "b.bmp", "broken.bmp", "c.gif", "d.avi"}));
    page->cbFormat->setCurrentText(QStringLiteral("*.avi"));
    EXPECT_EQ(texts(page->flb), QStringList({"d.avi"}));
    writeFile(QStringLiteral("photos/e.jpeg"), "photo");
    page->cbFormat->setCurrentText(QStringLiteral("*.jpg;*.jpeg;*.jpe"));
    EXPECT_EQ(texts(page->flb), QStringList({"a.JPG", "e.jpeg"}));
    EXPECT_EQ(page->driveBox->itemText(0), QStringLiteral("/"));
}

TEST_F(PageFilesTest, PhonesVideosAreListedWithTheVideos)
{
    for (const char *name : {"f.MP4", "g.mov", "h.3gp", "i.mkv", "j.WebM", "k.mp4.txt", "lmp4"})
        writeFile(QStringLiteral("photos/") + QLatin1String(name), "video");
    EXPECT_EQ(
        page->cbFormat->itemText(0),
        QStringLiteral("*.jpg;*.jpeg;*.jpe;*.bmp;*.png;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.gif;*.avi;*.mp4;"
                       "*.mov;*.3gp;*.mkv;"
                       "*.webm"));
    page->cbFormat->setCurrentText(QStringLiteral("*.webm"));
    EXPECT_EQ(texts(page->flb), QStringList({"j.WebM"}));
    page->cbFormat->setCurrentText(QStringLiteral("*.mp4"));
    EXPECT_EQ(texts(page->flb), QStringList({"f.MP4"}));
    page->cbFormat->setCurrentIndex(0);
    EXPECT_EQ(texts(page->flb), QStringList({"a.JPG", "b.bmp", "broken.bmp", "c.gif", "d.avi", "f.MP4", "g.mov",
                                             "h.3gp", "i.mkv", "j.WebM"}));
    // A file that is no video says so in the preview box; no box is shown.
    select(page->flb, {"a.JPG"});
    select(page->flb, {"f.MP4"});
    EXPECT_TRUE(page->im1->picture().isNull());
    EXPECT_TRUE(m_dialogs.calls().empty());
    EXPECT_TRUE(control<QLabel>("previewFailure")->isVisible());
}

TEST_F(PageFilesTest, AddingKeepsOneSortedEntryPerFile)
{
    // Without previews: clicking the damaged c.gif would report it.
    control<QAction>("N3")->trigger();
    select(page->flb, {"d.avi", "b.bmp"});
    press("Button2");
    EXPECT_EQ(texts(page->lb), QStringList({photo("b.bmp"), photo("d.avi")}));
    press("Button3");
    const QStringList all = {photo("a.JPG"), photo("b.bmp"), photo("broken.bmp"), photo("c.gif"), photo("d.avi")};
    EXPECT_EQ(texts(page->lb), all);
    // The same file dropped adds nothing; removing with nothing selected changes nothing.
    dropFiles({photo("b.bmp")});
    press("Button1");
    press("Button4");
    EXPECT_EQ(texts(page->lb), all);

    select(page->lb, {photo("a.JPG"), photo("c.gif")});
    press("Button4");
    EXPECT_EQ(texts(page->lb), QStringList({photo("b.bmp"), photo("broken.bmp"), photo("d.avi")}));
    select(page->lb, {photo("d.avi")});
    press("Button1");
    EXPECT_EQ(texts(page->lb), QStringList({photo("b.bmp"), photo("broken.bmp")}));
    press("Button5");
    EXPECT_EQ(page->lb->count(), 0);
    press("Button5");
    press("Button3");
    press("Button6");
    EXPECT_EQ(page->lb->count(), 0);
    EXPECT_TRUE(m_dialogs.calls().empty());
}

TEST_F(PageFilesTest, EnterAndDoubleClickAddAndDeleteRemoves)
{
    select(page->flb, {"b.bmp"});
    QTest::keyClick(page->flb, Qt::Key_Return);
    EXPECT_EQ(texts(page->lb), QStringList({photo("b.bmp")}));
    select(page->flb, {"a.JPG"});
    emit page->flb->itemDoubleClicked(page->flb->currentItem());
    EXPECT_EQ(texts(page->lb), QStringList({photo("a.JPG"), photo("b.bmp")}));

    select(page->lb, {photo("a.JPG")});
    QTest::keyClick(page->lb, Qt::Key_Delete);
    EXPECT_EQ(texts(page->lb), QStringList({photo("b.bmp")}));
}

TEST_F(PageFilesTest, DropsTakePicturesOnlyOnAnyPage)
{
    const QString upper = photo("Photo.JPG");
    QTest::mouseClick(control<QWidget>("lbM_3"), Qt::LeftButton);
    dropFiles({m_photos, photo("d.avi"), photo("f.jpeg"), upper, photo("b.bmp"), photo("B.BMP"), QString()});
    // Paths keep their letter case; two spellings are two files here.
    EXPECT_EQ(texts(page->lb), QStringList({photo("B.BMP"), photo("b.bmp"), upper}));
}

// `quorvex FILE...` (a file manager's "Open with"): the files the program takes are on page 1's
// list, named relative to the current folder or in full; one message names the others.
TEST_F(PageFilesTest, FilesNamedAtStartAreListedAndTheOthersNamedInOneMessage)
{
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_photos));
    m_form->openFiles({QStringLiteral("b.bmp"), photo("e.txt"), photo("a.JPG"), QStringLiteral("nothing.jpg"),
                       photo("d.avi"), m_photos, QStringLiteral("c.gif")});
    QDir::setCurrent(started);
    EXPECT_EQ(texts(page->lb), QStringList({photo("a.JPG"), photo("b.bmp"), photo("c.gif"), photo("d.avi")}));
    ASSERT_EQ(m_dialogs.calls().size(), 1U);
    EXPECT_EQ(m_dialogs.calls()[0].kind, Kind::Message);
    EXPECT_EQ(m_dialogs.calls()[0].text, QStringList({MessageTable::russianDefault(QStringLiteral("OpenSkipped")),
                                                      photo("e.txt"), QStringLiteral("nothing.jpg"), m_photos})
                                             .join(QLatin1Char('\n')));
    EXPECT_EQ(m_dialogs.calls()[0].caption, QStringLiteral("Внимание"));

    // Files it takes, and none named: no message.
    m_dialogs.clear();
    m_form->openFiles({photo("b.bmp")});
    m_form->openFiles({});
    EXPECT_TRUE(m_dialogs.calls().empty());
    EXPECT_EQ(texts(page->lb).size(), 4);
}

// The preview always shows the entry selected, or nothing: a file that cannot be read says why
// in the preview box, and a file no longer selected leaves it empty.
TEST_F(PageFilesTest, PreviewShowsTheSelectedPictureOnlyWhileSwitchedOn)
{
    select(page->flb, {"a.JPG"});
    EXPECT_EQ(page->im1->picture().size(), QSize(40, 30));
    EXPECT_EQ(page->im1->geometry(), QRect(0, 0, 201, 121));
    // A 40 x 30 picture keeps its proportions in the 201 x 121 box: 161 x 121, centred.
    QImage shown(page->im1->size(), QImage::Format_ARGB32);
    shown.fill(Qt::transparent);
    page->im1->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(qAlpha(shown.pixel(10, 60)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(190, 60)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(100, 60)), 255);
    EXPECT_EQ(qAlpha(shown.pixel(100, 1)), 255);

    // Ctrl and a click take the file out of the selection.
    QTest::mouseClick(page->flb->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      page->flb->visualItemRect(page->flb->currentItem()).center());
    ASSERT_FALSE(page->flb->currentItem()->isSelected());
    EXPECT_TRUE(page->im1->picture().isNull());

    // The list previews its clicked entry.
    dropFiles({photo("b.bmp")});
    QTest::mouseClick(page->lb->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page->lb->visualItemRect(page->lb->item(0)).center());
    EXPECT_EQ(page->im1->picture().size(), QSize(20, 10));

    // A file that cannot be read shows why in the preview box, without a box, and the next
    // click previews again.
    auto *failure = control<QLabel>("previewFailure");
    select(page->flb, {"broken.bmp"});
    EXPECT_TRUE(m_dialogs.calls().empty());
    EXPECT_TRUE(page->im1->picture().isNull());
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->text(), QStringLiteral("Не удаётся показать: повреждённый файл или не картинка BMP"));
    select(page->flb, {"b.bmp"});
    EXPECT_EQ(page->im1->picture().size(), QSize(20, 10));
    EXPECT_FALSE(failure->isVisible());

    control<QAction>("N3")->trigger();
    EXPECT_TRUE(page->im1->isHidden());
    select(page->flb, {"a.JPG"});
    EXPECT_EQ(page->im1->picture().size(), QSize(20, 10));
    control<QAction>("N3")->trigger();
    EXPECT_FALSE(page->im1->isHidden());
    EXPECT_EQ(page->im1->picture().size(), QSize(20, 10));
    // Pressing the file that is selected already loads it now.
    QTest::mousePress(page->flb->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page->flb->visualItemRect(page->flb->currentItem()).center());
    EXPECT_EQ(page->im1->picture().size(), QSize(40, 30));
}

// A photograph held upright previews upright, whatever format carries its orientation; with
// page 3's auto-orientation off it previews as stored, as it converts.
TEST_F(PageFilesTest, ThePreviewShowsPhotosUprightUnlessAutoOrientationIsOff)
{
    const QImage stored = ExifJpeg::quadrants(48, 32);
    for (const QString &extension : OrientedFiles::extensions())
        ASSERT_TRUE(TestTools::writeFile(photo(QStringLiteral("held.") + extension),
                                         OrientedFiles::encode(extension, stored, 6)));
    page->dlb->setDirectory(m_folder.path()); // the file list reads the folder again
    page->dlb->setDirectory(m_photos);
    auto *autoOrient = control<QCheckBox>("cbAutoOrient");
    ASSERT_TRUE(autoOrient->isChecked());
    for (const bool upright : {true, false}) {
        if (!upright)
            QTest::mouseClick(autoOrient, Qt::LeftButton, {}, QPoint(8, autoOrient->height() / 2));
        ASSERT_EQ(autoOrient->isChecked(), upright);
        for (const QString &extension : OrientedFiles::extensions()) {
            SCOPED_TRACE(extension.toStdString());
            select(page->flb, {QStringLiteral("a.JPG")});
            select(page->flb, {QStringLiteral("held.") + extension});
            const QImage shown = page->im1->picture();
            EXPECT_EQ(shown.size(), upright ? QSize(32, 48) : QSize(48, 32));
            const QRgb topLeft = upright ? ExifJpeg::kBottomLeft : ExifJpeg::kTopLeft;
            EXPECT_LE(std::abs(qBlue(shown.pixel(3, 3)) - qBlue(topLeft)), 24);
            EXPECT_LE(std::abs(qRed(shown.pixel(3, 3)) - qRed(topLeft)), 24);
        }
    }
}

// A video previews its first frame, upright and in its proportions.
TEST_F(PageFilesTest, AVideoPreviewsItsFirstFrame)
{
    const TestTools::ToolResult made =
        TestTools::runTool(QStringLiteral("ffmpeg"),
                           {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                            QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("color=c=red:s=32x48:d=0.2"),
                            QStringLiteral("-c:v"), QStringLiteral("mpeg4"), path(QStringLiteral("photos/clip.avi"))});
    ASSERT_EQ(made.exitCode, 0) << made.err.constData();
    QTRY_VERIFY(!page->flb->findItems(QStringLiteral("clip.avi"), Qt::MatchExactly).isEmpty());
    select(page->flb, {"clip.avi"});
    const QImage shown = page->im1->picture();
    EXPECT_EQ(shown.size(), QSize(32, 48));
    EXPECT_GT(qRed(shown.pixel(16, 24)), 200);
    EXPECT_LT(qGreen(shown.pixel(16, 24)), 60);
    EXPECT_TRUE(m_dialogs.calls().empty());
}

TEST_F(PageFilesTest, AnAnimatedGifPlaysInThePreviewUntilAnotherPictureIsShown)
{
    dropFiles({writeRedBlueGif(QStringLiteral("anim.gif"), QSize(8, 4))});
    QTest::mouseClick(page->lb->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page->lb->visualItemRect(page->lb->item(0)).center());
    EXPECT_TRUE(page->im1->isPlaying());
    EXPECT_EQ(page->im1->picture().pixel(0, 0), qRgb(255, 0, 0));

    select(page->flb, {"a.JPG"});
    EXPECT_FALSE(page->im1->isPlaying());
    EXPECT_EQ(page->im1->picture().size(), QSize(40, 30));
}

// Letters typed into the folder or file list jump to the next entry starting with them.
TEST_F(PageFilesTest, TypingJumpsToTheMatchingFolderOrFile)
{
    for (const char *folder : {"alpha", "beta", "bravo"})
        ASSERT_TRUE(QDir(m_photos).mkdir(QLatin1String(folder)));
    page->dlb->setDirectory(m_folder.path());
    page->dlb->setDirectory(m_photos);
    page->dlb->setFocus();
    QTest::keyClicks(page->dlb, QStringLiteral("br"));
    ASSERT_NE(page->dlb->currentItem(), nullptr);
    EXPECT_EQ(page->dlb->currentItem()->text().trimmed(), QStringLiteral("bravo"));
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(page->dlb, QStringLiteral("al"));
    EXPECT_EQ(page->dlb->currentItem()->text().trimmed(), QStringLiteral("alpha"));

    page->flb->setFocus();
    QTest::keyClicks(page->flb, QStringLiteral("c"));
    ASSERT_NE(page->flb->currentItem(), nullptr);
    EXPECT_EQ(page->flb->currentItem()->text(), QStringLiteral("c.gif"));
}

// Files appearing in or vanishing from the folder shown come and go in the file list, and
// the files still there keep their selection.
TEST_F(PageFilesTest, TheFileListFollowsTheFolder)
{
    select(page->flb, {"b.bmp"});
    savePicture(QStringLiteral("new.jpg"), QSize(4, 4), "JPG");
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts(page->flb).contains(QStringLiteral("new.jpg")); }));
    ASSERT_TRUE(QFile::remove(photo(QStringLiteral("a.JPG"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !texts(page->flb).contains(QStringLiteral("a.JPG")); }));
    ASSERT_EQ(page->flb->selectedItems().size(), 1);
    EXPECT_EQ(page->flb->selectedItems()[0]->text(), QStringLiteral("b.bmp"));
}

TEST_F(PageFilesTest, ACutOffEntryShowsItsPathOverItselfAndAShortOneNone)
{
    const QString longName = QStringLiteral("a-very-long-file-name-that-the-list-cannot-show-whole.jpg");
    const QString longPath = photo(longName);
    dropFiles({QStringLiteral("/z.jpg"), longPath});
    QListWidget *lb = page->lb;
    ASSERT_EQ(texts(lb), QStringList({longPath, QStringLiteral("/z.jpg")}));
    const QRect longRow = lb->visualItemRect(lb->item(0));
    const QRect shortRow = lb->visualItemRect(lb->item(1));

    auto hover = [lb](const QRect &row) {
        // A point of the entry inside the list (a cut-off entry reaches past its right edge).
        const QPoint point(10, row.center().y());
        QTest::mouseMove(lb->viewport(), point);
        QCursor::setPos(lb->viewport()->mapToGlobal(point));
        QMouseEvent move(QEvent::MouseMove, point, lb->viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(lb->viewport(), &move);
        QHelpEvent help(QEvent::ToolTip, point, lb->viewport()->mapToGlobal(point));
        QApplication::sendEvent(lb->viewport(), &help);
    };
    auto shownHint = [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *hint = dynamic_cast<OverlayHint *>(window); hint && hint->isVisible())
                return hint;
        }
        return static_cast<OverlayHint *>(nullptr);
    };

    hover(longRow);
    EXPECT_EQ(lb->toolTip(), longPath);
    const OverlayHint *hint = shownHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), longPath);
    EXPECT_EQ(hint->pos(), lb->viewport()->mapToGlobal(QPoint(0, longRow.top())));
    // It lies under the pointer from the start and stays while the pointer rests there.
    EXPECT_TRUE(hint->windowFlags().testFlag(Qt::WindowTransparentForInput));
    QTest::qWait(500);
    EXPECT_EQ(shownHint(), hint);

    hover(shortRow);
    EXPECT_EQ(lb->toolTip(), QString());
    EXPECT_EQ(shownHint(), nullptr);

    // Back on the long entry: the hint appearing under the pointer may be reported as leaving
    // the list, which keeps it; then really off the list.
    hover(longRow);
    ASSERT_NE(shownHint(), nullptr);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(lb->viewport(), &leave);
    EXPECT_NE(shownHint(), nullptr);
    QCursor::setPos(page->mapToGlobal(lb->geometry().bottomRight() + QPoint(5, 5)));
    QApplication::sendEvent(lb->viewport(), &leave);
    EXPECT_EQ(shownHint(), nullptr);
}

} // namespace
