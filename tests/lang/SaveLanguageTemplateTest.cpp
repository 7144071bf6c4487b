// The language template: what it writes for each kind of component and in which order, how
// it meets a file that already holds a translation, code pages, and a refused write.
#include "lang/SaveLanguageTemplate.h"
#include "base/EightBitText.h"
#include "base/Error.h"
#include "base/IniFile.h"
#include "base/Reasons.h"
#include "lang/ApplyLanguage.h"
#include "lang/MessageTable.h"
#include "widgets/ComponentRegistry.h"
#include "widgets/ImageControl.h"
#include "widgets/Label.h"
#include "widgets/NamedControl.h"
#include "widgets/Panel.h"
#include "widgets/RadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file can't be opened, so a later comparison fails instead of
// reading a missing file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function; when it fails it returns from writeAll only, and the file is
// not written.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A crop-dialog-like window with one component of every kind the template treats apart.
class SaveLanguageTemplateTest : public ::testing::Test {
protected:
    SaveLanguageTemplateTest()
    {
        // The object name becomes the section name and the first key of that section, as in
        // "[fmRezak]" and "fmRezak=...".
        m_form.setObjectName(QStringLiteral("fmRezak"));
        m_form.setWindowTitle(QStringLiteral("Параметры обрезания"));
        // A plain widget of kind Image that is never made a button, so the template writes no key
        // for im1.
        m_components.create<QWidget>(&m_form, QStringLiteral("im1"), ComponentKind::Image, QRect());
        m_button =
            m_components.create<QPushButton>(&m_form, QStringLiteral("Button1"), ComponentKind::PushButton, QRect());
        m_button->setText(QStringLiteral("Отмена"));
        m_group =
            m_components.create<RadioGroup>(&m_form, QStringLiteral("rgColor"), ComponentKind::RadioGroup, QRect());
        m_group->setTitle(QStringLiteral("Цвет рамки"));
        m_group->setItems({QStringLiteral("Черный"), QStringLiteral("Белый")});
        // The label's hint is written as it stands, as lbYa_Hint.
        m_label = createLabel(m_components, &m_form, QStringLiteral("lbYa"), QStringLiteral("50%"), QRect());
        m_label->setToolTip(QStringLiteral("Яркость картинки"));
        // With Tag 11111 this label gets no key at all.
        createLabel(m_components, &m_form, QStringLiteral("Label1"), QStringLiteral("Quorvex"), QRect(), 11111);
        // Only the sheet is registered, not the tab widget. Its caption is written as the tab's
        // text, "Выбранные кадры", and its hint is never written.
        auto *tabs = new QTabWidget(&m_form);
        m_sheet = new QWidget;
        m_sheet->setObjectName(QStringLiteral("TabSheet1"));
        m_sheet->setToolTip(QStringLiteral("never written"));
        tabs->addTab(m_sheet, QStringLiteral("Выбранные кадры"));
        m_components.add(m_sheet, ComponentKind::TabSheet);
        m_check = m_components.create<QCheckBox>(&m_form, QStringLiteral("cbObratn"), ComponentKind::CheckBox, QRect());
        m_check->setText(QStringLiteral("В обратном порядке"));
        auto *speed =
            m_components.create<QToolButton>(&m_form, QStringLiteral("seLeft"), ComponentKind::SpeedButton, QRect());
        speed->setText(QStringLiteral("<="));
        // The panel has no caption, so the template writes "Panel1=" and an empty hint.
        m_panel = m_components.create<Panel>(&m_form, QStringLiteral("Panel1"), ComponentKind::Panel, QRect());
        // A picture made a button writes both its name and a hint that equals that name.
        m_components.create<ImageControl>(&m_form, QStringLiteral("imPlus"), ComponentKind::Image, QRect())
            ->makeButton(ImageControl::ButtonRole::Button, QStringLiteral("Увеличить рамку"));
        auto *list =
            m_components.create<QListWidget>(&m_form, QStringLiteral("lbFrames"), ComponentKind::OtherControl, QRect());
        // A named list writes only its name; its tool tip is never written.
        NamedControl::setName(list, QStringLiteral("Кадры"));
        list->setToolTip(QStringLiteral("never written"));
        // This list was never named, so it gets no key.
        m_components.create<QListWidget>(&m_form, QStringLiteral("lbUnnamed"), ComponentKind::OtherControl, QRect());
        auto *menu = new QAction(QStringLiteral("Язык"), &m_form);
        menu->setObjectName(QStringLiteral("mLang"));
        // The menu item's status tip is written as mLang_Hint.
        menu->setStatusTip(QStringLiteral("Выбор языка"));
        m_components.add(menu, ComponentKind::MenuItem);
        // Fills the table with the Russian defaults, so the STRINGS section written equals
        // kStrings followed by reasonLines().
        m_messages.loadDefaults();
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }

    // Declared first, so the folder is created before the other members and removed after them.
    QTemporaryDir m_folder;
    QWidget m_form;
    // Built after m_form because it takes m_form's address.
    ComponentRegistry m_components{&m_form};
    MessageTable m_messages;
    QPushButton *m_button;
    RadioGroup *m_group;
    QLabel *m_label;
    QWidget *m_sheet;
    QCheckBox *m_check;
    Panel *m_panel;
};

// The STRINGS section as the template writes it from the Russian defaults, in the template's own
// order, which is not alphabetical (for example Conv6 comes before Conv4).
const char *const kStrings = "[STRINGS]\n"
                             "pic1=Картинка\n"
                             "pic2=из\n"
                             "Conv1=Конвертирование прервано.\n"
                             "Warning=Внимание\n"
                             "Conv2=Конвертирование завершено.\n"
                             "EnterFirm1=Ввод фирмы\n"
                             "EnterFirm2=Введите название фирмы:\n"
                             "DeleteFirm=Удалить фирму?\n"
                             "EditFirm1=Редактирование фирмы\n"
                             "EditFirm2=Введите название фирмы:\n"
                             "EnterModel1=Ввод модели телефона\n"
                             "EnterModel2=Введите модель телефона:\n"
                             "DeleteModel=Удалить модель телефона?\n"
                             "EditModel1_=Редактирование модели\n"
                             "EditModel2_=Введите название телефона:\n"
                             "SavePic_=Внимание! Данные размеры картинки будут сохранены. Вы уверены, что хотите "
                             "сохранить их?\n"
                             "ConvertGIF=Конвертирование GIF\n"
                             "SaveFrame=Сохранение кадра\n"
                             "SaveGIF=Сохранение GIF\n"
                             "Rotate=Поворот\n"
                             "GoToFrame=Переходим на кадр\n"
                             "Frame=Кадр\n"
                             "Conv3=Файлов, записанных под другим именем, чтобы не заменить исходные картинки: %1.\n"
                             "Conv6=Файлов, записанных под другим именем, чтобы не заменить уже записанные файлы: %1.\n"
                             "Conv4=Файлов больше заданного предела размера: %1.\n"
                             "Conv5=Файлов, прочитанных с предупреждением: %1.\n"
                             "OpenSkipped=Эти файлы не добавлены в список: их нет или программа не работает с "
                             "такими файлами:\n"
                             "RunResult=Результат конвертирования\n"
                             "RunWritten=Записано файлов: %1, папка: %2\n"
                             "RunNotConverted=Не преобразованы:\n"
                             "FailSkip=Пропустить\n"
                             "FailSkipAll=Пропустить все\n"
                             "FailStop=Остановить\n"
                             "OpenFolder=Открыть папку\n"
                             "RunStop=Остановить\n"
                             "QuitRunning=Идёт конвертирование. Остановить его и выйти?\n"
                             "HelpNotOpened=Справка не открылась: на этом компьютере нет программы для просмотра "
                             "HTML. Справка лежит здесь: %1\n";

// The reasons of the readers and writers close the messages, in the Russian of their table.
QByteArray reasonLines()
{
    // Builds one line per reason in table order, for example a key K and its Russian text R give
    // the line "K=R".
    QByteArray lines;
    for (const Reasons::Entry &reason : Reasons::entries())
        lines += QByteArray(reason.key) + '=' + reason.russian + '\n';
    return lines;
}

// Owned order; no key for the picture, the list never named or the Tag 11111 label; both
// items of the radio group and no more; the tab sheet without a hint; hints as they stand,
// labels and buttons included; a named picture's name and hint, a named list's name alone;
// the messages in the template's own order. A new file is UTF-8.
TEST_F(SaveLanguageTemplateTest, WritesEveryTranslatableTextInOwnedOrder)
{
    // new.ini does not exist yet, so this covers a new file, which the template writes as UTF-8.
    IniFile file(path(QStringLiteral("new.ini")));
    saveLanguageTemplate(m_components, file, m_messages);
    // Keys with empty hints are still written, and an empty line separates the window's section
    // from STRINGS.
    const QByteArray expected = QByteArray("[fmRezak]\n"
                                           "fmRezak=Параметры обрезания\n"
                                           "Button1=Отмена\n"
                                           "Button1_Hint=\n"
                                           "rgColor=Цвет рамки\n"
                                           "rgColor_Hint=\n"
                                           "rgColor_0=Черный\n"
                                           "rgColor_1=Белый\n"
                                           "lbYa=50%\n"
                                           "lbYa_Hint=Яркость картинки\n"
                                           "TabSheet1=Выбранные кадры\n"
                                           "cbObratn=В обратном порядке\n"
                                           "cbObratn_Hint=\n"
                                           "seLeft=<=\n"
                                           "seLeft_Hint=\n"
                                           "Panel1=\n"
                                           "Panel1_Hint=\n"
                                           "imPlus=Увеличить рамку\n"
                                           "imPlus_Hint=Увеличить рамку\n"
                                           "lbFrames=Кадры\n"
                                           "mLang=Язык\n"
                                           "mLang_Hint=Выбор языка\n"
                                           "\n") +
                                kStrings + reasonLines();
    // Decoding the file as UTF-8 before comparing means that a file in another encoding yields
    // different text and fails.
    EXPECT_EQ(QString::fromUtf8(readAll(file.fileName())), QString::fromUtf8(expected));
}

// A file holding a translation: the written window's keys and every message take the texts
// shown now, in place; GENERAL, other windows and keys the template does not write stay.
TEST_F(SaveLanguageTemplateTest, ReplacesInPlaceAndLeavesOtherKeys)
{
    const QString name = path(QStringLiteral("English.ini"));
    // The file holds a translation and extra keys: a GENERAL section, a stale rgColor_5, another
    // window's section and a Custom message.
    writeAll(name, "[GENERAL]\nName=English\n\n"
                   "[fmRezak]\nButton1=Cancel\nButton1_Hint=Stop the run\nrgColor_5=Sixth\n\n"
                   "[Form1]\nLabel9=Help\n\n"
                   "[STRINGS]\npic1=Picture\nCustom=kept\n");
    IniFile file(name);
    saveLanguageTemplate(m_components, file, m_messages);

    EXPECT_EQ(file.readString(QStringLiteral("GENERAL"), QStringLiteral("Name"), {}), QStringLiteral("English"));
    EXPECT_EQ(file.readString(QStringLiteral("Form1"), QStringLiteral("Label9"), {}), QStringLiteral("Help"));
    EXPECT_EQ(file.readString(QStringLiteral("fmRezak"), QStringLiteral("rgColor_5"), {}), QStringLiteral("Sixth"));
    EXPECT_EQ(file.readString(QStringLiteral("STRINGS"), QStringLiteral("Custom"), {}), QStringLiteral("kept"));
    // "Cancel" is replaced by the caption the button shows now.
    EXPECT_EQ(file.readString(QStringLiteral("fmRezak"), QStringLiteral("Button1"), {}), QStringLiteral("Отмена"));
    // The default "x" proves the key is still there with an empty value; a missing key would
    // return "x".
    EXPECT_EQ(file.readString(QStringLiteral("fmRezak"), QStringLiteral("Button1_Hint"), QStringLiteral("x")),
              QString());
    // The translated pic1 is replaced by the current message from the table.
    EXPECT_EQ(file.readString(QStringLiteral("STRINGS"), QStringLiteral("pic1"), {}), QStringLiteral("Картинка"));
    // Saving adds no new sections and keeps the existing ones in their order.
    EXPECT_EQ(file.sectionNames(), (QStringList{"GENERAL", "fmRezak", "Form1", "STRINGS"}));
    // Replaced keys keep their lines; new ones follow the section's last key.
    const QStringList keys = file.keyNames(QStringLiteral("fmRezak"));
    // Button1 and Button1_Hint keep their lines, rgColor_5 stays, and fmRezak is the first new key
    // after them.
    EXPECT_EQ(keys.mid(0, 4), (QStringList{"Button1", "Button1_Hint", "rgColor_5", "fmRezak"}));
}

// Written and read back, every text comes back as it was, Cyrillic included, whether the
// file is new (UTF-8) or already in code page 1251, which it keeps.
TEST_F(SaveLanguageTemplateTest, TextsComeBackExactlyInEitherEncoding)
{
    // Every character here exists in code page 1251, so the text can come back exactly from either
    // file.
    m_button->setText(QStringLiteral("Ёлка «ёж» — №5 ©"));
    m_button->setToolTip(QStringLiteral("Подсказка: «кавычки»"));
    // An equals sign inside a value must come back as part of that value.
    m_group->setItem(1, QStringLiteral("Белый = светлый"));
    m_panel->setCaption(QStringLiteral("Щ"));

    const QString utf8Name = path(QStringLiteral("utf8.ini"));
    const QString cp1251Name = path(QStringLiteral("cp1251.ini"));
    // Seeding the file with 1251 bytes makes it an 8-bit file, and the template keeps that
    // encoding when it writes.
    writeAll(cp1251Name,
             "[GENERAL]\nName=" + EightBitText::encode(QStringLiteral("Русский"), TextEncoding::Cp1251) + "\n");
    for (const QString &name : {utf8Name, cp1251Name}) {
        SCOPED_TRACE(name.toStdString());
        IniFile file(name);
        saveLanguageTemplate(m_components, file, m_messages);

        // A fresh window with the same object name, so that the written section applies to it.
        QWidget other;
        other.setObjectName(QStringLiteral("fmRezak"));
        ComponentRegistry readBack(&other);
        auto *button = readBack.create<QPushButton>(&other, QStringLiteral("Button1"), ComponentKind::PushButton, {});
        auto *group = readBack.create<RadioGroup>(&other, QStringLiteral("rgColor"), ComponentKind::RadioGroup, {});
        // applyLanguage never adds items, so the group needs two empty items to receive rgColor_0
        // and rgColor_1.
        group->setItems({QString(), QString()});
        auto *panel = readBack.create<Panel>(&other, QStringLiteral("Panel1"), ComponentKind::Panel, {});
        MessageTable messages;
        // This overload applies an open IniFile directly, with a fresh message table.
        applyLanguage(readBack, file, messages);

        EXPECT_EQ(other.windowTitle(), m_form.windowTitle());
        EXPECT_EQ(button->text(), m_button->text());
        EXPECT_EQ(button->toolTip(), m_button->toolTip());
        EXPECT_EQ(group->title(), m_group->title());
        EXPECT_EQ(group->item(0), m_group->item(0));
        EXPECT_EQ(group->item(1), m_group->item(1));
        EXPECT_EQ(panel->caption(), m_panel->caption());
        for (const QString &key : MessageTable::keys())
            EXPECT_EQ(messages.text(key), m_messages.text(key)) << key.toStdString();
    }
    // The new file, with no existing encoding to keep, was written as UTF-8.
    EXPECT_TRUE(EightBitText::isValidUtf8(readAll(utf8Name)));
    const QByteArray cp1251 = readAll(cp1251Name);
    // Cyrillic bytes in code page 1251 are not valid UTF-8, so this shows the file stayed 8-bit.
    EXPECT_FALSE(EightBitText::isValidUtf8(cp1251));
    EXPECT_TRUE(cp1251.contains(EightBitText::encode(QStringLiteral("Ёлка «ёж» — №5 ©"), TextEncoding::Cp1251)));
}

// Where the file cannot be written (its folder is a regular file), the error names the path.
TEST_F(SaveLanguageTemplateTest, RefusedWriteRaisesUnableToWrite)
{
    // A regular file named Lang stops the folder being created, so the write has to fail.
    writeAll(path(QStringLiteral("Lang")), "not a folder");
    const QString name = path(QStringLiteral("Lang/default.ini"));
    IniFile file(name);
    Reasons::useEnglish(); // whatever language an earlier test chose
    try {
        // The plural function writes several registries into one file; here the same registry is
        // passed twice.
        saveLanguageTemplates({&m_components, &m_components}, file, m_messages);
        // Reached only when no AppError was thrown.
        FAIL() << "no error";
    } catch (const AppError &error) {
        // The message holds the full path of the file that could not be written.
        EXPECT_EQ(error.message(), QStringLiteral("Unable to write to %1").arg(name));
    }
}

} // namespace
