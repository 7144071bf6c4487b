#include "widgets/RadioGroup.h"

#include <QRadioButton>

#include <algorithm>

void uncheckRadioButton(QAbstractButton *button)
{
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}

RadioGroup::RadioGroup(QWidget *parent) : QGroupBox(parent)
{
}

void RadioGroup::setItems(const QStringList &items)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_index = -1;
    for (const QString &text : items) {
        auto *button = new QRadioButton(text, this);
        const int index = int(m_buttons.size());
        connect(button, &QRadioButton::toggled, this, [this, index](bool checked) { buttonToggled(index, checked); });
        m_buttons.append(button);
        button->show();
    }
    layoutButtons();
}

QString RadioGroup::item(int index) const
{
    return index >= 0 && index < count() ? m_buttons[index]->text() : QString();
}

void RadioGroup::setItem(int index, const QString &text)
{
    if (index >= 0 && index < count())
        m_buttons[index]->setText(text);
}

void RadioGroup::setItemIndex(int index)
{
    index = std::clamp(index, -1, count() - 1);
    if (index == m_index)
        return;
    if (index >= 0) {
        m_buttons[index]->setChecked(true); // raises the click through buttonToggled
        return;
    }
    m_index = -1;
    for (QRadioButton *button : std::as_const(m_buttons))
        uncheckRadioButton(button);
}

void RadioGroup::buttonToggled(int index, bool checked)
{
    if (!checked || index == m_index)
        return;
    m_index = index;
    emit clicked();
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    layoutButtons();
}

// Items share the box's height evenly below the caption, one per row.
void RadioGroup::layoutButtons()
{
    if (m_buttons.isEmpty())
        return;
    // The contents rectangle already leaves the caption out.
    const QRect area = contentsRect().adjusted(3, 0, -1, -2);
    const int row = std::max(1, area.height() / int(m_buttons.size()));
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry(area.left(), area.top() + i * row, area.width(), std::min(row, 20));
}
