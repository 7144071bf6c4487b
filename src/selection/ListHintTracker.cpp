#include "selection/ListHintTracker.h"

bool ListHintTracker::mouseMoved(int row, int top, int textWidth, int clientWidth, const QString &text)
{
    if (row == m_row)
        return false;
    m_row = row;
    if (row < 0) {
        m_top = -1;
        m_hintText.clear();
    } else {
        m_top = top;
        m_hintText = textWidth > clientWidth ? text : QString();
    }
    return true;
}
