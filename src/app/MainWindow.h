// The main window: its creation sequence (settings read, folders restored, language
// applied), its chrome of pictures and labels, the four wizard pages, and its closing,
// which writes the settings back.
#pragma once

#include "app/WizardPages.h"
#include "base/IniFile.h"
#include "catalogue/Catalogue.h"
#include "convert/ConversionSettings.h"
#include "lang/MessageTable.h"
#include "lang/QtTranslation.h"
#include "skins/DesignedLook.h"
#include "widgets/ComponentRegistry.h"
#include "widgets/FileChoiceMenu.h"

#include <QImage>
#include <QWidget>

#include <map>
#include <memory>

class ImageControl;
class PageConvert;
class PageFiles;
class PageFitting;
class PageFormat;
class QAction;
class QMenu;
class VideoDialog;
class TfmGauge;
class TfmRezak;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    ComponentRegistry &components() { return m_components; }
    const MessageTable &messages() const { return m_messages; }
    QString languageName() const { return m_languageName; }
    QString skinName() const { return m_skinName; }

    // Shows a wizard page and lights its tab; page 4 takes a fresh copy of page 1's list.
    void showPage(WizardPage page);
    // Whether the settings menu's preview option is on.
    bool previewShown() const;
    // Cuts the window's outline from its background picture.
    void shapeWindow();
    bool staysOnTop() const { return m_staysOnTop; }

    // The files the program was started with go into page 1's list; one message names those
    // it leaves out (see OpenedFiles).
    void openFiles(const QStringList &arguments);

    // The crop dialog and the progress window of the conversion run, made after this window.
    void setConversionWindows(TfmRezak *fmRezak, TfmGauge *fmGauge, VideoDialog *fmFilm = nullptr);

    // A desktop session ending or `kill`: every box open closes as if refused, a run stops as
    // Stop stops it, and the window closes without asking.
    void closeOnTermination();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createChrome();
    void createMenus();
    ConversionSettings conversionSettings() const;

    // Steps of the creation sequence.
    void removeCaptionBar();
    void attachDragHandlers();
    void buildLanguageMenu();
    void chooseLanguage(QAction *item);
    // The current language on the main window, on Qt's own texts and on page 4's counter.
    void applyCurrentLanguage();
    // The hidden template buttons: the main window's skin template; every window's language
    // and skin templates.
    void saveMainSkinTemplate();
    void saveAllTemplates();
    // The skin template of every window, for skin authors.
    void saveSkinTemplates();
    void buildSkinMenu();
    void chooseSkin(QAction *item);
    void readSettings();
    void markLanguageItem(const QString &name);
    void markSkinItem(const QString &name);
    void restoreFolders();
    void loadCatalogue();
    // Applies the current skin to one of the program's windows; it always ends by reshaping
    // the main window and showing its page 1, unless a picture of the skin cannot be read.
    void applySkinTo(ComponentRegistry &window);
    // The stay-on-top key shows the mode: lit while it is on.
    void showStayOnTopMode();
    void restoreFirmAndModel();

    // Title-bar pictures, menus and the help and exit controls.
    void connectChrome();
    void popUp(QMenu *menu, const QString &keyName);
    // The keys that change pages and open the manual, and the order Tab goes through the
    // controls (MainWindowKeys.cpp).
    void createKeys();
    void setKeyboardOrder();
    void choosePageByKey(WizardPage page);
    ImageControl *tabOf(WizardPage page) const;
    QList<QWidget *> keyboardOrderOf(WizardPage page) const;
    void focusFirstControlOf(WizardPage page);
    void toggleStayOnTop();
    void togglePreview();
    void openHelp();
    void showAbout();

    void writeSettings();
    void rememberDragPoint(const QMouseEvent *event);
    void dragWindow(const QMouseEvent *event);

    ComponentRegistry m_components;
    MessageTable m_messages;
    FileChoiceMenu m_languageMenu;
    FileChoiceMenu m_skinMenu;
    QtTranslation m_qtTranslation;
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<IniFile> m_settings;
    bool m_terminating = false;
    // The settings of qvx.ini, holding their defaults until it is read.
    QString m_languageName = QStringLiteral("default");
    QString m_skinName = QStringLiteral("default");
    // The manufacturer and model as stored; the catalogue page chooses them at start.
    QString m_firma;
    QString m_model;
    // The size the fields held at the last closing, typed or taken from a model; empty when
    // none is stored.
    QSize m_targetSize;
    // The stored folders of page 1 and of the output, restored when they still exist.
    QString m_filesFolder;
    QString m_outputFolder;
    QPoint m_dragPoint;
    bool m_staysOnTop = false;
    // The stay-on-top key as the design or the skin draws it, without the lit mark.
    QImage m_topPicture;
    // Each window's look before its first skin, put back before the next.
    std::map<const ComponentRegistry *, DesignedLook> m_designedLooks;

    ImageControl *m_background = nullptr;
    ImageControl *m_activeTab = nullptr;
    ImageControl *m_passiveTab = nullptr;
    QMenu *m_settingsMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QAction *m_previewItem = nullptr;
    WizardPages m_pages;
    PageFiles *m_page1 = nullptr;
    PageFormat *m_page2 = nullptr;
    PageFitting *m_page3 = nullptr;
    PageConvert *m_page4 = nullptr;
};
