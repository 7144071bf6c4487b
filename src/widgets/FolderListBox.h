// A folder list: the chain of folders from the root down to the current folder, then the
// current folder's subfolders, indented like a tree. A double click or Enter on an entry
// makes it the current folder.
#pragma once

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

private:
    void fill();
    void open(QListWidgetItem *item);

    QString m_directory;
};
