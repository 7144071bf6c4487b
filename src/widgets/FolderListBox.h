// A folder list: the chain of folders from the root down to the current folder, then the
// current folder's subfolders, indented like a tree. A double click or Enter on an entry
// makes it the current folder.
#pragma once

#include <QElapsedTimer>
#include <QListWidget>

class FolderListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FolderListBox(QWidget *parent = nullptr);

    QString directory() const { return m_directory; }
    // An existing folder becomes current; anything else is ignored.
    void setDirectory(const QString &path);

signals:
    void directoryChanged(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Typed letters find the next folder whose name starts with them, past its indentation.
    void keyboardSearch(const QString &search) override;

private:
    void fill();
    void open(QListWidgetItem *item);

    QString m_directory;
    // The letters typed in quick succession, and when the last came.
    QString m_typed;
    QElapsedTimer m_lastTyped;
};
