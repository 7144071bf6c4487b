// The selection list's tooltip: an entry whose text is cut off by the list's width shows its
// whole text in a tooltip laid exactly over the entry; an entry that fits shows none.
#pragma once

#include <QPoint>
#include <QString>

class ListHintTracker {
public:
    // The mouse moved over the list onto row (-1 for no entry), whose top edge in the list's
    // client coordinates is top and whose text is textWidth wide in the list's font. Returns
    // true when the row changed: a tooltip being shown must then be cancelled.
    bool mouseMoved(int row, int top, int textWidth, int clientWidth, const QString &text);

    int row() const { return m_row; }
    // The tooltip's text; empty when the entry fits or no entry is under the mouse.
    const QString &hintText() const { return m_hintText; }
    // Where the tooltip's top-left corner goes, in the list's client coordinates.
    QPoint hintOrigin() const { return QPoint(0, m_top); }

private:
    int m_row = -1;
    int m_top = -1;
    QString m_hintText;
};
