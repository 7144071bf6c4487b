/*
 * Wraps each registered object in a Component that reads and writes its caption, hint and radio
 * items. Each Component picks the Qt property to use by trying the object's type in a fixed order.
 * A ComponentRegistry holds these in registration order. It records itself as a property on its
 * window so that of() can find it from the window alone. It also lets the window replace how its
 * caption is read and written.
 */
#include "widgets/ComponentRegistry.h"

#include "widgets/NamedControl.h"
#include "widgets/Panel.h"
#include "widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace {

// Read back with toInt, so an object that never got a tag reads 0.
const char *const kTagProperty = "Tag";
// Holds the registry's address as a void pointer; of() casts it back.
const char *const kRegistryProperty = "componentRegistry";

// A tab sheet is a page of a tab widget; its caption is the tab's text.
QTabWidget *tabWidgetOf(QWidget *page, int *index)
{
    // A tab widget keeps its pages inside its own stack, so the search climbs past the direct
    // parent. It stops at the first tab widget and gives nullptr when the page is not one of its
    // tabs.
    for (QWidget *parent = page->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(parent)) {
            *index = tabs->indexOf(page);
            return *index >= 0 ? tabs : nullptr;
        }
    }
    return nullptr;
}

} // namespace

QString Component::name() const
{
    // The QPointer turns null once the object is destroyed, so a dead component has an empty name.
    return m_object ? m_object->objectName() : QString();
}

int Component::tagOf(const QObject *object)
{
    return object ? object->property(kTagProperty).toInt() : 0;
}

void Component::setTag(QObject *object, int tag)
{
    object->setProperty(kTagProperty, tag);
}

// A separator reads "-", the caption that makes a menu item a line; it stays a line
// whatever caption it is given, since a menu would print its text.
QString Component::caption() const
{
    // The first match wins, so a named control reports its accessible name rather than its button
    // text.
    if (NamedControl::isNamed(m_object))
        return static_cast<QWidget *>(m_object.data())->accessibleName();
    if (auto *action = qobject_cast<QAction *>(m_object))
        return action->isSeparator() ? QStringLiteral("-") : action->text();
    if (auto *group = qobject_cast<QGroupBox *>(m_object))
        return group->title();
    if (auto *button = qobject_cast<QAbstractButton *>(m_object))
        return button->text();
    if (auto *panel = qobject_cast<Panel *>(m_object))
        return panel->caption();
    if (auto *label = qobject_cast<QLabel *>(m_object))
        return label->text();
    // Only components registered as tab sheets take their caption from the tab. Other widgets
    // placed on a tab report nothing.
    if (auto *widget = qobject_cast<QWidget *>(m_object); widget && m_kind == ComponentKind::TabSheet) {
        int index = -1;
        if (QTabWidget *tabs = tabWidgetOf(widget, &index))
            return tabs->tabText(index);
    }
    // Anything not matched above, a non-visual component for instance, has no caption.
    return QString();
}

void Component::setCaption(const QString &text) const
{
    if (NamedControl::isNamed(m_object)) {
        NamedControl::setName(static_cast<QWidget *>(m_object.data()), text);
        return;
    }
    if (auto *action = qobject_cast<QAction *>(m_object)) {
        // A separator ignores the text, so it keeps reading "-".
        if (!action->isSeparator())
            action->setText(text);
    } else if (auto *group = qobject_cast<QGroupBox *>(m_object))
        group->setTitle(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(m_object))
        button->setText(text);
    else if (auto *panel = qobject_cast<Panel *>(m_object))
        panel->setCaption(text);
    else if (auto *label = qobject_cast<QLabel *>(m_object))
        label->setText(text);
    else if (auto *widget = qobject_cast<QWidget *>(m_object); widget && m_kind == ComponentKind::TabSheet) {
        int index = -1;
        if (QTabWidget *tabs = tabWidgetOf(widget, &index))
            tabs->setTabText(index, text);
    }
}

// A menu item's hint is its status text: its tooltip would fall back to the caption.
QString Component::hint() const
{
    // Actions are checked before widgets, so a menu item never reports its tooltip.
    if (auto *action = qobject_cast<QAction *>(m_object))
        return action->statusTip();
    if (auto *widget = qobject_cast<QWidget *>(m_object))
        return widget->toolTip();
    return QString();
}

void Component::setHint(const QString &text) const
{
    if (auto *action = qobject_cast<QAction *>(m_object))
        action->setStatusTip(text);
    else if (auto *widget = qobject_cast<QWidget *>(m_object))
        widget->setToolTip(text);
}

int Component::itemCount() const
{
    // Anything that is not a RadioGroup counts no items and ignores item writes.
    auto *group = qobject_cast<RadioGroup *>(m_object);
    return group ? group->count() : 0;
}

QString Component::item(int index) const
{
    auto *group = qobject_cast<RadioGroup *>(m_object);
    return group ? group->item(index) : QString();
}

void Component::setItem(int index, const QString &text) const
{
    if (auto *group = qobject_cast<RadioGroup *>(m_object))
        group->setItem(index, text);
}

ComponentRegistry::ComponentRegistry(QWidget *window) : m_window(window)
{
    m_window->setProperty(kRegistryProperty, QVariant::fromValue(static_cast<void *>(this)));
}

QString ComponentRegistry::windowCaption() const
{
    // Each direction falls back to the window title on its own, so installing only a reader still
    // writes the plain title.
    return m_readCaption ? m_readCaption() : m_window->windowTitle();
}

void ComponentRegistry::setWindowCaption(const QString &caption) const
{
    if (m_writeCaption)
        m_writeCaption(caption);
    else
        m_window->setWindowTitle(caption);
}

void ComponentRegistry::setCaptionAccess(std::function<QString()> read, std::function<void(const QString &)> write)
{
    m_readCaption = std::move(read);
    m_writeCaption = std::move(write);
}

ComponentRegistry::~ComponentRegistry()
{
    // The property is cleared only while it still names this registry, so a newer registry set on
    // the same window stays reachable.
    if (of(m_window) == this)
        m_window->setProperty(kRegistryProperty, QVariant());
}

ComponentRegistry *ComponentRegistry::of(const QWidget *window)
{
    // A window without the property yields a null pointer, as does a null window.
    return window ? static_cast<ComponentRegistry *>(window->property(kRegistryProperty).value<void *>()) : nullptr;
}

const Component *ComponentRegistry::find(const QString &name) const
{
    // This is a linear search in registration order; with two components of one name, the first
    // registered is found.
    for (const Component &component : m_components) {
        if (component.name() == name)
            return &component;
    }
    return nullptr;
}
