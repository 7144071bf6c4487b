// The language menu of the main window: its items from Lang/, marking by exact name, the
// click that switches the language, and the template tool behind the hidden button.
#include "../support/DesktopLocale.h"
#include "Form1Fixture.h"

#include "app/AllWindows.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

class LanguageMenuTest : public Form1Fixture {
protected:
    LanguageMenuTest() { QDir(m_folder.path()).mkdir(QStringLiteral("Lang")); }

    QList<QAction *> languageItems() const { return control<QAction>("mLang")->menu()->actions(); }
    QStringList marks() const
    {
        QStringList marked;
        for (QAction *item : languageItems())
            marked << (item->isChecked() ? item->objectName() : QStringLiteral("-"));
        return marked;
    }
};

TEST_F(LanguageMenuTest, ItemsFollowTheFilesByNameWithTheirCaptions)
{
    writeFile(QStringLiteral("Lang/B.ini"), "[GENERAL]\nName=Bravo\n");
    writeFile(QStringLiteral("Lang/a.ini"), "[general]\nname=Alpha\n");
    writeFile(QStringLiteral("Lang/C.INI"), "[Form1]\nLabel9=x\n");
    writeFile(QStringLiteral("Lang/notes.txt"), "[GENERAL]\nName=Notes\n");
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("Lang/folder.ini")));
    MainWindow &form = createForm();

    const QList<QAction *> items = languageItems();
    ASSERT_EQ(items.size(), 3);
    const QStringList expected[] = {{"Lang0", "Alpha"}, {"Lang1", "Bravo"}, {"Lang2", "Неизвестный"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->objectName(), expected[i][0]);
        EXPECT_EQ(items[i]->text(), expected[i][1]);
        EXPECT_EQ(Component::tagOf(items[i]), i);
        EXPECT_TRUE(items[i]->isCheckable());
        EXPECT_EQ(items[i]->actionGroup(), items[0]->actionGroup());
        // Owned by the submenu, not by the window: language files have no keys for them.
        EXPECT_EQ(form.components().find(items[i]->objectName()), nullptr);
    }
    EXPECT_TRUE(items[0]->actionGroup()->isExclusive());
    EXPECT_EQ(marks(), (QStringList{"-", "-", "-"}));
}

TEST_F(LanguageMenuTest, NoFolderGivesAnEmptyMenu)
{
    ASSERT_TRUE(QDir(m_folder.path()).rmdir(QStringLiteral("Lang")));
    createForm();
    EXPECT_TRUE(languageItems().isEmpty());
}

// The folder is found whatever its letter case; the mark needs the exact name, the file does not.
TEST_F(LanguageMenuTest, MarkingRespectsLetterCaseButTheFileIsFoundAnyway)
{
    ASSERT_TRUE(QDir(m_folder.path()).rename(QStringLiteral("Lang"), QStringLiteral("LANG")));
    writeFile(QStringLiteral("LANG/A.ini"), "[GENERAL]\nName=Alpha\n");
    writeFile(QStringLiteral("LANG/B.ini"), "[GENERAL]\nName=Bravo\n[Form1]\nLabel9=Hilfe\n");
    struct Case {
        const char *stored;
        QStringList marks;
        const char *label9;
    };
    const Case cases[] = {
        {"B", {"-", "Lang1"}, "Hilfe"},
        {"b", {"-", "-"}, "Hilfe"},
        {"Gone", {"-", "-"}, "Помощь"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        writeFile(QStringLiteral("qvx.ini"), QByteArray("[GENERAL]\nLanguage=") + c.stored + "\n");
        MainWindow &form = createForm();
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(form.languageName(), QString::fromLatin1(c.stored));
        EXPECT_EQ(control<QLabel>("Label9")->text(), QString::fromUtf8(c.label9));
    }
}

// A click applies the language to the main window at once and reloads every message; the
// other windows wait until they are shown, and closing stores the choice.
TEST_F(LanguageMenuTest, ClickSwitchesMarksAppliesAndIsSavedOnClosing)
{
    writeFile(QStringLiteral("Lang/A.ini"), "[GENERAL]\nName=Alpha\n[Form1]\nLabel9=Help\nLabel29=Exit\n"
                                            "[fmAbout]\nfmAbout=About\n[STRINGS]\nConv2=Done.\npic1=Picture\n");
    writeFile(QStringLiteral("Lang/B.ini"), "[GENERAL]\nName=Bravo\n[Form1]\nLabel9=Hilfe\n[STRINGS]\npic1=Bild\n");
    writeFile(QStringLiteral("qvx.ini"), "[GENERAL]\nLanguage=A\n");
    AllWindows windows;
    MainWindow &form = windows.form1;
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("Label29"))->text(), QStringLiteral("Exit"));
    const QList<QAction *> items = form.findChild<QAction *>(QStringLiteral("mLang"))->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0]->isChecked());

    items[1]->trigger();
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_EQ(form.languageName(), QStringLiteral("B"));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("Label9"))->text(), QStringLiteral("Hilfe"));
    // B has no key for Label29: A's text stays. Its messages fall back to Russian, not to A's.
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("Label29"))->text(), QStringLiteral("Exit"));
    EXPECT_EQ(form.messages().text(QStringLiteral("pic1")), QStringLiteral("Bild"));
    EXPECT_EQ(form.messages().text(QStringLiteral("Conv2")), QStringLiteral("Конвертирование завершено."));
    EXPECT_EQ(windows.fmAbout.windowTitle(), QStringLiteral("О программе"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Lang/default.ini"))));

    form.close();
    EXPECT_EQ(
        IniFile(path(QStringLiteral("qvx.ini"))).readString(QStringLiteral("GENERAL"), QStringLiteral("Language"), {}),
        QStringLiteral("B"));
    EXPECT_TRUE(m_dialogs.calls().empty());
}

// Qt's own buttons speak the program's language: Russian with the built-in texts, the
// language of a file named after one.
TEST_F(LanguageMenuTest, StandardButtonsSpeakTheChosenLanguage)
{
    writeFile(QStringLiteral("Lang/English.ini"), "[GENERAL]\nName=English\n");
    const DesktopLocale russian("ru_RU.UTF-8"); // the first start keeps the built-in texts
    createForm();
    auto buttonTexts = [] {
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        QStringList texts;
        for (auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
            texts << box.button(which)->text().remove(QLatin1Char('&'));
        return texts;
    };
    // Qt's Russian translation keeps "OK" in Latin letters.
    EXPECT_EQ(buttonTexts(), (QStringList{"Да", "Нет", "OK", "Отмена"}));
    languageItems()[0]->trigger();
    EXPECT_EQ(buttonTexts(), (QStringList{"Yes", "No", "OK", "Cancel"}));
}

// The counter of page 4 keeps counting the work list when a language replaces its text.
TEST_F(LanguageMenuTest, ConversionCounterCountsTheWorkListAfterALanguageChange)
{
    writeFile(QStringLiteral("Lang/English.ini"),
              "[GENERAL]\nName=English\n[Form1]\nlbWarning=Picture 0 of 0\n[STRINGS]\npic1=Picture\npic2=of\n");
    writeFile(QStringLiteral("a.jpg"), "x");
    writeFile(QStringLiteral("b.jpg"), "x");
    createForm();
    dropFiles({path(QStringLiteral("a.jpg")), path(QStringLiteral("b.jpg"))});
    QTest::mouseClick(control<QWidget>("lbM_4"), Qt::LeftButton);
    languageItems()[0]->trigger();
    EXPECT_EQ(control<QLabel>("lbWarning")->text(), QStringLiteral("Picture 0 of 2"));
}

// The hidden button, reached by Ctrl+Shift+L, writes the template of every window into the
// current language's file, the windows in the program's order, and then their skin template.
TEST_F(LanguageMenuTest, ShortcutWritesTheTemplateOfEveryWindow)
{
    QDir(m_folder.path()).mkdir(QStringLiteral("Skins"));
    writeFile(QStringLiteral("qvx.ini"), "[GENERAL]\nLanguage=Mine\n");
    writeFile(QStringLiteral("Lang/Mine.ini"), "[GENERAL]\nName=Mine\n");
    AllWindows windows;
    windows.form1.show();
    windows.form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.form1));
    QTest::keyClick(&windows.form1, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);

    const IniFile file(path(QStringLiteral("Lang/Mine.ini")));
    // Each window's template ends with the messages, so their section follows the first window.
    EXPECT_EQ(file.sectionNames(),
              (QStringList{"GENERAL", "Form1", "STRINGS", "fmAbout", "fmRezak", "fmFilm", "fmGauge"}));
    EXPECT_EQ(file.readString(QStringLiteral("Form1"), QStringLiteral("BitBtn2"), {}), QStringLiteral("Save skins"));
    EXPECT_EQ(file.readString(QStringLiteral("Form1"), QStringLiteral("lbM_2"), {}),
              QStringLiteral("2. Выбор формата"));
    // The main window has had its (absent) language applied: labels carry their captions as hints.
    EXPECT_EQ(file.readString(QStringLiteral("Form1"), QStringLiteral("Label9_Hint"), {}), QStringLiteral("Помощь"));
    EXPECT_EQ(file.readString(QStringLiteral("STRINGS"), QStringLiteral("Frame"), {}), QStringLiteral("Кадр"));
    EXPECT_EQ(IniFile(path(QStringLiteral("Skins/default.ini"))).sectionNames(),
              (QStringList{"Form1", "fmAbout", "fmRezak", "fmFilm", "fmGauge"}));
    EXPECT_TRUE(m_dialogs.calls().empty());
}

// A language folder that cannot hold the file: the error box names the file, nothing else stops.
TEST_F(LanguageMenuTest, RefusedTemplateIsReportedThroughTheErrorBox)
{
    ASSERT_TRUE(QDir(m_folder.path()).rmdir(QStringLiteral("Lang")));
    writeFile(QStringLiteral("Lang"), "a file where the folder should be");
    MainWindow &form = createForm();
    form.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    ASSERT_EQ(m_dialogs.calls().size(), 1u);
    EXPECT_EQ(m_dialogs.calls()[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(m_dialogs.calls()[0].text,
              QStringLiteral("Не удаётся записать в %1").arg(path(QStringLiteral("Lang/default.ini"))));
}

} // namespace

namespace {

// A first start speaks the desktop's language: Russian desktops the built-in texts, others
// English when the program has it; once a choice is saved, it wins.
TEST_F(LanguageMenuTest, AFirstStartSpeaksTheDesktopsLanguageUntilAChoiceIsSaved)
{
    writeFile(QStringLiteral("Lang/English.ini"), "[GENERAL]\nName=English\n[Form1]\nbtnGo=Convert\n");
    const struct {
        const char *locale;
        const char *settings; // qvx.ini, or nullptr for a first start
        const char *language;
        const char *btnGo;
    } cases[] = {
        {"ru_RU.UTF-8", nullptr, "default", "Конвертировать"},
        {"en_GB.UTF-8", nullptr, "English", "Convert"},
        {"de_DE.UTF-8", nullptr, "English", "Convert"},
        {"en_GB.UTF-8", "[GENERAL]\nLanguage=default\n", "default", "Конвертировать"},
        {"ru_RU.UTF-8", "[GENERAL]\nLanguage=English\n", "English", "Convert"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        QFile::remove(path(QStringLiteral("qvx.ini")));
        if (c.settings)
            writeFile(QStringLiteral("qvx.ini"), c.settings);
        const DesktopLocale locale(c.locale);
        MainWindow &form = createForm();
        EXPECT_EQ(form.languageName(), QString::fromLatin1(c.language));
        EXPECT_EQ(control<QPushButton>("btnGo")->text(), QString::fromUtf8(c.btnGo));
        form.close();
    }
}

} // namespace
