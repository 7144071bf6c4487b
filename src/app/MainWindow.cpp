// The main window's components by the names language and skin files give them (the pages'
// own tables are in PageFiles.cpp, PageFormat.cpp, PageFitting.cpp and PageConvert.cpp):
//   name                     control                                   handler
//   Form1                    the window (MainWindow)                   removeCaptionBar, closeEvent
//   imFon                    m_background, the window's picture        rememberDragPoint, dragWindow;
//                                                                      its outline: shapeWindow
//   imProp, pmSettings       settings key and menu                     popUp
//   imHelp, pmHelp           help key and menu                         popUp
//   imTop                    stay on top                               toggleStayOnTop (MainWindowChrome.cpp)
//   imMinimize               minimise                                  showMinimized
//   imClose, imExit, Label29 close                                     close
//   imM_1..imM_4, lbM_1..4   the tabs, tags 1001 to 1004               showPage
//   imActive, imPassive      m_activeTab, m_passiveTab: tab pictures
//   Label9, MenuItem1        help                                      openHelp
//   Label30                  the title
//   mLang                    the language menu                         buildLanguageMenu, chooseLanguage
//   mSkin                    the skin menu                             buildSkinMenu, chooseSkin
//                                                                      (MainWindowSkins.cpp)
//   N3                       m_previewItem, the preview option         togglePreview
//   N1                       separator
//   N2                       About                                     showAbout
//   BitBtn1 (hidden)         the main window's skin template           saveMainSkinTemplate
//   BitBtn2 (hidden), Ctrl+Shift+L  every window's templates           saveAllTemplates
//   Ctrl+Shift+S             every window's skin template              saveSkinTemplates
//   Ctrl+Tab, Ctrl+PgDn      the next page                             choosePageByKey
//   Ctrl+Shift+Tab, Ctrl+PgUp  the page before                         (MainWindowKeys.cpp)
//   Alt+1 .. Alt+4           pages 1 to 4
//   F1                       help                                      openHelp
#include "app/MainWindow.h"

#include "app/BuiltInArt.h"
#include "app/CatalogueControls.h"
#include "app/PageConvert.h"
#include "app/PageFiles.h"
#include "app/PageFitting.h"
#include "app/PageFormat.h"
#include "app/ToolTipHook.h"
#include "base/ProgramPaths.h"
#include "lang/ApplyLanguage.h"
#include "lang/FirstStartLanguage.h"
#include "lang/LanguageFile.h"
#include "widgets/ClickFilter.h"
#include "widgets/Dialogs.h"
#include "widgets/FolderListBox.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"
#include "widgets/Label.h"
#include "widgets/ModalWindows.h"
#include "widgets/NamedControl.h"
#include "widgets/ProgramWindows.h"
#include "widgets/SpinEdit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace {

const QString kGeneral = QStringLiteral("GENERAL");

struct Tab {
    const char *picture;
    const char *label;
    const char *caption;
    int left;
    int width;
};

const Tab kTabs[] = {
    {"imM_1", "lbM_1", "1. Выбор файлов", 8, 185},
    {"imM_2", "lbM_2", "2. Выбор формата", 192, 185},
    {"imM_3", "lbM_3", "3. Параметры ", 376, 161},
    {"imM_4", "lbM_4", "4. Конвертирование", 536, 185},
};

struct TitleButton {
    const char *name;
    int left;
    BuiltInArt::Glyph glyph;
    const char *hint;
};

const TitleButton kTitleButtons[] = {
    {"imProp", 610, BuiltInArt::Glyph::Settings, "Настройки программы"},
    {"imHelp", 629, BuiltInArt::Glyph::Help, "Помощь"},
    {"imTop", 661, BuiltInArt::Glyph::StayOnTop, "Поверх всех окон"},
    {"imMinimize", 693, BuiltInArt::Glyph::Minimise, "Свернуть"},
    {"imClose", 711, BuiltInArt::Glyph::Close, "Закрыть"},
};

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QFont titleFont(int pointSize, bool italic)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(pointSize);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

} // namespace

MainWindow::MainWindow() : m_components(this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvex v. 4.0"));
    setFixedSize(750, 549);
    // The page layouts are measured for a small 8-point face.
    QFont face = font();
    face.setPointSize(8);
    setFont(face);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x0f, 0x18, 0x30));
    setPalette(palette);
    setAutoFillBackground(true);

    createChrome();
    // Two buttons that write the language and skin templates; the program never shows them.
    auto *saveMainSkin =
        m_components.create<QPushButton>(this, QStringLiteral("BitBtn1"), ComponentKind::PushButton, QRect());
    connect(saveMainSkin, &QPushButton::clicked, this, guarded([this] { saveMainSkinTemplate(); }));
    // Hidden as it is and without a caption, the button has a name: screen readers list hidden
    // controls too.
    NamedControl::setName(saveMainSkin, QStringLiteral("Save skin"));
    saveMainSkin->hide();
    m_page3 = new PageFitting(this, m_components);
    auto *saveSkins =
        m_components.create<QPushButton>(this, QStringLiteral("BitBtn2"), ComponentKind::PushButton, QRect());
    connect(saveSkins, &QPushButton::clicked, this, guarded([this] { saveAllTemplates(); }));
    // Translators reach the hidden button from the keyboard; skin authors have a key of their
    // own, which writes the skin template of every window and leaves the language file alone.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), this), &QShortcut::activated, saveSkins,
            &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this), &QShortcut::activated, this,
            guarded([this] { saveSkinTemplates(); }));
    saveSkins->setText(QStringLiteral("Save skins"));
    saveSkins->hide();
    m_page2 = new PageFormat(this, m_components, m_messages);
    m_page1 = new PageFiles(
        this, m_components, [this] { return previewShown(); }, [this] { return m_page3->autoOrient(); });
    m_page4 = new PageConvert(this, m_components, m_messages, [this] { return conversionSettings(); });
    createMenus();
    connectChrome();
    createKeys();
    setKeyboardOrder();

    // The creation sequence proper. Until the language is read, the messages speak the
    // built-in texts, as the window does.
    m_messages.loadDefaults();
    m_messages.useForReasons();
    removeCaptionBar();
    new ToolTipHook(this, [this](QObject *receiver) { return m_page1->showListHint(receiver); });
    setAcceptDrops(true);
    attachDragHandlers();
    buildLanguageMenu();
    buildSkinMenu();
    m_catalogue = std::make_unique<Catalogue>(ProgramPaths::shippedCatalogue(), ProgramPaths::userCatalogue());
    m_page2->catalogue().setModelIni(m_catalogue.get());
    m_settings = std::make_unique<IniFile>(ProgramPaths::settingsFile());
    // A settings or language file that cannot be read is reported, and the start goes on with
    // the defaults; the settings file is not overwritten at closing, as every write reads it first.
    runHandler([this] { readSettings(); });
    markLanguageItem(m_languageName);
    markSkinItem(m_skinName);
    restoreFolders();
    runHandler([this] { applyCurrentLanguage(); });
    loadCatalogue();
    // A skin picture that cannot be read is reported, and the start goes on.
    runHandler([this] { applySkinTo(m_components); });
    restoreFirmAndModel();
    focusFirstControlOf(WizardPage::Files);
}

MainWindow::~MainWindow() = default;

void MainWindow::createChrome()
{
    m_background =
        m_components.create<ImageControl>(this, QStringLiteral("imFon"), ComponentKind::Image, QRect(-1, -1, 760, 557));
    m_background->setStretch(true);
    m_background->setTransparent(true);
    m_background->setAutoSize(true);
    m_background->setPicture(BuiltInArt::windowBackground(QSize(760, 557)));

    for (const TitleButton &button : kTitleButtons) {
        auto *picture = m_components.create<ImageControl>(this, QString::fromLatin1(button.name), ComponentKind::Image,
                                                          QRect(button.left, 4, 16, 16));
        picture->setPicture(BuiltInArt::titleButton(button.glyph));
        picture->makeButton(ImageControl::ButtonRole::Button, QString::fromUtf8(button.hint));
    }
    m_topPicture = m_components.get<ImageControl>(QStringLiteral("imTop"))->picture();
    for (int i = 0; i < 4; ++i) {
        const Tab &tab = kTabs[i];
        auto *picture =
            m_components.create<ImageControl>(this, QString::fromLatin1(tab.picture), ComponentKind::Image,
                                              QRect(tab.left, 24, tab.width, 25), WizardPages::FirstTabTag + i);
        picture->setStretch(true);
        picture->makeButton(ImageControl::ButtonRole::PageTab, QString::fromUtf8(tab.caption).trimmed());
    }
    // The tab pictures for the chosen tab and for the others, kept out of sight.
    m_activeTab = m_components.create<ImageControl>(this, QStringLiteral("imActive"), ComponentKind::Image,
                                                    QRect(800, 0, 185, 25));
    m_activeTab->setPicture(BuiltInArt::tab(true, QSize(185, 25)));
    m_passiveTab = m_components.create<ImageControl>(this, QStringLiteral("imPassive"), ComponentKind::Image,
                                                     QRect(800, 30, 185, 25));
    m_passiveTab->setPicture(BuiltInArt::tab(false, QSize(185, 25)));
    m_activeTab->hide();
    m_passiveTab->hide();
    auto *imExit = m_components.create<ImageControl>(this, QStringLiteral("imExit"), ComponentKind::Image,
                                                     QRect(643, 512, 73, 25));
    imExit->setStretch(true);
    imExit->setPicture(BuiltInArt::exitButton(QSize(73, 25)));
    imExit->makeButton(ImageControl::ButtonRole::Button, QStringLiteral("Выход"));

    QLabel *help =
        createLabel(m_components, this, QStringLiteral("Label9"), QStringLiteral("Помощь"), QRect(37, 512, 120, 24));
    help->setFont(titleFont(14, true));
    setTextColor(help, Qt::cyan);
    help->setCursor(Qt::PointingHandCursor);
    for (int i = 0; i < 4; ++i) {
        const Tab &tab = kTabs[i];
        QLabel *label = createLabel(m_components, this, QString::fromLatin1(tab.label), QString::fromUtf8(tab.caption),
                                    QRect(tab.left, 30, tab.width, 13), WizardPages::FirstTabTag + i);
        label->setAlignment(Qt::AlignCenter);
        setTextColor(label, Qt::white);
        label->setCursor(Qt::PointingHandCursor);
    }
    QLabel *exit =
        createLabel(m_components, this, QStringLiteral("Label29"), QStringLiteral("Выход"), QRect(643, 518, 73, 13));
    QFont bold = exit->font();
    bold.setBold(true);
    exit->setFont(bold);
    exit->setAlignment(Qt::AlignCenter);
    setTextColor(exit, Qt::white);
    exit->setCursor(Qt::PointingHandCursor);
    QLabel *title = createLabel(m_components, this, QStringLiteral("Label30"), QStringLiteral("Quorvex V. 4.0"),
                                QRect(16, 2, 361, 19));
    title->setFont(titleFont(11, true));
    title->setAlignment(Qt::AlignCenter);
    setTextColor(title, Qt::white);

    for (const char *name : {"imM_1", "imM_2", "imM_3", "imM_4", "lbM_1", "lbM_2", "lbM_3", "lbM_4"}) {
        QWidget *control = m_components.get<QWidget>(QString::fromLatin1(name));
        ClickFilter::onClick(control, this,
                             [this, control] { showPage(WizardPages::pageOfTag(Component::tagOf(control))); });
    }
}

void MainWindow::createMenus()
{
    auto menuItem = [this](QAction *action, const QString &name) {
        action->setObjectName(name);
        return m_components.add(action, ComponentKind::MenuItem);
    };
    m_settingsMenu = m_components.add(new QMenu(this), ComponentKind::NonVisual);
    m_settingsMenu->setObjectName(QStringLiteral("pmSettings"));
    m_helpMenu = m_components.add(new QMenu(this), ComponentKind::NonVisual);
    m_helpMenu->setObjectName(QStringLiteral("pmHelp"));

    menuItem(m_settingsMenu->addMenu(QStringLiteral("Язык"))->menuAction(), QStringLiteral("mLang"));
    menuItem(m_settingsMenu->addMenu(QStringLiteral("Шкурка (skin)"))->menuAction(), QStringLiteral("mSkin"));
    m_previewItem = menuItem(m_settingsMenu->addAction(QStringLiteral("Предпросмотр картинок")), QStringLiteral("N3"));
    m_previewItem->setCheckable(true);
    m_previewItem->setChecked(true); // previews are on unless the settings say otherwise
    m_previewItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    addAction(m_previewItem);
    menuItem(m_helpMenu->addAction(QStringLiteral("Вызов справки")), QStringLiteral("MenuItem1"));
    menuItem(m_helpMenu->addSeparator(), QStringLiteral("N1"));
    menuItem(m_helpMenu->addAction(QStringLiteral("О программе")), QStringLiteral("N2"));
}

// The window draws its own title bar and frame.
void MainWindow::removeCaptionBar()
{
    setWindowFlag(Qt::FramelessWindowHint);
}

// Every label is transparent, and the window can be dragged by any label or picture.
void MainWindow::attachDragHandlers()
{
    for (const Component &component : m_components.components()) {
        if (component.kind() != ComponentKind::Label && component.kind() != ComponentKind::Image)
            continue;
        auto *control = qobject_cast<QWidget *>(component.object());
        if (component.kind() == ComponentKind::Label)
            control->setAutoFillBackground(false);
        control->installEventFilter(this);
    }
}

void MainWindow::buildLanguageMenu()
{
    m_languageMenu.build(m_components.get<QAction>(QStringLiteral("mLang"))->menu(), QStringLiteral("Lang"),
                         LanguageFile::installedNames(), LanguageFile::menuCaption,
                         [this](QAction *item) { runHandler([this, item] { chooseLanguage(item); }); });
}

// The other windows take the new language when they are next shown; the settings keep it
// when the program closes.
void MainWindow::chooseLanguage(QAction *item)
{
    m_languageName = m_languageMenu.nameOf(item);
    markLanguageItem(m_languageName);
    applyCurrentLanguage();
}

void MainWindow::applyCurrentLanguage()
{
    m_qtTranslation.follow(m_languageName);
    applyLanguage(m_components, m_languageName, m_messages);
    m_page4->showWorkListCount();
}

// Each setting keeps its default (the member's first value) where the file has none.
void MainWindow::readSettings()
{
    const IniFile &ini = *m_settings;
    // Until the first closing writes the user's choice, the desktop's language.
    if (!ini.exists())
        m_languageName = FirstStartLanguage::choose(FirstStartLanguage::desktopLocale(),
                                                    LanguageFile::path(QStringLiteral("English")));
    m_languageName = ini.readString(kGeneral, QStringLiteral("Language"), m_languageName);
    m_skinName = ini.readString(kGeneral, QStringLiteral("Skin"), m_skinName);
    m_firma = ini.readString(kGeneral, QStringLiteral("Firma"), m_firma);
    m_model = ini.readString(kGeneral, QStringLiteral("Model"), m_model);
    m_targetSize = QSize(ini.readInteger(kGeneral, QStringLiteral("Width"), 0),
                         ini.readInteger(kGeneral, QStringLiteral("Height"), 0));
    m_previewItem->setChecked(ini.readBool(kGeneral, QStringLiteral("Preview"), m_previewItem->isChecked()));
    m_page3->setAutoOrient(ini.readBool(kGeneral, QStringLiteral("AutoOrient"), m_page3->autoOrient()));
    m_page3->setMaxKb(ini.readInteger(kGeneral, QStringLiteral("MaxKb"), m_page3->maxKb()));
    const bool classic = ini.readBool(kGeneral, QStringLiteral("Classic"), m_page3->pipeline() == Pipeline::Classic);
    m_page3->setPipeline(classic ? Pipeline::Classic : Pipeline::Smooth);
    m_filesFolder = ini.readString(kGeneral, QStringLiteral("Path1"), m_filesFolder);
    m_outputFolder = ini.readString(kGeneral, QStringLiteral("Path2"), m_outputFolder);
}

// Marks the language menu's item of this name, letter case counting.
void MainWindow::markLanguageItem(const QString &name)
{
    m_languageMenu.mark(name, Qt::CaseSensitive);
}

// A stored folder that no longer exists leaves the list at its own starting folder.
void MainWindow::restoreFolders()
{
    if (!m_filesFolder.isEmpty())
        m_page1->setFolder(m_filesFolder);
    if (!m_outputFolder.isEmpty())
        m_page2->setOutputFolder(m_outputFolder);
}

// A size in the catalogue that is no number is reported, and the start goes on.
void MainWindow::loadCatalogue()
{
    runHandler([this] { m_page2->catalogue().loadManufacturers(); });
}

// The size comes back after the model: a size typed over the model's own wins.
void MainWindow::restoreFirmAndModel()
{
    runHandler([this] { m_page2->catalogue().restoreChoice(m_firma, m_model); });
    if (!m_targetSize.isEmpty())
        m_page2->setTargetSize(m_targetSize);
}

void MainWindow::showPage(WizardPage page)
{
    m_pages.show(page);
    for (const Component &component : m_components.components()) {
        auto *picture = qobject_cast<ImageControl *>(component.object());
        if (picture && WizardPages::isTabPicture(component.tag())) {
            const bool chosen = m_pages.isChosenTab(component.tag());
            picture->setPicture((chosen ? m_activeTab : m_passiveTab)->picture());
            picture->setChosen(chosen);
        }
    }
    const QList<std::pair<WizardPage, QWidget *>> pages = {{WizardPage::Files, m_page1},
                                                           {WizardPage::Format, m_page2},
                                                           {WizardPage::Fitting, m_page3},
                                                           {WizardPage::Convert, m_page4}};
    for (const auto &[each, widget] : pages)
        widget->hide();
    for (const auto &[each, widget] : pages) {
        if (m_pages.isShown(each))
            widget->show();
    }
    if (m_pages.takesWorkList())
        m_page4->setWorkList(m_page1->chosenFiles());
}

// The crop dialog speaks the current language each time it is shown; the video dialog also
// takes the current skin.
void MainWindow::setConversionWindows(TfmRezak *fmRezak, TfmGauge *fmGauge, VideoDialog *fmFilm)
{
    m_page4->setWindows({fmRezak, fmGauge, fmFilm,
                         [this](ComponentRegistry &window) { applyLanguage(window, m_languageName, m_messages); },
                         [this](ComponentRegistry &window) { applySkinTo(window); }});
}

ConversionSettings MainWindow::conversionSettings() const
{
    ConversionSettings settings;
    settings.target = m_page2->targetSize();
    settings.fitMode = m_page3->fitMode();
    settings.anchor = m_page3->anchor();
    settings.alwaysShowCropDialog = m_page3->alwaysShowCropDialog();
    settings.quality = m_page2->jpegQuality();
    settings.outputFolder = m_page2->outputFolder();
    settings.autoOrient = m_page3->autoOrient();
    settings.maxKb = m_page3->maxKb();
    settings.pipeline = m_page3->pipeline();
    return settings;
}

void MainWindow::writeSettings()
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // One write, however large the file: every key or, when the write is refused, none.
    m_settings->writeStrings(kGeneral,
                             {{QStringLiteral("Language"), m_languageName},
                              {QStringLiteral("Skin"), m_skinName},
                              {QStringLiteral("Path1"), m_page1->folder()},
                              {QStringLiteral("Path2"), m_page2->outputFolder()},
                              // With no entry chosen (an empty catalogue, a deleted entry) the key is written empty.
                              {QStringLiteral("Firma"), m_page2->catalogue().chosenFirma()},
                              {QStringLiteral("Model"), m_page2->catalogue().chosenModel()},
                              {QStringLiteral("Width"), QString::number(m_page2->targetSize().width())},
                              {QStringLiteral("Height"), QString::number(m_page2->targetSize().height())},
                              {QStringLiteral("Preview"), flag(m_previewItem->isChecked())},
                              {QStringLiteral("AutoOrient"), flag(m_page3->autoOrient())},
                              {QStringLiteral("MaxKb"), QString::number(m_page3->maxKb())},
                              {QStringLiteral("Classic"), flag(m_page3->pipeline() == Pipeline::Classic)}});
}

// The boxes' own loops end once this returns; the window closes after them, from the main loop.
void MainWindow::closeOnTermination()
{
    m_terminating = true;
    closeModalWindows();
    if (PageConvert::running())
        m_page4->stopRunAndClose();
    else
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// A settings file that cannot be written is reported, and the window closes all the same.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // A run goes on only with its window: it stops after the entry under way, then the window
    // closes.
    if (PageConvert::running()) {
        event->ignore();
        if (m_terminating || Dialogs::current().question(m_messages.text(QStringLiteral("QuitRunning")),
                                                         QGuiApplication::applicationDisplayName()))
            m_page4->stopRunAndClose();
        return;
    }
    if (m_settings)
        runHandler([this] { writeSettings(); });
    m_page2->catalogue().setModelIni(nullptr);
    m_catalogue.reset();
    m_settings.reset();
    event->accept();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        rememberDragPoint(static_cast<QMouseEvent *>(event));
    else if (event->type() == QEvent::MouseMove)
        dragWindow(static_cast<QMouseEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

// A press with the left button alone remembers the point grabbed; moving with the button
// held keeps that point under the mouse. Clicks on the control still do their own work.
void MainWindow::rememberDragPoint(const QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton && event->modifiers() == Qt::NoModifier)
        m_dragPoint = event->position().toPoint();
}

void MainWindow::dragWindow(const QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton && event->modifiers() == Qt::NoModifier)
        move(pos() + event->position().toPoint() - m_dragPoint);
}
