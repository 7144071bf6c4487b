// What a screen reader finds in every window: each control a user can reach has a name to
// read, in the built-in texts and in each shipped language; the pictures used as buttons are
// buttons, page tabs or choices with their state, pressed as the mouse clicks them.
#include "../support/DesktopLocale.h"
#include "../support/QStringPrinting.h"
#include "../support/ShippedLanguagesFolder.h"
#include "app/AllWindows.h"
#include "lang/ApplyLanguage.h"
#include "lang/MessageTable.h"
#include "widgets/ComponentRegistry.h"
#include "widgets/ImageControl.h"
#include "widgets/ProgramWindows.h"
#include "widgets/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The roles of controls a user works with, which a screen reader announces by name.
bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::EditableText:
        return true;
    default:
        return false;
    }
}

// "window/control (class)" for each control of the program's windows with no name, and for
// each picture used as a button without a hint.
QStringList unnamedControls()
{
    QStringList unnamed;
    for (ComponentRegistry *window : ProgramWindows::registries()) {
        for (QWidget *widget : window->window()->findChildren<QWidget *>()) {
            QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
            if (!control || !isControlRole(control->role()))
                continue;
            const auto *picture = qobject_cast<ImageControl *>(widget);
            // A button without a name of its own takes its group box's title, which names
            // no button.
            const auto *group = qobject_cast<QGroupBox *>(widget->parentWidget());
            const QString name = control->text(QAccessible::Name).trimmed();
            if (name.isEmpty() || (picture && picture->toolTip().trimmed().isEmpty()) ||
                (control->role() == QAccessible::Button && group && name == group->title().trimmed()))
                unnamed << QStringLiteral("%1/%2 (%3)")
                               .arg(window->windowName(), widget->objectName(),
                                    QString::fromLatin1(widget->metaObject()->className()));
        }
    }
    return unnamed;
}

QAccessibleInterface *accessibleOf(const QWidget &window, const char *name)
{
    auto *widget = window.findChild<QWidget *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

class AccessibleNamesTest : public ::testing::Test {
protected:
    ShippedLanguagesFolder m_folder;
    ScriptedDialogs m_dialogs;
};

TEST_F(AccessibleNamesTest, EveryControlOfEveryWindowHasANameInEachLanguage)
{
    AllWindows windows;
    EXPECT_EQ(unnamedControls(), QStringList());
    for (const char *language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        MessageTable messages;
        for (ComponentRegistry *window : ProgramWindows::registries())
            applyLanguage(*window, QString::fromLatin1(language), messages);
        EXPECT_EQ(unnamedControls(), QStringList());
    }
}

// The press action is the click: a tab chooses its page, a mode picture its mode; the chosen
// tab and mode are the ones a screen reader calls selected and checked.
TEST_F(AccessibleNamesTest, PicturesUsedAsButtonsAreButtonsTabsAndChoicesWithTheirState)
{
    const DesktopLocale russian("ru_RU.UTF-8"); // the first start shows the built-in texts
    AllWindows windows;
    const QWidget &form = windows.form1;
    const struct {
        const char *name;
        QAccessible::Role role;
        const char *text;
    } pictures[] = {
        {"imClose", QAccessible::Button, "Закрыть"},         {"imExit", QAccessible::Button, "Выход"},
        {"imM_2", QAccessible::PageTab, "2. Выбор формата"}, {"Image7", QAccessible::RadioButton, "Оставить центр"},
        {"imNOKIA", QAccessible::Button, "Nokia"},           {"imFon", QAccessible::Graphic, ""},
    };
    for (const auto &picture : pictures) {
        SCOPED_TRACE(picture.name);
        QAccessibleInterface *control = accessibleOf(form, picture.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role(), picture.role);
        EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(picture.text));
        EXPECT_EQ(control->text(QAccessible::Description), QString::fromUtf8(picture.text));
    }
    auto *film = windows.fmFilm.findChild<QWidget *>(QStringLiteral("imPlay"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(film)->text(QAccessible::Name), QStringLiteral("Воспроизвести"));

    const auto selected = [&](const char *name) { return accessibleOf(form, name)->state().selected; };
    const auto checked = [&](const char *name) { return accessibleOf(form, name)->state().checked; };
    EXPECT_TRUE(selected("imM_1"));
    EXPECT_TRUE(checked("Image7"));
    accessibleOf(form, "imM_3")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form.findChild<QWidget *>(QStringLiteral("pa_3"))->isHidden());
    EXPECT_TRUE(selected("imM_3"));
    EXPECT_FALSE(selected("imM_1"));
    accessibleOf(form, "Image2")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(checked("Image2"));
    EXPECT_FALSE(checked("Image7"));
    EXPECT_EQ(windows.form1.findChild<QWidget *>(QStringLiteral("Image2"))->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(windows.form1.findChild<QWidget *>(QStringLiteral("Image7"))->focusPolicy(), Qt::NoFocus);
    // A mere picture has no press.
    EXPECT_TRUE(accessibleOf(form, "imFon")
                    ->actionInterface()
                    ->actionNames()
                    .filter(QAccessibleActionInterface::pressAction())
                    .isEmpty());
}

// Every button of the video dialog has a hint, in the built-in texts and in each shipped
// language: the push and flat buttons, the transport pictures and the strip's slots; the flat
// buttons that show a sign ("<=", "+") are named by their hint.
TEST_F(AccessibleNamesTest, EveryButtonOfTheVideoDialogHasAHintAndSignsAreNamedByIt)
{
    AllWindows windows;
    const auto withoutHint = [&] {
        QStringList missing;
        for (const Component &component : windows.fmFilm.components().components()) {
            auto *widget = qobject_cast<QWidget *>(component.object());
            if (!widget)
                continue;
            const auto *picture = qobject_cast<ImageControl *>(widget);
            const bool button = qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QCheckBox *>(widget) &&
                                !qobject_cast<QRadioButton *>(widget);
            if ((button || (picture && picture->buttonRole() != ImageControl::ButtonRole::None)) &&
                widget->toolTip().trimmed().isEmpty())
                missing << widget->objectName();
        }
        return missing;
    };
    const auto nameOf = [&](const char *name) {
        return QAccessible::queryAccessibleInterface(windows.fmFilm.findChild<QWidget *>(QString::fromLatin1(name)))
            ->text(QAccessible::Name);
    };
    EXPECT_EQ(withoutHint(), QStringList());
    EXPECT_EQ(nameOf("sbPrev"), QStringLiteral("Предыдущие кадры"));
    EXPECT_EQ(nameOf("SpeedButton5"), QStringLiteral("Взять текущий кадр как начальный"));
    EXPECT_EQ(nameOf("imSel1"), QStringLiteral("Кадр полосы 1"));
    for (const char *language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        MessageTable messages;
        applyLanguage(windows.fmFilm.components(), QString::fromLatin1(language), messages);
        EXPECT_EQ(withoutHint(), QStringList());
        const bool english = QLatin1String(language) == QLatin1String("English");
        EXPECT_EQ(nameOf("sbNext"), english ? QStringLiteral("Next frames") : QStringLiteral("Следующие кадры"));
        EXPECT_EQ(windows.fmFilm.findChild<QWidget *>(QStringLiteral("sbNext"))->property("text").toString(),
                  QStringLiteral("=>"));
    }
}

} // namespace
