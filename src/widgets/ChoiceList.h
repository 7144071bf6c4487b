// A list in which the user chooses one entry, reporting each choice as a click: `chosen` is
// emitted once the entry is selected, for every entry picked with the mouse (a press on the
// entry already chosen included) or with the keyboard. A chosen entry stays chosen: a
// Ctrl+click or Ctrl+Space on it cannot leave the list with none. Choices made by code under a
// QSignalBlocker raise nothing.
#pragma once

#include <QListWidget>

class ChoiceList : public QListWidget {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget *parent = nullptr);

    // The chosen entry's text; empty when the list has none chosen.
    QString chosenText() const;

signals:
    void chosen();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    // Selects the current entry again when a toggle or a press has left none selected.
    void keepChoice();

    // A mouse press moves the current entry before it selects it; the press reports the
    // choice itself once both are done.
    bool m_pressing = false;
};
