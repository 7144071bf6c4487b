/*
 * Tests the registry that keeps a form's widgets and actions under names, kinds and tags and
 * answers for them through a uniform Component view. Objects are registered in one of three ways:
 * create builds a child of the form, add takes an object built elsewhere, and createLabel makes a
 * label. Each test then reads them back in registration order, by name or by type. Captions, hints
 * and radio-group items are read and written through the Component, and the changes are checked on
 * the Qt objects behind it.
 */
#include "widgets/ComponentRegistry.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/RadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class ComponentRegistryTest : public ::testing::Test {
protected:
    // The name is set in the constructor body, after m_components has been built, yet windowName
    // still returns Form1, so the registry reads the form's name when asked.
    ComponentRegistryTest() { m_form.setObjectName(QStringLiteral("Form1")); }

    QWidget m_form;
    // Declared after m_form because members are built in declaration order, so the form exists
    // before the registry is given its address.
    ComponentRegistry m_components{&m_form};
};

TEST_F(ComponentRegistryTest, KeepsTheOwnedOrderNamesAndTags)
{
    createLabel(m_components, &m_form, QStringLiteral("Label9"), QStringLiteral("Помощь"), QRect(0, 0, 50, 20), 11111);
    m_components.create<QPushButton>(&m_form, QStringLiteral("btnGo"), ComponentKind::PushButton, QRect());
    m_components.create<Panel>(&m_form, QStringLiteral("pa_1"), ComponentKind::Panel, QRect(), 3);

    QStringList names;
    // components() keeps registration order, not name order: Label9, btnGo, then pa_1.
    for (const Component &component : m_components.components())
        names << component.name();
    EXPECT_EQ(names, (QStringList{"Label9", "btnGo", "pa_1"}));
    EXPECT_EQ(m_components.find(QStringLiteral("Label9"))->tag(), 11111);
    // btnGo was created without a tag, so it reads 0, while Label9 carries the 11111 passed to
    // createLabel.
    EXPECT_EQ(m_components.find(QStringLiteral("btnGo"))->tag(), 0);
    // tagOf takes the widget itself, here the Panel returned by get, and reads back the 3 given to
    // create.
    EXPECT_EQ(Component::tagOf(m_components.get<Panel>(QStringLiteral("pa_1"))), 3);
    EXPECT_EQ(m_components.find(QStringLiteral("nothing")), nullptr);
    // btnGo exists but is a QPushButton, so asking for it as a QLabel yields nullptr instead of a
    // wrongly typed widget.
    EXPECT_EQ(m_components.get<QLabel>(QStringLiteral("btnGo")), nullptr);
    EXPECT_EQ(m_components.windowName(), QStringLiteral("Form1"));
}

// Every kind with a caption reads and writes it, and its hint, through the registry.
TEST_F(ComponentRegistryTest, CaptionsAndHintsOfEveryKind)
{
    auto *tabs = new QTabWidget(&m_form);
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TabSheet1"));
    tabs->addTab(sheet, QStringLiteral("first"));
    // The sheet is put into the QTabWidget before it is registered because its caption lives there
    // as tab text, which the tabText check at the end relies on.
    m_components.add(sheet, ComponentKind::TabSheet);
    auto *action = new QAction(QStringLiteral("first"), &m_form);
    action->setObjectName(QStringLiteral("N3"));
    // A menu item's hint ends up in the action's status tip, as checked after the loop.
    m_components.add(action, ComponentKind::MenuItem);
    m_components.create<QGroupBox>(&m_form, QStringLiteral("GroupBox1"), ComponentKind::GroupBox, QRect())
        ->setTitle(QStringLiteral("first"));
    m_components.create<QCheckBox>(&m_form, QStringLiteral("cbAlways"), ComponentKind::CheckBox, QRect())
        ->setText(QStringLiteral("first"));
    m_components.create<QRadioButton>(&m_form, QStringLiteral("rbCenter"), ComponentKind::RadioButton, QRect())
        ->setText(QStringLiteral("first"));
    m_components.create<RadioGroup>(&m_form, QStringLiteral("rg1"), ComponentKind::RadioGroup, QRect())
        ->setTitle(QStringLiteral("first"));
    m_components.create<Panel>(&m_form, QStringLiteral("p1"), ComponentKind::Panel, QRect())
        ->setCaption(QStringLiteral("first"));
    createLabel(m_components, &m_form, QStringLiteral("Label1"), QStringLiteral("first"), QRect());
    m_components.create<QPushButton>(&m_form, QStringLiteral("btnGo"), ComponentKind::PushButton, QRect())
        ->setText(QStringLiteral("first"));

    // Each Component is reached through a const reference, yet setCaption and setHint still change
    // the object behind it.
    for (const Component &component : m_components.components()) {
        SCOPED_TRACE(component.name().toStdString());
        EXPECT_EQ(component.caption(), QStringLiteral("first"));
        EXPECT_EQ(component.hint(), QString());
        component.setCaption(QStringLiteral("second"));
        component.setHint(QStringLiteral("hint"));
        EXPECT_EQ(component.caption(), QStringLiteral("second"));
        EXPECT_EQ(component.hint(), QStringLiteral("hint"));
    }
    // The tab sheet's caption was written to its tab, and the menu item's hint to the action's
    // status tip.
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("second"));
    EXPECT_EQ(action->statusTip(), QStringLiteral("hint"));
}

TEST_F(ComponentRegistryTest, RadioGroupItemsAreReplacedButNeverAdded)
{
    auto *group = m_components.create<RadioGroup>(&m_form, QStringLiteral("rg1"), ComponentKind::RadioGroup, QRect());
    group->setItems({QStringLiteral("a"), QStringLiteral("b")});
    const Component &component = *m_components.find(QStringLiteral("rg1"));
    EXPECT_EQ(component.itemCount(), 2);
    component.setItem(1, QStringLiteral("B"));
    // Index 5 is past the two items, so setItem leaves the list unchanged instead of growing it,
    // and item(5) reads back an empty string.
    component.setItem(5, QStringLiteral("X"));
    EXPECT_EQ(component.itemCount(), 2);
    EXPECT_EQ(component.item(0), QStringLiteral("a"));
    EXPECT_EQ(component.item(1), QStringLiteral("B"));
    EXPECT_EQ(component.item(5), QString());
}

} // namespace
