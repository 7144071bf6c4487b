// The main window: its creation sequence (settings read, folders restored, language
// applied), its chrome of pictures and labels, the four wizard pages, and its closing,
// which writes the settings back.
#pragma once

#include "base/IniFile.h"
#include "convert/ConversionSettings.h"
#include "lang/LanguageMenu.h"
#include "lang/MessageTable.h"
#include "widgets/ComponentRegistry.h"

#include <QWidget>

#include <memory>

class ImageControl;
class PageConvert;
class PageFiles;
class PageFitting;
class PageFormat;
class QAction;
class QMenu;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    ComponentRegistry &components() { return m_components; }
    const MessageTable &messages() const { return m_messages; }
    QString languageName() const { return m_languageName; }
    QString skinName() const { return m_skinName; }

    // Shows the page of a tab (tags 1001 to 1004); page 4 takes a fresh copy of page 1's list.
    void imM_1Click(int tag);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createChrome();
    void createMenus();
    ConversionSettings conversionSettings() const;

    // Steps of the creation sequence.
    void RemoveCaptionBar();
    void attachDragHandlers();
    void BuildLanguageMenu();
    void LanguageItemClick(QAction *item);
    void BitBtn2Click();
    void BuildSkinMenu();
    void readSettings();
    void MarkLanguageItem(const QString &name);
    void MarkSkinItem(const QString &name);
    void restoreFolders();
    void LoadFirmList();
    void ApplySkin();
    void restoreFirmAndModel();

    void writeSettings();
    void imFonMouseDown(const QMouseEvent *event);
    void imFonMouseMove(const QMouseEvent *event);

    ComponentRegistry m_components;
    MessageTable m_messages;
    LanguageMenu m_languageMenu;
    QString m_programFolder;
    std::unique_ptr<IniFile> m_modelIni;
    std::unique_ptr<IniFile> m_settingsIni;
    QString m_languageName;
    QString m_skinName;
    // The manufacturer and model as stored; the catalogue page selects them.
    QString m_firma;
    QString m_model;
    QPoint m_dragPoint;

    ImageControl *imFon = nullptr;
    ImageControl *imActive = nullptr;
    ImageControl *imPassive = nullptr;
    QMenu *pmSettings = nullptr;
    QMenu *pmHelp = nullptr;
    QAction *N3 = nullptr;
    PageFiles *m_page1 = nullptr;
    PageFormat *m_page2 = nullptr;
    PageFitting *m_page3 = nullptr;
    PageConvert *m_page4 = nullptr;
};
