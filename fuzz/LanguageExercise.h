// What the language fuzzer does with each input, shared with the regression test of its
// findings: arbitrary bytes as a language file applied to a window holding a component of
// every kind the language files address (without a display: Qt's offscreen platform), then
// the window's template written back.
#pragma once

#include "FuzzFile.h"
#include "base/Error.h"
#include "base/IniFile.h"
#include "lang/ApplyLanguage.h"
#include "lang/MessageTable.h"
#include "widgets/ComponentRegistry.h"
#include "widgets/Panel.h"
#include "widgets/RadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace LanguageExercise {

// A window named "Form1" with one component of each kind.
class Window : public QWidget {
public:
    Window() : m_components(this)
    {
        setObjectName(QStringLiteral("Form1"));
        auto *tabs = new QTabWidget(this);
        auto *sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet1"));
        tabs->addTab(sheet, QStringLiteral("Page"));
        m_components.add(sheet, ComponentKind::TabSheet);
        m_components.create<QLabel>(this, QStringLiteral("Label1"), ComponentKind::Label, QRect(0, 0, 50, 20));
        m_components.create<QPushButton>(this, QStringLiteral("Button1"), ComponentKind::PushButton, QRect());
        m_components.create<QToolButton>(this, QStringLiteral("SpeedButton1"), ComponentKind::SpeedButton, QRect());
        m_components.create<QCheckBox>(this, QStringLiteral("CheckBox1"), ComponentKind::CheckBox, QRect());
        m_components.create<QRadioButton>(this, QStringLiteral("RadioButton1"), ComponentKind::RadioButton, QRect());
        m_components.create<QGroupBox>(this, QStringLiteral("GroupBox1"), ComponentKind::GroupBox, QRect());
        m_components.create<Panel>(this, QStringLiteral("Panel1"), ComponentKind::Panel, QRect());
        auto *group = m_components.create<RadioGroup>(this, QStringLiteral("rg1"), ComponentKind::RadioGroup, QRect());
        group->setItems({QStringLiteral("One"), QStringLiteral("Two")});
        auto *item = new QAction(this);
        item->setObjectName(QStringLiteral("N1"));
        m_components.add(item, ComponentKind::MenuItem);
        auto *separator = new QAction(this);
        separator->setObjectName(QStringLiteral("N2"));
        separator->setSeparator(true);
        m_components.add(separator, ComponentKind::MenuItem);
    }
    ComponentRegistry &components() { return m_components; }

private:
    ComponentRegistry m_components;
};

// The number of components the file left with a caption.
inline int exercise(Window &window, const uchar *data, qsizetype size)
{
    const FuzzFile file(data, size, QStringLiteral("ini"));
    MessageTable messages;
    try {
        ApplyLanguage(window.components(), IniFile(file.path()), messages);
    } catch (const AppError &) {
    }
    int captioned = 0;
    for (const Component &component : window.components().components())
        captioned += component.caption().isEmpty() ? 0 : 1;
    for (const QString &key : MessageTable::keys())
        (void)messages.text(key);
    return captioned;
}

} // namespace LanguageExercise
