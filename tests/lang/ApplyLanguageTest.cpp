/*
 * Tests applyLanguage, which reads a language's ini file from the Lang folder of the temporary
 * program folder and applies it to the components held in a ComponentRegistry and to a
 * MessageTable. The fixture builds one window, and each test first writes the file with
 * writeLanguage and then applies it. The tests check window titles, captions, hints, radio items,
 * screen-reader names and messages. The window and the message table are shared across the calls
 * within one test, so applying a second language shows what the first one left behind. One test
 * also passes the same registry to saveLanguageTemplate to show that the caption applied is the
 * caption written back.
 */
#include "lang/ApplyLanguage.h"
#include "base/EightBitText.h"
#include "base/IniFile.h"
#include "base/Reasons.h"
#include "lang/MessageTable.h"
#include "lang/SaveLanguageTemplate.h"
#include "support/TemporaryProgramFolder.h"
#include "widgets/ComponentRegistry.h"
#include "widgets/ImageControl.h"
#include "widgets/Label.h"
#include "widgets/NamedControl.h"
#include "widgets/RadioGroup.h"

#include <QAccessible>
#include <QListWidget>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A small main window with one component of each kind the language file treats apart.
class ApplyLanguageTest : public ::testing::Test, protected TemporaryProgramFolder {
protected:
    ApplyLanguageTest()
    {
        // The tests write their language files under Lang/, and applyLanguage finds them there, so
        // the folder must exist before any writeLanguage call.
        QDir(m_folder.path()).mkdir(QStringLiteral("Lang"));
        // The object name is both the section name the files use and the key of the window's own
        // caption, as in "[Form1]" and "Form1=...".
        m_form.setObjectName(QStringLiteral("Form1"));
        m_form.setWindowTitle(QStringLiteral("Quorvex v. 4.0"));
        m_label = createLabel(m_components, &m_form, QStringLiteral("Label9"), QStringLiteral("Помощь"), QRect());
        // The "designed" hint marks a hint set at design time, so each test can tell whether a
        // hint was kept, replaced or made to follow the caption.
        m_label->setToolTip(QStringLiteral("designed"));
        // The last argument is the Tag 11111, which the second test shows makes the file leave
        // this label's caption and hint alone.
        m_about =
            createLabel(m_components, &m_form, QStringLiteral("Label1"), QStringLiteral("Quorvex"), QRect(), 11111);
        m_about->setToolTip(QStringLiteral("designed"));
        // The check box gets a designed hint but no hint key in the second test, which shows that
        // a caption key alone leaves its hint as it was.
        m_check = m_components.create<QCheckBox>(&m_form, QStringLiteral("cbAlways"), ComponentKind::CheckBox, QRect());
        m_check->setText(QStringLiteral("Всегда выдавать окно настр."));
        m_check->setToolTip(QStringLiteral("designed"));
        // The fixture gives the button no hint; the first test sets one itself before it checks
        // that the hint is kept.
        m_button =
            m_components.create<QPushButton>(&m_form, QStringLiteral("btnGo"), ComponentKind::PushButton, QRect());
        m_button->setText(QStringLiteral("Конвертировать"));
        m_group = m_components.create<RadioGroup>(&m_form, QStringLiteral("rg1"), ComponentKind::RadioGroup, QRect());
        m_group->setTitle(QStringLiteral("Параметры вывода"));
        // Three items, so that a key for item 5 in the file can be shown not to add any.
        m_group->setItems({QStringLiteral("Масштабировать"), QStringLiteral("Обрезать ненужное"),
                           QStringLiteral("Вписать, соблюдая пропорции")});
        // A QAction is not a widget, so it is registered with add rather than created by the
        // registry; m_form owns it as its QObject parent.
        m_menu = new QAction(QStringLiteral("Предпросмотр картинок"), &m_form);
        m_menu->setObjectName(QStringLiteral("N3"));
        m_components.add(m_menu, ComponentKind::MenuItem);
        // Image components keep their texts: the second test's file gives imFon a caption and a
        // hint, and neither is used.
        m_image = m_components.create<ImageControl>(&m_form, QStringLiteral("imFon"), ComponentKind::Image, QRect());
        m_image->setToolTip(QStringLiteral("designed"));
    }

    // Prefixes Lang/ so that the file lands where applyLanguage looks for it, for example
    // "English.ini" becomes Lang/English.ini.
    void writeLanguage(const QString &fileName, const QByteArray &bytes) const
    {
        writeFile(QStringLiteral("Lang/") + fileName, bytes);
    }

    // m_form is declared before m_components because the registry is built with its address, and
    // members are constructed in declaration order.
    QWidget m_form;
    ComponentRegistry m_components{&m_form};
    // Starts empty: before the first applyLanguage, text("Conv2") returns an empty string.
    MessageTable m_messages;
    QLabel *m_label;
    QLabel *m_about;
    QCheckBox *m_check;
    QPushButton *m_button;
    RadioGroup *m_group;
    QAction *m_menu;
    ImageControl *m_image;
};

TEST_F(ApplyLanguageTest, MissingFileKeepsTextsAndLoadsTheRussianMessages)
{
    EXPECT_EQ(m_messages.text(QStringLiteral("Conv2")), QString());
    m_button->setToolTip(QStringLiteral("designed"));
    // No Lang/default.ini is written, so this call runs the path where the file is missing.
    applyLanguage(m_components, QStringLiteral("default"), m_messages);

    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Quorvex v. 4.0"));
    EXPECT_EQ(m_label->text(), QStringLiteral("Помощь"));
    EXPECT_EQ(m_group->item(2), QStringLiteral("Вписать, соблюдая пропорции"));
    // Without a file no hint turns into its caption: every kind keeps the hint it had.
    EXPECT_EQ(m_label->toolTip(), QStringLiteral("designed"));
    EXPECT_EQ(m_button->toolTip(), QStringLiteral("designed"));
    EXPECT_EQ(m_check->toolTip(), QStringLiteral("designed"));
    EXPECT_EQ(m_about->toolTip(), QStringLiteral("designed"));
    EXPECT_EQ(m_image->toolTip(), QStringLiteral("designed"));

    // The 37 matches the message lines of kStrings in the template test. The ASSERT stops the test
    // before the loop when the key list no longer matches that count plus the reason entries.
    ASSERT_EQ(MessageTable::keys().size(), 37 + qsizetype(Reasons::entries().size()));
    // With no file, every key takes its Russian default, including the keys of the reason entries.
    for (const QString &key : MessageTable::keys())
        EXPECT_EQ(m_messages.text(key), MessageTable::russianDefault(key)) << key.toStdString();
    EXPECT_EQ(m_messages.text(QStringLiteral("Conv2")), QStringLiteral("Конвертирование завершено."));
}

TEST_F(ApplyLanguageTest, FileReplacesCaptionsHintsItemsAndMessages)
{
    // The file has a GENERAL section, an empty value for btnGo, an item key past the last item
    // (rg1_5), keys for the Tag 11111 label and for the image, and only two messages.
    writeLanguage(QStringLiteral("English.ini"), "[GENERAL]\nName=English\n"
                                                 "[Form1]\n"
                                                 "Form1=Quorvex window\n"
                                                 "Label9=Help\nLabel9_Hint=Open the help file\n"
                                                 "Label1=Translated title\nLabel1_Hint=never\n"
                                                 "cbAlways=Always ask\n"
                                                 "btnGo=\n"
                                                 "rg1=Output parameters\nrg1_0=Scale\nrg1_5=Sixth\n"
                                                 "N3=Preview pictures\nN3_Hint=Shows a preview\n"
                                                 "imFon=ignored\nimFon_Hint=ignored\n"
                                                 "[STRINGS]\npic1=Picture\npic2=of\n");
    applyLanguage(m_components, QStringLiteral("English"), m_messages);

    // The key named after the window sets the window title.
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Quorvex window"));
    EXPECT_EQ(m_label->text(), QStringLiteral("Help"));
    EXPECT_EQ(m_label->toolTip(), QStringLiteral("Open the help file"));
    EXPECT_EQ(m_check->text(), QStringLiteral("Always ask"));
    // cbAlways has a caption key but no cbAlways_Hint, so its designed hint stays; the label in
    // the switching test instead takes its caption as its hint.
    EXPECT_EQ(m_check->toolTip(), QStringLiteral("designed"));
    // A key with an empty value empties the text, and the hint follows the caption.
    EXPECT_EQ(m_button->text(), QString());
    EXPECT_EQ(m_button->toolTip(), QString());
    // Item 0 changes; there is no sixth item, and none is added.
    EXPECT_EQ(m_group->title(), QStringLiteral("Output parameters"));
    // The ASSERT keeps item(1) and item(2) within the list, and it shows that rg1_5 added nothing.
    ASSERT_EQ(m_group->count(), 3);
    EXPECT_EQ(m_group->item(0), QStringLiteral("Scale"));
    // There is no rg1_1 key, so item 1 keeps its Russian text.
    EXPECT_EQ(m_group->item(1), QStringLiteral("Обрезать ненужное"));
    EXPECT_EQ(m_group->item(2), QStringLiteral("Вписать, соблюдая пропорции"));
    EXPECT_EQ(m_menu->text(), QStringLiteral("Preview pictures"));
    // For a menu item, the _Hint key sets the status tip and not a tool tip.
    EXPECT_EQ(m_menu->statusTip(), QStringLiteral("Shows a preview"));
    // Tag 11111 and kinds without keys keep everything.
    EXPECT_EQ(m_about->text(), QStringLiteral("Quorvex"));
    EXPECT_EQ(m_about->toolTip(), QStringLiteral("designed"));
    EXPECT_EQ(m_image->toolTip(), QStringLiteral("designed"));

    EXPECT_EQ(m_messages.text(QStringLiteral("pic1")), QStringLiteral("Picture"));
    EXPECT_EQ(m_messages.text(QStringLiteral("pic2")), QStringLiteral("of"));
    // Warning is missing from the file's STRINGS section, so it keeps its Russian default; only
    // pic1 and pic2 are replaced.
    EXPECT_EQ(m_messages.text(QStringLiteral("Warning")), QStringLiteral("Внимание"));
}

// A window whose title names what it shows besides its caption: the file translates the
// caption, the title keeps what it adds, and the template writes the caption alone.
TEST_F(ApplyLanguageTest, AWindowWhoseTitleSaysMoreTakesTheCaptionAlone)
{
    // This variable holds the caption apart from the title, and showTitle appends a file name to
    // it.
    QString caption = QStringLiteral("Quorvex v. 4.0");
    const auto showTitle = [&] { m_form.setWindowTitle(caption + QStringLiteral(" — clip.mp4")); };
    // The getter and setter let the registry read and set the caption through these lambdas
    // instead of the whole window title. The setter rebuilds the title so that the suffix
    // survives.
    m_components.setCaptionAccess([&] { return caption; },
                                  [&](const QString &text) {
                                      caption = text;
                                      showTitle();
                                  });
    showTitle();
    writeLanguage(QStringLiteral("English.ini"), "[Form1]\nForm1=Quorvex window\n");
    applyLanguage(m_components, QStringLiteral("English"), m_messages);
    // The setter stored "Quorvex window" and showTitle added " — clip.mp4" back to it.
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Quorvex window — clip.mp4"));

    IniFile written(path(QStringLiteral("Lang/Template.ini")));
    saveLanguageTemplate(m_components, written, m_messages);
    // The template reads the caption through the getter, so the suffix shown in the title is not
    // written.
    EXPECT_EQ(written.readString(QStringLiteral("Form1"), QStringLiteral("Form1"), QString()),
              QStringLiteral("Quorvex window"));
}

TEST_F(ApplyLanguageTest, SwitchingKeepsTheLastCaptionsButNotTheLastMessages)
{
    // A sets a caption and a message, while B sets only another caption and no messages.
    writeLanguage(QStringLiteral("A.ini"), "[Form1]\nLabel9=Help\n[STRINGS]\nConv2=Done.\n");
    writeLanguage(QStringLiteral("B.ini"), "[Form1]\ncbAlways=Immer\n");
    applyLanguage(m_components, QStringLiteral("A"), m_messages);
    // Applying the same file twice gives the same result as applying it once.
    applyLanguage(m_components, QStringLiteral("A"), m_messages);
    EXPECT_EQ(m_label->text(), QStringLiteral("Help"));
    // Label9 has no _Hint key, so the label's hint takes its caption, "Help".
    EXPECT_EQ(m_label->toolTip(), QStringLiteral("Help"));
    EXPECT_EQ(m_messages.text(QStringLiteral("Conv2")), QStringLiteral("Done."));

    // B has no Label9 key, so the label keeps "Help" from A rather than going back to its Russian
    // caption.
    applyLanguage(m_components, QStringLiteral("B"), m_messages);
    EXPECT_EQ(m_label->text(), QStringLiteral("Help"));
    EXPECT_EQ(m_check->text(), QStringLiteral("Immer"));
    // A's Conv2 is gone: the messages go back to the Russian defaults, and B adds none.
    EXPECT_EQ(m_messages.text(QStringLiteral("Conv2")), QStringLiteral("Конвертирование завершено."));
}

// Pictures used as buttons and lists that screen readers name: the name key sets the name, the
// hint key a picture's hint, which follows the name without one; a list has no hint key (its
// hint shows a cut-off entry). Pictures that were never named keep out of the file's reach.
TEST_F(ApplyLanguageTest, NamedPicturesAndListsTakeTheirNamesAndHints)
{
    // Each picture is made a button with the same Russian name, so a changed name can only have
    // come from the file.
    const auto picture = [this](const char *name) {
        auto *button =
            m_components.create<ImageControl>(&m_form, QString::fromLatin1(name), ComponentKind::Image, QRect());
        button->makeButton(ImageControl::ButtonRole::Button, QStringLiteral("Закрыть"));
        return button;
    };
    ImageControl *close = picture("imClose");
    ImageControl *top = picture("imTop");
    // imMinimize has no key in the file, so it keeps the name set by makeButton and the hint that
    // follows that name.
    ImageControl *minimise = picture("imMinimize");
    auto *list = m_components.create<QListWidget>(&m_form, QStringLiteral("lb2"), ComponentKind::OtherControl, QRect());
    // Only a list named through NamedControl takes its name from the file; its "entry" hint stays,
    // and lb2_Hint is ignored.
    NamedControl::setName(list, QStringLiteral("Файлы для конвертирования"));
    list->setToolTip(QStringLiteral("entry"));
    writeLanguage(QStringLiteral("English.ini"), "[Form1]\n"
                                                 "imClose=Close\n"
                                                 "imTop=Stay on top\nimTop_Hint=Keeps the window above others\n"
                                                 "lb2=Files to convert\nlb2_Hint=ignored\n"
                                                 "imFon=ignored\nimFon_Hint=ignored\n");
    applyLanguage(m_components, QStringLiteral("English"), m_messages);

    // Reads the name through the accessibility interface, which is how a screen reader gets it.
    const auto name = [](QWidget *control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(close), QStringLiteral("Close"));
    // imClose has no _Hint key, so its hint follows the new name.
    EXPECT_EQ(close->toolTip(), QStringLiteral("Close"));
    EXPECT_EQ(name(top), QStringLiteral("Stay on top"));
    EXPECT_EQ(top->toolTip(), QStringLiteral("Keeps the window above others"));
    EXPECT_EQ(name(minimise), QStringLiteral("Закрыть"));
    EXPECT_EQ(minimise->toolTip(), QStringLiteral("Закрыть"));
    EXPECT_EQ(name(list), QStringLiteral("Files to convert"));
    EXPECT_EQ(list->toolTip(), QStringLiteral("entry"));
    // m_image was never made a button, so the file's imFon keys set neither its name nor its hint.
    EXPECT_EQ(m_image->accessibleName(), QString());
    EXPECT_EQ(m_image->toolTip(), QStringLiteral("designed"));
}

// Files in the original 8-bit format, and names that differ from the file's only in case.
TEST_F(ApplyLanguageTest, ReadsCodePage1251AndFindsTheFileWhateverTheCase)
{
    // The bytes are built by hand so that the value is in code page 1251 and not UTF-8.
    QByteArray bytes("[Form1]\nLabel9=");
    bytes += EightBitText::encode(QStringLiteral("Справка"), TextEncoding::Cp1251);
    bytes += "\n";
    writeLanguage(QStringLiteral("Russian.ini"), bytes);
    // The name is lower case while the file is Russian.ini, so the lookup must ignore case to load
    // it.
    applyLanguage(m_components, QStringLiteral("russian"), m_messages);
    EXPECT_EQ(m_label->text(), QStringLiteral("Справка"));
}

} // namespace
