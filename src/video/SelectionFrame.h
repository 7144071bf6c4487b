// The video dialog's picture: the display panel the video is fitted into, and the selection
// frame over it with the target's proportions, which the user drags and zooms. Sizes are
// rounded to the nearest pixel, halves to the even neighbour.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class SelectionFrame {
public:
    // The display panel for a video of `video` size in a viewing area of `area` size: as
    // large as fits inside the area's one-pixel border, with the video's proportions.
    static QSize fitDisplay(const QSize &video, const QSize &area);

    // A frame of the target's proportions at the panel's top-left corner, as wide or as high
    // as the panel, movable along the other direction.
    void place(const QSize &panel, const QSize &target);

    QRect rect() const { return m_rect; }
    bool canMoveX() const { return m_allowMoveX; }
    bool canMoveY() const { return m_allowMoveY; }
    bool canEnlarge() const { return m_canEnlarge; }
    bool canShrink() const { return m_canShrink; }

    // A button went down at `point` inside the frame.
    void pressed(const QPoint &point);
    // The mouse moved to `point` inside the frame with the left button held.
    void dragged(const QPoint &point);

    // Ten pixels wider (and higher in proportion), kept inside the panel.
    void enlarge();
    // Ten pixels narrower, down to a width of about 90.
    void shrink();

private:
    QSize m_panel;
    QRect m_rect;
    QPoint m_grab;
    bool m_allowMoveX = false;
    bool m_allowMoveY = false;
    bool m_canEnlarge = true;
    bool m_canShrink = true;
};
