// A submenu of the settings menu that lists files to choose from (languages, skins): one
// radio item per file, each with the caption the file gives itself, parallel to the list of
// the files' names.
#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

class FileChoiceMenu {
public:
    // Fills the submenu with items <prefix>0, <prefix>1…, owned by it rather than by the window,
    // so language and skin files have no keys for them; the tag of an item is its index in the list.
    void build(QMenu *menu, const QString &prefix, const QStringList &names,
               const std::function<QString(const QString &name)> &captionOf,
               const std::function<void(QAction *item)> &onClick);

    // The name of the file behind an item.
    QString nameOf(const QAction *item) const;

    // Marks the first item whose name equals this one, which unmarks the others; with none
    // equal, the marks stay as they are.
    void mark(const QString &name, Qt::CaseSensitivity letterCase);

private:
    QStringList m_names;
    QList<QAction *> m_items;
};
