// Page 1, the choice of files: drives, folders and the type filter browse the files of a
// folder; they are moved into the selection list `lb` (which page 4 copies into its work
// list) by button, key, double click or a drop onto the window, and the file last clicked
// is previewed while the preview option is on.
#pragma once

#include "selection/ListHintTracker.h"
#include "widgets/Panel.h"

#include <QFileSystemWatcher>
#include <QSize>
#include <QUrl>

#include <functional>

class ComponentRegistry;
class FolderListBox;
class ImageControl;
class OverlayHint;
class QComboBox;
class QLabel;
class QListWidget;

class PageFiles : public Panel {
    Q_OBJECT
public:
    // previewOn tells whether the preview option is set when a file is clicked.
    // `previewOn`: whether the chosen file is previewed; `upright`: whether photographs are shown
    // turned as their files say.
    PageFiles(QWidget *form, ComponentRegistry &components, std::function<bool()> previewOn,
              std::function<bool()> upright);

    // Files dropped onto the main window, whichever page shows.
    void filesDropped(const QList<QUrl> &urls);
    // Files named when the program starts (full paths of files it takes).
    void filesOpened(const QStringList &paths);
    // The program-wide tooltip hook: lays the whole text of a cut-off entry of `lb` over the
    // entry under the mouse. True when the tooltip asked for was the list's and has been dealt with.
    bool showListHint(QObject *receiver);

    // The files chosen for conversion, in the list's order.
    QStringList chosenFiles() const;
    // The folder browsed; a folder that no longer exists leaves the browser where it is.
    QString folder() const;
    void setFolder(const QString &folder);
    // The preview follows the preview option of the settings menu.
    void setPreviewShown(bool shown);
    // The browser (drive, folders, type, files), the add buttons, then the chosen list and
    // the buttons that take files off it: the order Tab reaches them.
    QList<QWidget *> keyboardOrder() const;

    // The controls by their component names, for tests that drive the page as a user does.
    QComboBox *driveBox = nullptr;
    FolderListBox *dlb = nullptr;
    QComboBox *cbFormat = nullptr;
    QListWidget *flb = nullptr;
    ImageControl *im1 = nullptr;
    QListWidget *lb = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createButtons(ComponentRegistry &components);
    void setChosenFiles(const QStringList &entries);

    void openDrive();
    void showFolder();
    void listFolderFiles();
    void folderContentsChanged();
    void previewFolderFile();
    void addSelected();
    void addAll();
    void addFiles(bool selectedOnly);
    void previewListedFile();
    void removeSelected();
    void clearList();
    void trackListHint(const QPoint &position);
    void leaveList();
    void preview(const QString &path);
    // Shows a GIF in the preview, playing it when it is animated.
    void showAnimatedPreview(const QString &path);
    void showPreviewFailure(const QString &path, QString reason);
    // A video's first frame is decoded at most this large for the preview.
    static constexpr QSize kVideoPreviewBound{402, 242};

    Panel *m_previewBox = nullptr;
    QLabel *m_previewFailure = nullptr; // why the file chosen cannot be shown
    // Files appearing in or vanishing from the folder shown refresh the file list.
    QFileSystemWatcher m_folderWatcher;
    std::function<bool()> m_previewOn;
    std::function<bool()> m_upright;
    ListHintTracker m_hint;
    OverlayHint *m_listHint = nullptr;
    // Set when the file list's selection has just been previewed: a mouse press selects its
    // entry and then reports the press, and the file is loaded once, not twice.
    bool m_selectionPreviewed = false;
};
