// The window the language and skin fuzzers apply their files to, without a display (Qt's
// offscreen platform): the main window's name "Form1", one component of every kind the files
// address, and the main window's nine picture controls, so every key a file may hold has a
// component to act on.
#pragma once

#include "skins/MainWindowPictures.h"
#include "widgets/ComponentRegistry.h"
#include "widgets/ImageControl.h"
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

class FuzzWindow : public QWidget {
public:
    FuzzWindow() : m_components(this)
    {
        setObjectName(MainWindowPictures::kWindow);
        resize(400, 300);
        auto *tabs = m_components.create<QTabWidget>(this, QStringLiteral("pc1"), ComponentKind::OtherControl,
                                                     QRect(220, 10, 170, 150));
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
        m_components.create<ImageControl>(this, QStringLiteral("Image1"), ComponentKind::Image, QRect(5, 5, 20, 20));
        for (const MainWindowPictures::Picture &picture : MainWindowPictures::all())
            m_components.create<ImageControl>(this, QString::fromLatin1(picture.image), ComponentKind::Image,
                                              QRect(0, 0, 10, 10));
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
