// The main window's skins: the skin menu, applying the current skin to a window, and the hidden
// buttons and the key that write the templates.
#include "app/TForm1.h"

#include "app/BuiltInArt.h"
#include "lang/LanguageFile.h"
#include "lang/SaveLanguageTemplate.h"
#include "skins/ApplySkin.h"
#include "skins/SaveSkinTemplate.h"
#include "skins/SkinFile.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"
#include "widgets/ProgramWindows.h"

#include <QAction>
#include <QMenu>

namespace {
const int kFirstTab = 1001;
} // namespace

void TForm1::BuildSkinMenu()
{
    m_skinMenu.build(m_components.get<QAction>(QStringLiteral("mSkin"))->menu(), QStringLiteral("Skin"),
                     SkinFile::installedNames(), SkinFile::menuCaption,
                     [this](QAction *item) { runHandler([this, item] { SkinItemClick(item); }); });
}

// The About window and the video dialog take the new skin when they are next shown; the
// settings keep it when the program closes.
void TForm1::SkinItemClick(QAction *item)
{
    m_skinName = m_skinMenu.nameOf(item);
    MarkSkinItem(m_skinName);
    ApplySkin(m_components);
}

// Marks the skin menu's item of this name, letter case ignored.
void TForm1::MarkSkinItem(const QString &name)
{
    m_skinMenu.mark(name, Qt::CaseInsensitive);
}

void TForm1::ApplySkin(ComponentRegistry &window)
{
    auto *imTop = m_components.get<ImageControl>(QStringLiteral("imTop"));
    imTop->setPicture(m_topPicture);
    ::ApplySkin(window, m_skinName);
    m_topPicture = imTop->picture();
    showStayOnTopMode();
    ShapeWindow();
    imM_1Click(kFirstTab);
}

void TForm1::showStayOnTopMode()
{
    m_components.get<ImageControl>(QStringLiteral("imTop"))
        ->setPicture(m_staysOnTop ? BuiltInArt::lit(m_topPicture) : m_topPicture);
}

void TForm1::BitBtn1Click()
{
    IniFile skinFile = SkinFile::openForChange(m_skinName);
    SaveSkinTemplate(m_components, skinFile);
}

// The language template of every window into the current language's file, then the skin
// template of every window into the current skin's file.
void TForm1::BitBtn2Click()
{
    IniFile languageFile = LanguageFile::openForChange(m_languageName);
    SaveLanguageTemplates(ProgramWindows::registries(), languageFile, m_messages);
    saveSkinTemplates();
}

void TForm1::saveSkinTemplates()
{
    IniFile skinFile = SkinFile::openForChange(m_skinName);
    SaveSkinTemplates(ProgramWindows::registries(), skinFile);
}
