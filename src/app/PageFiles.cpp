// Page 1's components by the names language and skin files give them:
//   name            control                              handler
//   pa_1            the page (PageFiles)
//   imPa_1          background picture
//   Label6, Label7  titles over the browser and the list
//   DriveComboBox1  driveBox, the mounted drives         openDrive
//   dlb             dlb, the folders                     showFolder
//   Label10         caption of the type filter
//   cbFormat        cbFormat, the type filter            listFolderFiles
//   flb             flb, the folder's files              previewFolderFile; Enter, double click: addSelected
//   Button2 ">"     adds the selected files              addSelected
//   Button3 ">>"    adds every file listed               addAll
//   Button4, Button1 ("Удалить", "<")                    removeSelected
//   Button5, Button6 ("Очистить", "<<")                  clearList
//   Panel1          m_previewBox, the preview's frame
//   im1             im1, the preview
//   lb              lb, the files chosen                 previewListedFile; Delete: removeSelected;
//                                                        its hint: trackListHint, showListHint
#include "app/PageFiles.h"

#include "app/PageGeometry.h"
#include "base/Error.h"
#include "base/FileExtensions.h"
#include "base/Reasons.h"
#include "gif/GifImage.h"
#include "picture/PictureLoader.h"
#include "selection/DroppedFiles.h"
#include "selection/FileKind.h"
#include "selection/FileMask.h"
#include "selection/MountedDrives.h"
#include "selection/SelectionList.h"
#include "video/VideoStill.h"
#include "widgets/FolderListBox.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"
#include "widgets/Label.h"
#include "widgets/NamedControl.h"
#include "widgets/OverlayHint.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

namespace {

// The drive whose root holds the folder: the longest root that starts it.
int driveOf(const QComboBox *drives, const QString &folder)
{
    // Starts at -1, meaning no drive holds the folder; the drive box then shows no drive as
    // current.
    int best = -1;
    for (int i = 0; i < drives->count(); ++i) {
        const QString root = drives->itemText(i);
        // A root holds the folder when it equals the folder or starts it with a slash added only
        // if the root lacks one. This keeps a root "/media/us" from claiming "/media/usb/pics".
        const bool holds = folder == root || folder.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + '/');
        // Of all roots that hold the folder, the longest wins. For "/media/usb/pics", both "/" and
        // "/media/usb" hold it, and "/media/usb" is chosen because its text is longer.
        if (holds && (best < 0 || root.size() > drives->itemText(best).size()))
            best = i;
    }
    // The index of the best drive, or -1 when none holds the folder.
    return best;
}

} // namespace

// Builds every control first and wires the signals afterwards, then lists the starting folder
// last, so no handler runs before all the controls it touches exist.
PageFiles::PageFiles(QWidget *form, ComponentRegistry &components, std::function<bool()> previewOn,
                     std::function<bool()> upright)
    : Panel(form), m_previewOn(std::move(previewOn)), m_upright(std::move(upright))
{
    setObjectName(QStringLiteral("pa_1"));
    PageGeometry::setUpPage(this);
    components.add(this, ComponentKind::Panel);

    PageGeometry::addBackground(this, components, QStringLiteral("imPa_1"));
    auto *title =
        createLabel(components, this, QStringLiteral("Label6"), QStringLiteral("Выбор файлов"), QRect(8, 8, 465, 19));
    title->setAlignment(Qt::AlignCenter);
    createLabel(components, this, QStringLiteral("Label7"), QStringLiteral("Список выбранных файлов"),
                QRect(488, 8, 225, 19));

    driveBox = components.create<QComboBox>(this, QStringLiteral("DriveComboBox1"), ComponentKind::OtherControl,
                                            QRect(12, 33, 233, 19));
    // The drive roots are read once, here; drives mounted later do not appear until the page is
    // built again.
    driveBox->addItems(MountedDrives::roots());
    dlb = components.create<FolderListBox>(this, QStringLiteral("dlb"), ComponentKind::OtherControl,
                                           QRect(11, 56, 233, 385));
    NamedControl::setName(dlb, QStringLiteral("Папки"));
    createLabel(components, this, QStringLiteral("Label10"), QStringLiteral("Формат:"), QRect(253, 35, 50, 16));
    cbFormat = components.create<QComboBox>(this, QStringLiteral("cbFormat"), ComponentKind::OtherControl,
                                            QRect(304, 32, 153, 21));
    // Every kind together first, then each kind alone: the JPEG names together, the other stills
    // and GIF, then the videos, phones' containers after AVI.
    const FileExtensions &jpeg = FileExtensions::jpeg();
    const FileExtensions &stills = FileExtensions::otherStills();
    const FileExtensions &videos = FileExtensions::video();
    // Entry 0, the current one at the start, joins every mask with ';', so a folder first lists
    // every kind of file the program takes.
    cbFormat->addItem(
        QStringList{jpeg.mask(), QStringLiteral("*.bmp"), stills.mask(), QStringLiteral("*.gif"), videos.mask()}.join(
            QLatin1Char(';')));
    cbFormat->addItems({jpeg.mask(), QStringLiteral("*.bmp")});
    // After the JPEG and BMP entries, one "*.ext" entry follows for each other still extension,
    // for GIF, and for each video extension, in that order.
    for (const QString &extension : stills.all() + QStringList{QStringLiteral("gif")} + videos.all())
        cbFormat->addItem(QStringLiteral("*.") + extension);
    flb = components.create<QListWidget>(this, QStringLiteral("flb"), ComponentKind::OtherControl,
                                         QRect(256, 56, 201, 265));
    flb->setSelectionMode(QAbstractItemView::ExtendedSelection);
    NamedControl::setName(flb, QStringLiteral("Файлы в папке"));
    // The file list is filtered so that Enter adds its selection (see eventFilter).
    flb->installEventFilter(this);
    createButtons(components);
    lb = components.create<QListWidget>(this, QStringLiteral("lb"), ComponentKind::OtherControl,
                                        QRect(488, 32, 225, 385));
    lb->setSelectionMode(QAbstractItemView::ExtendedSelection);
    NamedControl::setName(lb, QStringLiteral("Выбранные файлы"));
    lb->setTextElideMode(Qt::ElideNone);
    lb->installEventFilter(this);
    // The viewport receives the mouse events, so it is filtered as well as the list. Mouse
    // tracking makes moves arrive without a button held, which the cut-off-entry hint needs.
    lb->viewport()->installEventFilter(this);
    lb->viewport()->setMouseTracking(true);
    m_listHint = new OverlayHint(lb);

    // `activated` comes only from the user's choice, so `showFolder` setting the box's index does
    // not reopen a drive.
    connect(driveBox, &QComboBox::activated, this, guarded([this] { openDrive(); }));
    connect(dlb, &FolderListBox::directoryChanged, this, guarded([this] { showFolder(); }));
    connect(&m_folderWatcher, &QFileSystemWatcher::directoryChanged, this,
            guarded([this] { folderContentsChanged(); }));
    connect(cbFormat, &QComboBox::currentIndexChanged, this, guarded([this] { listFolderFiles(); }));
    connect(flb, &QListWidget::itemSelectionChanged, this, guarded([this] {
                // The flag lasts only until the event loop turns again. A press that selects an
                // entry reports the selection change first and then the press, in the same turn,
                // so the press handler sees the flag and does not load the file a second time.
                m_selectionPreviewed = true;
                QTimer::singleShot(0, this, [this] { m_selectionPreviewed = false; });
                previewFolderFile();
            }));
    // A press previews too, so clicking the selected file again loads it again.
    connect(flb, &QListWidget::itemPressed, this, guarded([this] {
                // `exchange` reads and clears the flag at once. A press on an entry that is
                // already selected finds the flag clear and previews it again.
                if (!std::exchange(m_selectionPreviewed, false))
                    previewFolderFile();
            }));
    connect(flb, &QListWidget::itemDoubleClicked, this, guarded([this] { addSelected(); }));
    connect(lb, &QListWidget::itemClicked, this, guarded([this] { previewListedFile(); }));
    // Fills the file list for the folder the browser starts in and starts watching that folder.
    showFolder();
}

// Creates the move buttons, with the preview box and its failure label between the two groups.
void PageFiles::createButtons(ComponentRegistry &components)
{
    struct MoveButton {
        const char *name;
        const char *caption;
        const char *hint;
        QRect place;
        void (PageFiles::*click)();
    };
    // In the order the page owns them; the preview box comes between the two groups.
    const MoveButton before[] = {
        {"Button2", ">", "Добавить (Enter)", QRect(463, 88, 22, 49), &PageFiles::addSelected},
        {"Button3", ">>", "Добавить все", QRect(463, 144, 22, 57), &PageFiles::addAll},
        {"Button4", "Удалить", "", QRect(640, 424, 75, 25), &PageFiles::removeSelected},
        {"Button5", "Очистить", "", QRect(558, 424, 75, 25), &PageFiles::clearList},
    };
    const MoveButton after[] = {
        {"Button1", "<", "Удалить", QRect(463, 240, 22, 49), &PageFiles::removeSelected},
        {"Button6", "<<", "Удалить все", QRect(463, 296, 22, 57), &PageFiles::clearList},
    };
    auto create = [&](const MoveButton &entry) {
        auto *button = components.create<QPushButton>(this, QString::fromLatin1(entry.name), ComponentKind::PushButton,
                                                      entry.place);
        button->setText(QString::fromUtf8(entry.caption));
        button->setToolTip(QString::fromUtf8(entry.hint));
        // The member-function pointer is captured by value, so each button calls its own handler
        // through the guard.
        connect(button, &QPushButton::clicked, this, guarded([this, click = entry.click] { (this->*click)(); }));
    };
    for (const MoveButton &entry : before)
        create(entry);

    // The preview box shows its caption until a preview covers it.
    m_previewBox =
        components.create<Panel>(this, QStringLiteral("Panel1"), ComponentKind::Panel, QRect(256, 328, 201, 121));
    m_previewBox->setBevel(Panel::Bevel::Lowered);
    m_previewBox->setColor(QColor(0xc0, 0xc0, 0xc0));
    m_previewBox->setCaption(QStringLiteral("Выделенный рисунок"));
    im1 = components.create<ImageControl>(m_previewBox, QStringLiteral("im1"), ComponentKind::Image,
                                          QRect(0, 0, 201, 121));
    im1->setStretch(true);
    im1->setProportional(true);
    // Created after `im1` in the same box, so the label lies above the picture when shown. It is
    // hidden again at the start of each preview.
    m_previewFailure = new QLabel(m_previewBox);
    m_previewFailure->setObjectName(QStringLiteral("previewFailure"));
    // Over the box's caption, in the box's colour.
    m_previewFailure->setGeometry(2, 2, 197, 117);
    m_previewFailure->setAutoFillBackground(true);
    m_previewFailure->setMargin(4);
    m_previewFailure->setAlignment(Qt::AlignCenter);
    m_previewFailure->setWordWrap(true);
    m_previewFailure->hide();

    // The buttons that take files off the list come after the preview box in creation order.
    for (const MoveButton &entry : after)
        create(entry);
}

QList<QWidget *> PageFiles::keyboardOrder() const
{
    // The buttons are looked up by object name among the page's descendants, in the Tab order the
    // header describes.
    QList<QWidget *> order = {driveBox, dlb, cbFormat, flb};
    for (const char *name : {"Button2", "Button3"})
        order << findChild<QPushButton *>(QString::fromLatin1(name));
    order << lb;
    // "<" and "<<" come first, then the Clear button and the Delete button.
    for (const char *name : {"Button1", "Button6", "Button5", "Button4"})
        order << findChild<QPushButton *>(QString::fromLatin1(name));
    return order;
}

// Reads the entries' texts top to bottom.
QStringList PageFiles::chosenFiles() const
{
    QStringList paths;
    for (int row = 0; row < lb->count(); ++row)
        paths << lb->item(row)->text();
    return paths;
}

// Replaces every entry and leaves the preview untouched.
void PageFiles::setChosenFiles(const QStringList &entries)
{
    lb->clear();
    lb->addItems(entries);
}

QString PageFiles::folder() const
{
    return dlb->directory();
}

void PageFiles::setFolder(const QString &folder)
{
    dlb->setDirectory(folder);
}

void PageFiles::setPreviewShown(bool shown)
{
    im1->setVisible(shown);
}

void PageFiles::openDrive()
{
    // The drive's root text becomes the folder browsed.
    dlb->setDirectory(driveBox->currentText());
}

void PageFiles::showFolder()
{
    // Blocks the drive box's signals while its index is made to follow the folder; -1 is set when
    // no drive holds the folder.
    const QSignalBlocker blocker(driveBox);
    driveBox->setCurrentIndex(driveOf(driveBox, dlb->directory()));
    // Removing an empty list from a watcher is reported as a warning by Qt, hence the check. Only
    // the folder shown is ever watched.
    if (!m_folderWatcher.directories().isEmpty())
        m_folderWatcher.removePaths(m_folderWatcher.directories());
    m_folderWatcher.addPath(dlb->directory());
    listFolderFiles();
}

// The list is read again; the files still there keep their selection and focus.
void PageFiles::folderContentsChanged()
{
    // Remembers the selection and focus by file name, because re-listing creates new items.
    QStringList selected;
    for (const QListWidgetItem *item : flb->selectedItems())
        selected << item->text();
    const QString focused = flb->currentItem() ? flb->currentItem()->text() : QString();
    listFolderFiles();
    // Blocked so that restoring the selection does not fire `itemSelectionChanged` and reload the
    // preview.
    const QSignalBlocker blocker(flb);
    for (int row = 0; row < flb->count(); ++row) {
        QListWidgetItem *item = flb->item(row);
        if (item->text() == focused)
            flb->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        item->setSelected(selected.contains(item->text()));
    }
}

void PageFiles::listFolderFiles()
{
    // Blocked so that clearing the list does not count as a selection change that would clear or
    // reload the preview.
    const QSignalBlocker blocker(flb);
    flb->clear();
    flb->addItems(FileMask::folderFiles(dlb->directory(), cbFormat->currentText()));
}

// Only the focused file is previewed, and only while it is selected; without one the
// preview is cleared, so it never shows a file no longer chosen.
void PageFiles::previewFolderFile()
{
    const QListWidgetItem *focused = flb->currentItem();
    // `pathIn` joins the browsed folder and the entry's name into the file's path.
    preview(focused && focused->isSelected() ? SelectionList::pathIn(dlb->directory(), focused->text()) : QString());
}

void PageFiles::addSelected()
{
    addFiles(true);
}

void PageFiles::addAll()
{
    addFiles(false);
}

void PageFiles::addFiles(bool selectedOnly)
{
    // Collects paths in the file list's order, either of the selected entries or of every entry,
    // and merges them into the chosen list through `SelectionList::merged`.
    QStringList added;
    for (int row = 0; row < flb->count(); ++row) {
        const QListWidgetItem *item = flb->item(row);
        if (!selectedOnly || item->isSelected())
            added << SelectionList::pathIn(dlb->directory(), item->text());
    }
    setChosenFiles(SelectionList::merged(chosenFiles(), added));
}

void PageFiles::filesDropped(const QList<QUrl> &urls)
{
    // Only what `DroppedFiles::pictures` keeps of the dropped URLs is merged.
    setChosenFiles(SelectionList::merged(chosenFiles(), DroppedFiles::pictures(urls)));
}

void PageFiles::filesOpened(const QStringList &paths)
{
    setChosenFiles(SelectionList::merged(chosenFiles(), paths));
}

void PageFiles::previewListedFile()
{
    const QListWidgetItem *focused = lb->currentItem();
    preview(focused && focused->isSelected() ? focused->text() : QString());
}

// Removes the selected entries.
void PageFiles::removeSelected()
{
    // With nothing selected, the list is left as it is.
    QList<int> rows;
    for (const QListWidgetItem *item : lb->selectedItems())
        rows << lb->row(item);
    if (!rows.isEmpty())
        setChosenFiles(SelectionList::withoutRows(chosenFiles(), rows));
}

// Removes every entry.
void PageFiles::clearList()
{
    // The preview is not cleared with the list.
    lb->clear();
}

// A video shows its first frame. A file that cannot be shown says why in the preview box, and
// the lists go on working.
void PageFiles::preview(const QString &path)
{
    // With the preview option off, nothing is touched, including a picture shown earlier.
    if (!m_previewOn())
        return;
    // Cleared before loading, so a failed or empty path never leaves the previous file's picture
    // showing.
    im1->setPicture(QImage());
    m_previewFailure->hide();
    if (path.isEmpty())
        return;
    try {
        // Videos are recognised by `FileKind`. A GIF is recognised by its suffix in any letter
        // case, so "PIC.GIF" plays as an animation. Every other file goes through `PictureLoader`,
        // turned upright or as stored depending on the option.
        if (FileKind::isVideo(path))
            im1->setPicture(firstVideoFrame(path, kVideoPreviewBound));
        else if (QFileInfo(path).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0)
            showAnimatedPreview(path);
        else
            im1->setPicture(PictureLoader::read(path, m_upright() ? PictureLoader::Orientation::Upright
                                                                  : PictureLoader::Orientation::AsStored)
                                .picture);
    } catch (const AppError &e) {
        // Only these two exception types are caught here; the failure label then replaces the
        // picture.
        showPreviewFailure(path, e.message());
    } catch (const std::bad_alloc &) {
        showPreviewFailure(path, Reasons::text("ReasonOutOfMemory"));
    }
}

// The reason without the file's name, which the list shows already.
void PageFiles::showPreviewFailure(const QString &path, QString reason)
{
    // For example, path "/p/x.jpg" and reason "/p/x.jpg: bad header" leave "bad header". The
    // prefix is built with native separators, so on Windows it is compared as "\p\x.jpg: ".
    const QString named = QDir::toNativeSeparators(path) + QStringLiteral(": ");
    if (reason.startsWith(named))
        reason.remove(0, named.size());
    // The trimmed reason is filled into the "ReasonCannotShow" text.
    m_previewFailure->setText(Reasons::text("ReasonCannotShow").arg(reason));
    m_previewFailure->show();
}

void PageFiles::showAnimatedPreview(const QString &path)
{
    // The image is handed to `im1` as a shared pointer, which `im1` then keeps.
    auto gif = std::make_shared<TGIFImage>();
    gif->loadFromFile(path);
    im1->setAnimation(std::move(gif));
}

void PageFiles::trackListHint(const QPoint &position)
{
    const QListWidgetItem *item = lb->itemAt(position);
    // With no entry under the pointer, row and top are -1 and the width is 0, which the tracker
    // reads as the pointer being off every entry.
    const int row = item ? lb->row(item) : -1;
    const int top = item ? lb->visualItemRect(item).top() : -1;
    // The entry's text width in the list's font, measured against the viewport width, lets the
    // tracker tell whether the entry is cut off.
    const int textWidth = item ? lb->fontMetrics().horizontalAdvance(item->text()) : 0;
    // The tracker returns false when nothing has changed, so the hint is not redone on every move.
    if (!m_hint.mouseMoved(row, top, textWidth, lb->viewport()->width(), item ? item->text() : QString()))
        return;
    m_listHint->hide();
    // Setting the list's tooltip text makes the tooltip hook `showListHint` run for the list.
    lb->setToolTip(m_hint.hintText());
}

void PageFiles::leaveList()
{
    // The hint appearing under the pointer makes the window system report that the pointer
    // left the list, although it still rests on the entry.
    const QWidget *viewport = lb->viewport();
    if (QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).contains(QCursor::pos()))
        return;
    // Resets the tracker to "no entry", as a move off every entry would.
    m_hint.mouseMoved(-1, -1, 0, 0, QString());
    m_listHint->hide();
    lb->setToolTip(QString());
}

bool PageFiles::showListHint(QObject *receiver)
{
    // Tooltips of other widgets are left to the default handling.
    if (receiver != lb && receiver != lb->viewport())
        return false;
    // Returns true in both branches, so the standard tooltip never shows for the list; an empty
    // hint text just hides the overlay.
    if (m_hint.hintText().isEmpty())
        m_listHint->hide();
    else
        m_listHint->showAt(lb->viewport()->mapToGlobal(m_hint.hintOrigin()), m_hint.hintText());
    return true;
}

bool PageFiles::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter on the file list and Delete on the chosen list are consumed, so the lists do not
        // act on those keys themselves.
        if (watched == flb && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            runHandler([this] { addSelected(); });
            return true;
        }
        if (watched == lb && key == Qt::Key_Delete) {
            runHandler([this] { removeSelected(); });
            return true;
        }
    } else if (event->type() == QEvent::MouseMove && watched == lb->viewport()) {
        trackListHint(static_cast<QMouseEvent *>(event)->position().toPoint());
    } else if ((event->type() == QEvent::Leave || event->type() == QEvent::Hide) && watched == lb->viewport()) {
        leaveList();
    }
    // Mouse moves, leaves and hides are only watched and still pass on to the list.
    return Panel::eventFilter(watched, event);
}
