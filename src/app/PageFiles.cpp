#include "app/PageFiles.h"

#include "app/PageGeometry.h"
#include "base/Error.h"
#include "base/FileExtensions.h"
#include "gif/GifImage.h"
#include "picture/PictureLoader.h"
#include "selection/DroppedFiles.h"
#include "selection/FileKind.h"
#include "selection/FileMask.h"
#include "selection/MountedDrives.h"
#include "selection/SelectionList.h"
#include "widgets/FolderListBox.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"
#include "widgets/Label.h"
#include "widgets/OverlayHint.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

namespace {

// The drive whose root holds the folder: the longest root that starts it.
int driveOf(const QComboBox *drives, const QString &folder)
{
    int best = -1;
    for (int i = 0; i < drives->count(); ++i) {
        const QString root = drives->itemText(i);
        const bool holds = folder == root || folder.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + '/');
        if (holds && (best < 0 || root.size() > drives->itemText(best).size()))
            best = i;
    }
    return best;
}

} // namespace

PageFiles::PageFiles(QWidget *form, ComponentRegistry &components, std::function<bool()> previewOn)
    : Panel(form), m_previewOn(std::move(previewOn))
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

    DriveComboBox1 = components.create<QComboBox>(this, QStringLiteral("DriveComboBox1"), ComponentKind::OtherControl,
                                                  QRect(12, 33, 233, 19));
    DriveComboBox1->addItems(MountedDrives::roots());
    dlb = components.create<FolderListBox>(this, QStringLiteral("dlb"), ComponentKind::OtherControl,
                                           QRect(11, 56, 233, 385));
    createLabel(components, this, QStringLiteral("Label10"), QStringLiteral("Формат:"), QRect(253, 35, 50, 16));
    cbFormat = components.create<QComboBox>(this, QStringLiteral("cbFormat"), ComponentKind::OtherControl,
                                            QRect(304, 32, 153, 21));
    // Every kind together first, then each kind alone: the JPEG names together, the other stills
    // and GIF, then the videos, phones' containers after AVI.
    const FileExtensions &jpeg = FileExtensions::jpeg();
    const FileExtensions &stills = FileExtensions::otherStills();
    const FileExtensions &videos = FileExtensions::video();
    cbFormat->addItem(
        QStringList{jpeg.mask(), QStringLiteral("*.bmp"), stills.mask(), QStringLiteral("*.gif"), videos.mask()}.join(
            QLatin1Char(';')));
    cbFormat->addItems({jpeg.mask(), QStringLiteral("*.bmp")});
    for (const QString &extension : stills.all() + QStringList{QStringLiteral("gif")} + videos.all())
        cbFormat->addItem(QStringLiteral("*.") + extension);
    flb = components.create<QListWidget>(this, QStringLiteral("flb"), ComponentKind::OtherControl,
                                         QRect(256, 56, 201, 265));
    flb->setSelectionMode(QAbstractItemView::ExtendedSelection);
    flb->installEventFilter(this);
    createButtons(components);
    lb = components.create<QListWidget>(this, QStringLiteral("lb"), ComponentKind::OtherControl,
                                        QRect(488, 32, 225, 385));
    lb->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lb->setTextElideMode(Qt::ElideNone);
    lb->installEventFilter(this);
    lb->viewport()->installEventFilter(this);
    lb->viewport()->setMouseTracking(true);
    m_lbHint = new OverlayHint(lb);

    connect(DriveComboBox1, &QComboBox::activated, this, guarded([this] { DriveComboBox1Change(); }));
    connect(dlb, &FolderListBox::directoryChanged, this, guarded([this] { dlbChange(); }));
    connect(&m_folderWatcher, &QFileSystemWatcher::directoryChanged, this,
            guarded([this] { folderContentsChanged(); }));
    connect(cbFormat, &QComboBox::currentIndexChanged, this, guarded([this] { cbFormatChange(); }));
    connect(flb, &QListWidget::itemSelectionChanged, this, guarded([this] {
                m_selectionPreviewed = true;
                QTimer::singleShot(0, this, [this] { m_selectionPreviewed = false; });
                flbChange();
            }));
    // A press previews too, so clicking the selected file again loads it again.
    connect(flb, &QListWidget::itemPressed, this, guarded([this] {
                if (!std::exchange(m_selectionPreviewed, false))
                    flbChange();
            }));
    connect(flb, &QListWidget::itemDoubleClicked, this, guarded([this] { Button2Click(); }));
    connect(lb, &QListWidget::itemClicked, this, guarded([this] { lbClick(); }));
    dlbChange();
}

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
        {"Button2", ">", "Добавить (Enter)", QRect(463, 88, 22, 49), &PageFiles::Button2Click},
        {"Button3", ">>", "Добавить все", QRect(463, 144, 22, 57), &PageFiles::Button3Click},
        {"Button4", "Удалить", "", QRect(640, 424, 75, 25), &PageFiles::Button4Click},
        {"Button5", "Очистить", "", QRect(558, 424, 75, 25), &PageFiles::Button5Click},
    };
    const MoveButton after[] = {
        {"Button1", "<", "Удалить", QRect(463, 240, 22, 49), &PageFiles::Button4Click},
        {"Button6", "<<", "Удалить все", QRect(463, 296, 22, 57), &PageFiles::Button5Click},
    };
    auto create = [&](const MoveButton &entry) {
        auto *button = components.create<QPushButton>(this, QString::fromLatin1(entry.name), ComponentKind::PushButton,
                                                      entry.place);
        button->setText(QString::fromUtf8(entry.caption));
        button->setToolTip(QString::fromUtf8(entry.hint));
        connect(button, &QPushButton::clicked, this, guarded([this, click = entry.click] { (this->*click)(); }));
    };
    for (const MoveButton &entry : before)
        create(entry);

    // The preview box shows its caption until a preview covers it.
    Panel1 = components.create<Panel>(this, QStringLiteral("Panel1"), ComponentKind::Panel, QRect(256, 328, 201, 121));
    Panel1->setBevel(Panel::Bevel::Lowered);
    Panel1->setColor(QColor(0xc0, 0xc0, 0xc0));
    Panel1->setCaption(QStringLiteral("Выделенный рисунок"));
    im1 = components.create<ImageControl>(Panel1, QStringLiteral("im1"), ComponentKind::Image, QRect(0, 0, 201, 121));
    im1->setStretch(true);
    im1->setProportional(true);

    for (const MoveButton &entry : after)
        create(entry);
}

QStringList PageFiles::entries() const
{
    QStringList paths;
    for (int row = 0; row < lb->count(); ++row)
        paths << lb->item(row)->text();
    return paths;
}

void PageFiles::setEntries(const QStringList &entries)
{
    lb->clear();
    lb->addItems(entries);
}

void PageFiles::DriveComboBox1Change()
{
    dlb->setDirectory(DriveComboBox1->currentText());
}

void PageFiles::dlbChange()
{
    const QSignalBlocker blocker(DriveComboBox1);
    DriveComboBox1->setCurrentIndex(driveOf(DriveComboBox1, dlb->directory()));
    if (!m_folderWatcher.directories().isEmpty())
        m_folderWatcher.removePaths(m_folderWatcher.directories());
    m_folderWatcher.addPath(dlb->directory());
    cbFormatChange();
}

// The list is read again; the files still there keep their selection and focus.
void PageFiles::folderContentsChanged()
{
    QStringList selected;
    for (const QListWidgetItem *item : flb->selectedItems())
        selected << item->text();
    const QString focused = flb->currentItem() ? flb->currentItem()->text() : QString();
    cbFormatChange();
    const QSignalBlocker blocker(flb);
    for (int row = 0; row < flb->count(); ++row) {
        QListWidgetItem *item = flb->item(row);
        if (item->text() == focused)
            flb->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        item->setSelected(selected.contains(item->text()));
    }
}

void PageFiles::cbFormatChange()
{
    const QSignalBlocker blocker(flb);
    flb->clear();
    flb->addItems(FileMask::folderFiles(dlb->directory(), cbFormat->currentText()));
}

// Only the focused file is previewed, and only while it is selected; without one the
// preview is cleared, so it never shows a file no longer chosen.
void PageFiles::flbChange()
{
    const QListWidgetItem *focused = flb->currentItem();
    preview(focused && focused->isSelected() ? SelectionList::pathIn(dlb->directory(), focused->text()) : QString());
}

void PageFiles::Button2Click()
{
    addFiles(true);
}

void PageFiles::Button3Click()
{
    addFiles(false);
}

void PageFiles::addFiles(bool selectedOnly)
{
    QStringList added;
    for (int row = 0; row < flb->count(); ++row) {
        const QListWidgetItem *item = flb->item(row);
        if (!selectedOnly || item->isSelected())
            added << SelectionList::pathIn(dlb->directory(), item->text());
    }
    setEntries(SelectionList::merged(entries(), added));
}

void PageFiles::filesDropped(const QList<QUrl> &urls)
{
    setEntries(SelectionList::merged(entries(), DroppedFiles::pictures(urls)));
}

void PageFiles::filesOpened(const QStringList &paths)
{
    setEntries(SelectionList::merged(entries(), paths));
}

void PageFiles::lbClick()
{
    const QListWidgetItem *focused = lb->currentItem();
    preview(focused && focused->isSelected() ? focused->text() : QString());
}

// Removes the selected entries.
void PageFiles::Button4Click()
{
    QList<int> rows;
    for (const QListWidgetItem *item : lb->selectedItems())
        rows << lb->row(item);
    if (!rows.isEmpty())
        setEntries(SelectionList::withoutRows(entries(), rows));
}

// Removes every entry.
void PageFiles::Button5Click()
{
    lb->clear();
}

// A video has no preview; a file that cannot be read leaves the preview empty.
void PageFiles::preview(const QString &path)
{
    if (!m_previewOn())
        return;
    im1->setPicture(QImage());
    if (path.isEmpty() || FileKind::isVideo(path))
        return;
    if (QFileInfo(path).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0)
        showAnimatedPreview(path);
    else
        im1->setPicture(PictureLoader::load(path));
}

void PageFiles::showAnimatedPreview(const QString &path)
{
    auto gif = std::make_shared<TGIFImage>();
    gif->loadFromFile(path);
    im1->setAnimation(std::move(gif));
}

void PageFiles::lbMouseMove(const QPoint &position)
{
    const QListWidgetItem *item = lb->itemAt(position);
    const int row = item ? lb->row(item) : -1;
    const int top = item ? lb->visualItemRect(item).top() : -1;
    const int textWidth = item ? lb->fontMetrics().horizontalAdvance(item->text()) : 0;
    if (!m_hint.mouseMoved(row, top, textWidth, lb->viewport()->width(), item ? item->text() : QString()))
        return;
    m_lbHint->hide();
    lb->setToolTip(m_hint.hintText());
}

void PageFiles::lbMouseLeft()
{
    // The hint appearing under the pointer makes the window system report that the pointer
    // left the list, although it still rests on the entry.
    const QWidget *viewport = lb->viewport();
    if (QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).contains(QCursor::pos()))
        return;
    m_hint.mouseMoved(-1, -1, 0, 0, QString());
    m_lbHint->hide();
    lb->setToolTip(QString());
}

bool PageFiles::AppShowHint(QObject *receiver)
{
    if (receiver != lb && receiver != lb->viewport())
        return false;
    if (m_hint.hintText().isEmpty())
        m_lbHint->hide();
    else
        m_lbHint->showAt(lb->viewport()->mapToGlobal(m_hint.hintOrigin()), m_hint.hintText());
    return true;
}

bool PageFiles::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == flb && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            runHandler([this] { Button2Click(); });
            return true;
        }
        if (watched == lb && key == Qt::Key_Delete) {
            runHandler([this] { Button4Click(); });
            return true;
        }
    } else if (event->type() == QEvent::MouseMove && watched == lb->viewport()) {
        lbMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
    } else if ((event->type() == QEvent::Leave || event->type() == QEvent::Hide) && watched == lb->viewport()) {
        lbMouseLeft();
    }
    return Panel::eventFilter(watched, event);
}
