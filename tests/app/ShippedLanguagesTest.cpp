// The language files shipped in data/Lang: English translates every text of every window
// that has a key, and its keys name components that exist.
#include "../support/DesktopLocale.h"
#include "../support/ShippedLanguagesFolder.h"
#include "app/AllWindows.h"
#include "base/IniFile.h"
#include "base/ProgramFolder.h"
#include "base/Reasons.h"
#include "lang/ApplyLanguage.h"
#include "lang/LanguageKeys.h"
#include "lang/MessageTable.h"
#include "widgets/ComponentRegistry.h"
#include "widgets/ProgramWindows.h"
#include "widgets/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool hasCyrillic(const QString &text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// The components each window gives keys to, whether or not they are built yet.
const QHash<QString, QStringList> kNamesWithKeys = {
    {QStringLiteral("Form1"),
     {"Label9", "lbM_1", "lbM_2", "lbM_3", "lbM_4", "Label29", "Label30", "BitBtn1", "pa_3", "Label22", "lb_1", "lb_2",
      "Label25", "Label26", "lb_3", "lb_4", "lb_5", "lb_6", "lb_7", "Label23", "lb_8", "rg1", "gbRezak", "rgTB", "rgLR",
      "rbCenter", "rbOther", "cbAlways", "cbAutoOrient", "cbMaxSize", "cbClassic", "BitBtn2", "pa_2", "Label1",
      "GroupBox1", "GroupBox2", "Label2", "Label3", "Label4", "Label5", "SpeedButton1", "SpeedButton2", "SpeedButton3",
      "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7", "pa_1", "Label6", "Label7", "Label10", "Button2",
      "Button3", "Button4", "Button5", "Panel1", "Button1", "Button6", "pa_4", "btnGo", "p1", "lbWarning", "mLang",
      "mSkin", "N3", "MenuItem1", "N1", "N2",
      // Named pictures, lists and the size limit (see NamedControl).
      "imProp", "imHelp", "imTop", "imMinimize", "imClose", "imM_1", "imM_2", "imM_3", "imM_4", "imExit", "Image1",
      "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "im_8", "seMaxKb", "lbFirma", "lbModel", "dlb2",
      "dlb", "flb", "lb", "lb2"}},
    {QStringLiteral("fmAbout"), {"Label2", "Label4", "Label8", "Label9", "SpeedButton1"}},
    {QStringLiteral("fmFilm"),
     {"Panel1",       "Panel6",       "BitBtn1",     "BitBtn2",  "BitBtn3",      "BitBtn5",      "Panel2",
      "TabSheet1",    "Label4",       "lbCountPics", "sbPrev",   "sbNext",       "sbAdd",        "sbDelete",
      "sbClear",      "lbFrame1",     "lbFrame2",    "lbFrame3", "TabSheet2",    "Label6",       "SpeedButton5",
      "Label7",       "SpeedButton6", "Label8",      "Label9",   "rb1",          "RadioButton2", "Button1",
      "cbObratn",     "Panel5",       "Label2",      "Label3",   "btnCreateGIF", "Panel3",       "Panel4",
      "paShkala",     "lb1",          "lb2",         "lb3",      "Label5",       "lbFrame",      "Label10",
      "SpeedButton1", "Panel7",       "paFilm",      "imFirst",  "imPrev1",      "imPlay",       "imPause",
      "imStop",       "imNext1",      "imLast",      "imPlus",   "imMinus",      "imSel1",       "imSel2",
      "imSel3"}},
    {QStringLiteral("fmRezak"),
     {"Panel1", "Button1", "Button2", "Button3", "Panel2", "rgColor", "GroupBox1", "lbYa", "GroupBox2", "btnMinus",
      "btnPlus", "GroupBox3", "seLeft", "seRight", "GroupBox4", "SpeedButton1", "SpeedButton2"}},
    {QStringLiteral("fmGauge"), {"lbCaption", "lbCaption2", "lbCaption3", "lbCaption1"}},
};

class ShippedLanguagesTest : public ::testing::Test {
protected:
    ShippedLanguagesFolder m_folder;
    ScriptedDialogs m_dialogs;
};

// Every window the program has, the progress window included, so windows built later are
// covered without touching this test.
TEST_F(ShippedLanguagesTest, EnglishLeavesNoRussianTextInAnyWindow)
{
    AllWindows windows;
    const IniFile english(m_folder.filePath(QStringLiteral("Lang/English.ini")));
    EXPECT_EQ(english.readString(QStringLiteral("GENERAL"), QStringLiteral("Name"), {}), QStringLiteral("English"));
    MessageTable messages;
    const std::vector<ComponentRegistry *> all = ProgramWindows::registries();
    ASSERT_EQ(all.size(), 5u);
    for (ComponentRegistry *window : all) {
        const QString section = window->windowName();
        SCOPED_TRACE(section.toStdString());
        ASSERT_TRUE(english.sectionExists(section));
        applyLanguage(*window, english, messages);
        EXPECT_FALSE(hasCyrillic(window->window()->windowTitle())) << window->window()->windowTitle().toStdString();
        for (const Component &component : window->components()) {
            if (!LanguageKeys::translates(component))
                continue;
            QStringList texts = {component.caption(), component.hint()};
            for (int i = 0; i < component.itemCount(); ++i)
                texts << component.item(i);
            for (const QString &text : std::as_const(texts))
                EXPECT_FALSE(hasCyrillic(text)) << component.name().toStdString() << ": " << text.toStdString();
        }
        // Every key names a component of the window that has keys, so none is ignored for a typo.
        static const QRegularExpression suffix(QStringLiteral("(_Hint|_\\d+)$"));
        const QStringList names = kNamesWithKeys.value(section);
        for (const QString &key : english.keyNames(section)) {
            if (key != section) {
                EXPECT_TRUE(names.contains(key) || names.contains(QString(key).remove(suffix))) << key.toStdString();
            }
        }
    }
    for (const QString &key : MessageTable::keys()) {
        EXPECT_TRUE(english.keyExists(MessageTable::section(), key)) << key.toStdString();
        EXPECT_FALSE(hasCyrillic(messages.text(key))) << key.toStdString();
    }
    // A reason reads the same before and after English is chosen.
    for (const Reasons::Entry &reason : Reasons::entries())
        EXPECT_EQ(english.readString(MessageTable::section(), QLatin1String(reason.key), QString()),
                  QString::fromUtf8(reason.english))
            << reason.key;
    EXPECT_TRUE(m_dialogs.calls().empty());
}

// Page 3's mode captions show whole in either language, in bold as the chosen one shows.
TEST_F(ShippedLanguagesTest, EveryModeCaptionFitsInBold)
{
    AllWindows windows;
    ComponentRegistry &form = windows.form1.components();
    MessageTable messages;
    for (const char *language : {"Russian", "English"}) {
        applyLanguage(form, QString::fromLatin1(language), messages);
        for (int mode = 1; mode <= 8; ++mode) {
            const auto *caption = form.get<QLabel>(QStringLiteral("lb_%1").arg(mode));
            ASSERT_NE(caption, nullptr);
            QFont bold = caption->font();
            bold.setBold(true);
            const QRect needed = QFontMetrics(bold).boundingRect(QRect(0, 0, caption->width(), 1000),
                                                                 Qt::TextWordWrap | Qt::AlignHCenter, caption->text());
            EXPECT_LE(needed.height(), caption->height()) << language << ": " << caption->text().toStdString();
            EXPECT_LE(needed.width(), caption->width()) << language << ": " << caption->text().toStdString();
        }
    }
}

// Switching back: Russian gives every built-in text of the main window again (values lose
// blanks at either end when read back, as the one tab caption ending in a blank does).
TEST_F(ShippedLanguagesTest, RussianRestoresTheBuiltInTexts)
{
    const DesktopLocale russian("ru_RU.UTF-8"); // the first start shows the built-in texts
    AllWindows windows;
    ComponentRegistry &form = windows.form1.components();
    auto texts = [&form] {
        QStringList all;
        for (const Component &component : form.components()) {
            all << component.caption().trimmed() << component.hint().trimmed();
            for (int i = 0; i < component.itemCount(); ++i)
                all << component.item(i);
        }
        return all;
    };
    const QStringList builtIn = texts();
    MessageTable messages;
    applyLanguage(form, QStringLiteral("English"), messages);
    ASSERT_NE(texts(), builtIn);
    applyLanguage(form, QStringLiteral("Russian"), messages);
    EXPECT_EQ(texts(), builtIn);
    for (const QString &key : MessageTable::keys())
        EXPECT_EQ(messages.text(key), MessageTable::russianDefault(key));
}

} // namespace
