// The video dialog's picture: the display panel the video is fitted into, and the selection
// frame over it with the target's proportions, which the user drags and zooms; or, where the
// GIF is stretched or fitted from the whole video, a frame over all of it that stays put. Sizes
// are rounded to the nearest pixel, halves to the even neighbour. The frame also says where the
// video lands in the GIF's pictures, so that the part under it fills them.
#pragma once

#include "convert/FitMode.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class SelectionFrame {
public:
    // The display panel for a video of `video` size in a viewing area of `area` size: as
    // large as fits inside the area's one-pixel border, with the video's proportions.
    static QSize fitDisplay(const QSize &video, const QSize &area);

    // The frame for a video of `video` size shown on the panel, fitted to `target` as page 3
    // says. Cropping: a frame of the target's proportions, as wide or as high as the panel,
    // movable along the other direction, where `anchor` keeps the part of a picture cropped to
    // the target: in its corner, else in the middle (the hand-picked anchor starts there too:
    // the user places the frame). Stretching and fitting keep the whole video: the frame covers
    // the panel and neither moves nor changes its size.
    void place(const QSize &panel, const QSize &target, FitMode mode, CropAnchor anchor, const QSize &video);

    // Whether the whole video goes into the GIF's pictures, leaving no part to choose.
    bool takesWholeVideo() const { return m_wholeVideo; }
    // The size of the GIF's pictures: the target's, or the video's scaled into it when fitting.
    QSize pictureSize() const { return m_picture; }
    QRect rect() const { return m_rect; }
    bool canMoveX() const { return m_allowMoveX; }
    bool canMoveY() const { return m_allowMoveY; }
    bool canEnlarge() const { return m_canEnlarge; }
    bool canShrink() const { return m_canShrink; }

    // Where the whole video lands, in the pixels of a picture of `pictureSize`, so that the
    // part under the frame fills that picture. Until the frame moves or changes its size this
    // is exactly where a picture of the video's size, fitted to the target as page 3 says,
    // lands; afterwards the panel's place scaled from the frame's.
    QRect drawRect() const { return m_drawRect; }

    // A button went down at `point` inside the frame.
    void pressed(const QPoint &point);
    // The mouse moved to `point` inside the frame with the left button held.
    void dragged(const QPoint &point);

    // Ten pixels wider (and higher in proportion), kept inside the panel.
    void enlarge();
    // Ten pixels narrower, down to a width of about 90. A frame over the whole video keeps
    // its size either way.
    void shrink();

private:
    void follow(const QRect &before);

    QSize m_panel;
    QSize m_target;
    QSize m_picture;
    QRect m_rect;
    QRect m_drawRect;
    QPoint m_grab;
    bool m_allowMoveX = false;
    bool m_allowMoveY = false;
    bool m_canEnlarge = true;
    bool m_canShrink = true;
    bool m_wholeVideo = false;
};
