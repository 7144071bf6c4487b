#include "lang/LanguageMenu.h"

#include "lang/LanguageFile.h"
#include "widgets/ComponentRegistry.h"

#include <QActionGroup>
#include <QMenu>

void LanguageMenu::build(QMenu *menu, const std::function<void(QAction *item)> &onClick)
{
    auto *group = new QActionGroup(menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const QString &name : LanguageFile::installedNames()) {
        const int index = int(m_items.size());
        auto *item = new QAction(LanguageFile::menuCaption(name), menu);
        item->setObjectName(QStringLiteral("Lang%1").arg(index));
        Component::setTag(item, index);
        item->setCheckable(true);
        item->setActionGroup(group);
        QObject::connect(item, &QAction::triggered, menu, [item, onClick] { onClick(item); });
        menu->addAction(item);
        m_items << item;
        m_names << name;
    }
}

QString LanguageMenu::nameOf(const QAction *item) const
{
    return m_names.value(Component::tagOf(item));
}

void LanguageMenu::mark(const QString &name)
{
    const qsizetype index = m_names.indexOf(name);
    if (index >= 0)
        m_items[index]->setChecked(true);
}
