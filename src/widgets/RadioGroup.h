// A radio group: a captioned box of radio items, one chosen at a time or none. Its click
// is raised whenever the chosen item changes, by the user or by setItemIndex, but not when
// the choice is cleared; handlers that set a neighbour's item rely on that.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QRadioButton;

// Unchecks a radio button even when it is the checked one of its group, which Qt itself
// refuses; nothing is raised.
void uncheckRadioButton(QAbstractButton *button);

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    int count() const { return int(m_buttons.size()); }
    QString item(int index) const;
    void setItem(int index, const QString &text);

    // -1 when no item is chosen.
    int itemIndex() const { return m_index; }
    void setItemIndex(int index);

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutButtons();
    void buttonToggled(int index, bool checked);

    QList<QRadioButton *> m_buttons;
    int m_index = -1;
};
