#include "Form1Fixture.h"

#include "widgets/FolderListBox.h"
#include "widgets/SpinEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

namespace {

using Form1LifecycleTest = Form1Fixture;

TEST_F(Form1LifecycleTest, FirstStartUsesDefaultsAndClosingWritesAllItsKeys)
{
    MainWindow &form = createForm();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Quorvex v. 4.0"));
    EXPECT_EQ(form.size(), QSize(750, 549));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.languageName(), QStringLiteral("default"));
    EXPECT_EQ(form.skinName(), QStringLiteral("default"));
    EXPECT_TRUE(control<QAction>("N3")->isChecked());
    EXPECT_FALSE(control<QWidget>("pa_1")->isHidden());
    // Applying the (absent) language loaded the message table.
    EXPECT_EQ(form.messages().text(QStringLiteral("pic1")), QStringLiteral("Картинка"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("qvx.ini"))));

    form.close();
    const QString home = QDir::cleanPath(QDir::homePath());
    EXPECT_EQ(QString::fromUtf8(readFile(QStringLiteral("qvx.ini"))),
              QStringLiteral("[GENERAL]\nLanguage=default\nSkin=default\nPath1=%1\nPath2=%1\nFirma=\nModel=\n"
                             "Width=128\nHeight=96\nPreview=1\nAutoOrient=1\nMaxKb=0\nClassic=0\n")
                  .arg(home));
    EXPECT_TRUE(m_dialogs.calls().empty());
}

TEST_F(Form1LifecycleTest, RestoresTheStoredChoicesAndWritesThemBack)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("pictures")));
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("Lang")));
    writeFile(QStringLiteral("Lang/English.ini"), "[Form1]\nLabel9=Help\n");
    writeFile(QStringLiteral("model.ini"), "[Alcatel]\nOT 511=128-128\n[Nokia]\n3310=84-48\n6600=176-208\n");
    const QString pictures = QDir::cleanPath(path(QStringLiteral("pictures")));
    writeFile(QStringLiteral("qvx.ini"), QStringLiteral("[general]\nlanguage=english\nSkin=Blue\nPreview=0\n"
                                                        "Firma=Nokia\nModel=3310\nPath1=%1\nPath2=%2\nClassic=1\n")
                                             .arg(pictures, path(QStringLiteral("removed")))
                                             .toUtf8());
    MainWindow &form = createForm();

    EXPECT_FALSE(control<QAction>("N3")->isChecked());
    // A language named in another letter case is still found, and kept as it was written.
    EXPECT_EQ(form.languageName(), QStringLiteral("english"));
    EXPECT_EQ(control<QLabel>("Label9")->text(), QStringLiteral("Help"));
    EXPECT_EQ(control<FolderListBox>("dlb")->directory(), pictures);
    // A removed output folder leaves the list at its starting folder.
    const QString home = QDir::cleanPath(QDir::homePath());
    EXPECT_EQ(control<FolderListBox>("dlb2")->directory(), home);
    // The stored manufacturer and model are chosen again, and the model's size applied.
    EXPECT_EQ(control<QListWidget>("lbFirma")->currentItem()->text(), QStringLiteral("Nokia"));
    EXPECT_EQ(control<QListWidget>("lbModel")->currentItem()->text(), QStringLiteral("3310"));
    EXPECT_EQ(control<SpinEdit>("seWidth")->value(), 84);
    EXPECT_EQ(control<SpinEdit>("seHeight")->value(), 48);
    EXPECT_TRUE(control<QCheckBox>("cbClassic")->isChecked());

    form.close();
    IniFile settings(path(QStringLiteral("qvx.ini")));
    const QString general = QStringLiteral("GENERAL");
    EXPECT_EQ(settings.readString(general, QStringLiteral("Language"), {}), QStringLiteral("english"));
    EXPECT_EQ(settings.readString(general, QStringLiteral("Skin"), {}), QStringLiteral("Blue"));
    EXPECT_EQ(settings.readString(general, QStringLiteral("Path1"), {}), pictures);
    EXPECT_EQ(settings.readString(general, QStringLiteral("Path2"), {}), home);
    EXPECT_EQ(settings.readString(general, QStringLiteral("Firma"), {}), QStringLiteral("Nokia"));
    EXPECT_EQ(settings.readString(general, QStringLiteral("Model"), {}), QStringLiteral("3310"));
    EXPECT_EQ(settings.readString(general, QStringLiteral("Preview"), {}), QStringLiteral("0"));
    EXPECT_EQ(settings.readString(general, QStringLiteral("Classic"), {}), QStringLiteral("1"));
}

TEST_F(Form1LifecycleTest, ClosingStillClosesWhenTheSettingsCannotBeWritten)
{
    // A folder where the settings file should be: reads give the defaults, writes fail.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("qvx.ini")));
    MainWindow &form = createForm();
    EXPECT_EQ(form.languageName(), QStringLiteral("default"));

    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(m_dialogs.calls().size(), 1u);
    EXPECT_EQ(m_dialogs.calls()[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(m_dialogs.calls()[0].text,
              QStringLiteral("Не удаётся записать в %1").arg(path(QStringLiteral("qvx.ini"))));
}

// A settings file that cannot be read (here a link to itself, which not even root can read)
// is reported at start, the defaults are used, and closing leaves it as it was.
TEST_F(Form1LifecycleTest, AnUnreadableSettingsFileIsReportedAndKept)
{
    const QString settings = path(QStringLiteral("qvx.ini"));
    ASSERT_TRUE(QFile::link(settings, settings));
    MainWindow &form = createForm();
    EXPECT_EQ(form.languageName(), QStringLiteral("default"));
    EXPECT_TRUE(control<QAction>("N3")->isChecked());
    const QString unreadable = QStringLiteral("Не удаётся прочитать %1").arg(settings);
    ASSERT_EQ(m_dialogs.calls().size(), 1u);
    EXPECT_EQ(m_dialogs.calls()[0].text, unreadable);

    EXPECT_TRUE(form.close());
    ASSERT_EQ(m_dialogs.calls().size(), 2u);
    EXPECT_EQ(m_dialogs.calls()[1].kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(m_dialogs.calls()[1].text, unreadable);
    EXPECT_EQ(QFileInfo(settings).symLinkTarget(), settings);
}

} // namespace

namespace {

// Language and skin templates are written in the window's owned order, so the translatable
// components are exactly the main window's list, in its order.
TEST_F(Form1LifecycleTest, TranslatableComponentsFollowTheWindowsOwnedOrder)
{
    QStringList expected = {"Label9",       "lbM_1",     "lbM_2",     "lbM_3",   "lbM_4",    "Label29", "Label30",
                            "BitBtn1",      "pa_3",      "Label22",   "lb_1",    "lb_2",     "Label25", "Label26",
                            "lb_3",         "lb_4",      "lb_5",      "lb_6",    "lb_7",     "Label23", "lb_8",
                            "rg1",          "gbRezak",   "rgTB",      "rgLR",    "rbCenter", "rbOther", "cbAlways",
                            "cbAutoOrient", "cbMaxSize", "cbClassic", "BitBtn2", "pa_2",     "Label1",  "GroupBox1",
                            "GroupBox2",    "Label2",    "Label3",    "Label4",  "Label5"};
    for (int i = 1; i <= 7; ++i)
        expected << QStringLiteral("SpeedButton%1").arg(i);
    expected << QStringList{"pa_1",      "Label6", "Label7",  "Label10", "Button2",   "Button3", "Button4",
                            "Button5",   "Panel1", "Button1", "Button6", "pa_4",      "btnGo",   "p1",
                            "lbWarning", "mLang",  "mSkin",   "N3",      "MenuItem1", "N1",      "N2"};

    MainWindow &form = createForm();
    QStringList translatable;
    for (const Component &component : form.components().components()) {
        const ComponentKind kind = component.kind();
        if (kind != ComponentKind::Image && kind != ComponentKind::OtherControl && kind != ComponentKind::NonVisual)
            translatable << component.name();
    }
    EXPECT_EQ(translatable, expected);
}

} // namespace
