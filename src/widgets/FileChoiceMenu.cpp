/*
 * Fills a settings submenu with one checkable item per file name, exclusive within the submenu,
 * and keeps the items and names in two parallel lists. An item's tag, its index, leads nameOf back
 * to its name, and mark checks the item for a name.
 */
#include "widgets/FileChoiceMenu.h"

#include "widgets/ComponentRegistry.h"

#include <QActionGroup>
#include <QMenu>

void FileChoiceMenu::build(QMenu *menu, const QString &prefix, const QStringList &names,
                           const std::function<QString(const QString &name)> &captionOf,
                           const std::function<void(QAction *item)> &onClick)
{
    auto *group = new QActionGroup(menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const QString &name : names) {
        // The index counts items from earlier build calls too, because the lists are never
        // cleared, so a second build continues the numbering and tags rather than starting at 0.
        const int index = int(m_items.size());
        auto *item = new QAction(captionOf(name), menu);
        item->setObjectName(prefix + QString::number(index));
        Component::setTag(item, index);
        item->setCheckable(true);
        item->setActionGroup(group);
        QObject::connect(item, &QAction::triggered, menu, [item, onClick] { onClick(item); });
        menu->addAction(item);
        m_items << item;
        m_names << name;
    }
}

QString FileChoiceMenu::nameOf(const QAction *item) const
{
    return m_names.value(Component::tagOf(item));
}

void FileChoiceMenu::mark(const QString &name, Qt::CaseSensitivity letterCase)
{
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        if (m_names[i].compare(name, letterCase) == 0) {
            m_items[i]->setChecked(true);
            return;
        }
    }
}
