/*
 * Chosen entries are reported once per action. During a mouse press, selection changes are
 * silenced, the choice is restored, and the press emits itself. Keyboard and other changes emit
 * from selectionChanged.
 */
#include "widgets/ChoiceList.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

ChoiceList::ChoiceList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString ChoiceList::chosenText() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void ChoiceList::mousePressEvent(QMouseEvent *event)
{
    {
        // The flag is reset when this block ends, before the press emits.
        const QScopedValueRollback pressing(m_pressing, true);
        QListWidget::mousePressEvent(event);
        keepChoice();
    }
    // A press on empty space below the entries reports nothing.
    if (itemAt(event->position().toPoint()))
        emit chosen();
}

void ChoiceList::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListWidget::selectionChanged(selected, deselected);
    if (m_pressing)
        return;
    if (selectedItems().isEmpty())
        keepChoice(); // selecting it again comes back here and reports it
    else
        emit chosen();
}

void ChoiceList::keepChoice()
{
    // Without a current entry there is nothing to restore, and the list stays with none.
    if (selectedItems().isEmpty() && currentItem())
        currentItem()->setSelected(true);
}
