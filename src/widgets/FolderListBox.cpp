/*
 * A list widget that shows the folders from the root down to the current folder, then that
 * folder's subfolders one level deeper. setDirectory refills the list and emits the change. A
 * double click or Enter calls open, which makes the entry's stored path current. Typing searches
 * the entry names past their indentation.
 */
#include "widgets/FolderListBox.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

namespace {
const int kPathRole = Qt::UserRole;
const QString kIndent = QStringLiteral("  ");
} // namespace

FolderListBox::FolderListBox(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderListBox::open);
    setDirectory(QDir::homePath());
}

void FolderListBox::setDirectory(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return;
    const QString folder = QDir::cleanPath(info.absoluteFilePath());
    if (folder == m_directory)
        return;
    m_directory = folder;
    fill();
    emit directoryChanged(m_directory);
}

void FolderListBox::fill()
{
    clear();
    QStringList chain;
    // Walks up with cdUp until it reaches the root, prepending each path so that the root comes
    // first; for example /usr/share gives /, /usr, /usr/share.
    for (QDir dir(m_directory);; dir.cdUp()) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot())
            break;
    }
    int depth = 0;
    for (const QString &folder : std::as_const(chain)) {
        // The root keeps its whole path as its text, because its file name would be empty.
        const QString name = depth == 0 ? folder : QFileInfo(folder).fileName();
        auto *entry = new QListWidgetItem(kIndent.repeated(depth) + name, this);
        entry->setData(kPathRole, folder);
        ++depth;
    }
    // Selects the current folder, the last entry of the chain; the subfolders get one more indent
    // than it.
    setCurrentRow(count() - 1);
    const QStringList children =
        QDir(m_directory).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &child : children) {
        auto *entry = new QListWidgetItem(kIndent.repeated(depth) + child, this);
        entry->setData(kPathRole, QDir(m_directory).filePath(child));
    }
}

void FolderListBox::open(QListWidgetItem *item)
{
    if (item)
        setDirectory(item->data(kPathRole).toString());
}

void FolderListBox::keyboardSearch(const QString &search)
{
    if (search.isEmpty())
        return;
    const bool goOn = m_lastTyped.isValid() && m_lastTyped.elapsed() <= QApplication::keyboardInputInterval();
    m_typed = goOn ? m_typed + search : search;
    m_lastTyped.start();
    // A first letter moves on from the current folder; more letters refine the current one.
    const int start = std::max(currentRow(), 0) + (m_typed.size() == 1 ? 1 : 0);
    for (int step = 0; step < count(); ++step) {
        const int row = (start + step) % count();
        if (item(row)->text().trimmed().startsWith(m_typed, Qt::CaseInsensitive)) {
            setCurrentRow(row);
            return;
        }
    }
}

void FolderListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        open(currentItem());
    else
        QListWidget::keyPressEvent(event);
}
