// The main window's skins: the skin menu, applying the current skin to a window, and the hidden
// buttons and the key that write the templates.
#include "app/MainWindow.h"

#include "app/BuiltInArt.h"
#include "app/PageFitting.h"
#include "lang/LanguageFile.h"
#include "lang/SaveLanguageTemplate.h"
#include "skins/ApplySkin.h"
#include "skins/DesignedLook.h"
#include "skins/SaveSkinTemplate.h"
#include "skins/SkinFile.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"
#include "widgets/ProgramWindows.h"

#include <QAction>
#include <QMenu>

void MainWindow::buildSkinMenu()
{
    m_skinMenu.build(m_components.get<QAction>(QStringLiteral("mSkin"))->menu(), QStringLiteral("Skin"),
                     SkinFile::installedNames(), SkinFile::menuCaption,
                     [this](QAction *item) { runHandler([this, item] { chooseSkin(item); }); });
}

// The About window and the video dialog take the new skin when they are next shown; the
// settings keep it when the program closes.
void MainWindow::chooseSkin(QAction *item)
{
    m_skinName = m_skinMenu.nameOf(item);
    markSkinItem(m_skinName);
    applySkinTo(m_components);
}

// Marks the skin menu's item of this name, letter case ignored.
void MainWindow::markSkinItem(const QString &name)
{
    m_skinMenu.mark(name, Qt::CaseInsensitive);
}

// A skin applies over the window's designed look, whatever skin it had before.
void MainWindow::applySkinTo(ComponentRegistry &window)
{
    auto *imTop = m_components.get<ImageControl>(QStringLiteral("imTop"));
    imTop->setPicture(m_topPicture);
    const auto taken = m_designedLooks.find(&window);
    if (taken != m_designedLooks.end() && taken->second.isOf(window))
        taken->second.restore();
    else
        m_designedLooks.insert_or_assign(&window, DesignedLook(window));
    ::applySkin(window, m_skinName);
    m_page3->showChosenMode();
    m_topPicture = imTop->picture();
    showStayOnTopMode();
    shapeWindow();
    showPage(WizardPage::Files);
}

void MainWindow::showStayOnTopMode()
{
    m_components.get<ImageControl>(QStringLiteral("imTop"))
        ->setPicture(m_staysOnTop ? BuiltInArt::lit(m_topPicture) : m_topPicture);
}

void MainWindow::saveMainSkinTemplate()
{
    IniFile skinFile = SkinFile::openForChange(m_skinName);
    ::saveSkinTemplate(m_components, skinFile);
}

// The language template of every window into the current language's file, then the skin
// template of every window into the current skin's file.
void MainWindow::saveAllTemplates()
{
    IniFile languageFile = LanguageFile::openForChange(m_languageName);
    saveLanguageTemplates(ProgramWindows::registries(), languageFile, m_messages);
    saveSkinTemplates();
}

void MainWindow::saveSkinTemplates()
{
    IniFile skinFile = SkinFile::openForChange(m_skinName);
    ::saveSkinTemplates(ProgramWindows::registries(), skinFile);
}
