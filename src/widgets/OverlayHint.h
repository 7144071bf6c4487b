// A tooltip laid over a control's own text (the whole text of a list entry that is cut off).
// Unlike Qt's tooltip, which hides as soon as the pointer enters it, this one lets the pointer
// through from the moment it appears, so it stays while the pointer rests on the entry; its
// owner hides it when the pointer moves to another entry or leaves the control.
#pragma once

#include <QLabel>

class OverlayHint : public QLabel {
public:
    // A hint of `owner`'s window, styled like the desktop's tooltips.
    explicit OverlayHint(QWidget *owner);

    // Shows the text with the hint's top-left corner at the global position.
    void showAt(const QPoint &globalTopLeft, const QString &text);
};
