// The language submenu of the settings menu: one radio item per language file, each with
// the caption the file gives itself, parallel to the list of language names.
#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

class LanguageMenu {
public:
    // Fills the submenu with items Lang0, Lang1…, owned by it rather than by the window, so
    // language files have no keys for them; the tag of an item is its index in the list.
    void build(QMenu *menu, const std::function<void(QAction *item)> &onClick);

    // The name of the language file behind an item.
    QString nameOf(const QAction *item) const;

    // Marks the first item whose name equals this one exactly, letter case counting, which
    // unmarks the others; with none equal, the marks stay as they are.
    void mark(const QString &name);

private:
    QStringList m_names;
    QList<QAction *> m_items;
};
