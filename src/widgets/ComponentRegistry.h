// The components a window owns, in the order it owns them, with their names, tags and
// kinds. Language and skin files address components through this list, so applying or
// exporting them is one loop over it rather than code per window.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

enum class ComponentKind {
    MenuItem,
    GroupBox,
    CheckBox,
    RadioButton,
    RadioGroup,
    Panel,
    Label,
    TabSheet,
    SpeedButton,
    PushButton,
    Image,
    OtherControl,
    NonVisual,
};

// One owned component. Its name is the object's objectName; its tag lives on the object
// (property "Tag"), so a handler can read the tag of whatever sent it.
class Component {
public:
    Component(QObject *object, ComponentKind kind) : m_object(object), m_kind(kind) {}

    QObject *object() const { return m_object; }
    ComponentKind kind() const { return m_kind; }
    QString name() const;
    int tag() const { return tagOf(m_object); }

    // Caption and hint as the user sees them; empty for components that have none. A named
    // control's caption is its name (see NamedControl), a button showing only an icon included.
    QString caption() const;
    void setCaption(const QString &text) const;
    QString hint() const;
    void setHint(const QString &text) const;

    // The item list of a radio group; no items for anything else.
    int itemCount() const;
    QString item(int index) const;
    void setItem(int index, const QString &text) const;

    static int tagOf(const QObject *object);
    static void setTag(QObject *object, int tag);

private:
    QPointer<QObject> m_object;
    ComponentKind m_kind;
};

class ComponentRegistry {
public:
    // The registry makes itself known to its window, so code that holds only the window (the
    // template exports walking every window of the program) can reach its components.
    explicit ComponentRegistry(QWidget *window);
    ~ComponentRegistry();
    ComponentRegistry(const ComponentRegistry &) = delete;
    ComponentRegistry &operator=(const ComponentRegistry &) = delete;

    // The registry of a window; nullptr for a window that keeps none.
    static ComponentRegistry *of(const QWidget *window);

    QWidget *window() const { return m_window; }
    // The window's component name (section of language and skin files).
    QString windowName() const { return m_window->objectName(); }
    // The caption language files give the window under its name: its title, unless the
    // window adds to its title what it shows (setCaptionAccess).
    QString windowCaption() const;
    void setWindowCaption(const QString &caption) const;
    // For a window whose title is its caption and more (the video dialog names its file).
    void setCaptionAccess(std::function<QString()> read, std::function<void(const QString &)> write);

    // Registers an object that already carries its objectName; returns it for chaining.
    template <class T> T *add(T *object, ComponentKind kind, int tag = 0)
    {
        Component::setTag(object, tag);
        m_components.emplace_back(object, kind);
        return object;
    }

    // Makes a component on `parent`, names and places it, and registers it.
    template <class T>
    T *create(QWidget *parent, const QString &name, ComponentKind kind, const QRect &geometry, int tag = 0)
    {
        T *object = new T(parent);
        object->setObjectName(name);
        object->setGeometry(geometry);
        return add(object, kind, tag);
    }

    const std::vector<Component> &components() const { return m_components; }
    const Component *find(const QString &name) const;

    template <class T> T *get(const QString &name) const
    {
        const Component *component = find(name);
        return component ? qobject_cast<T *>(component->object()) : nullptr;
    }

private:
    QWidget *m_window;
    std::vector<Component> m_components;
    std::function<QString()> m_readCaption;
    std::function<void(const QString &)> m_writeCaption;
};
