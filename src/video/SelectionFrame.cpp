/*
 * Keeps the selection frame on the preview panel and the draw rectangle that places the video in
 * the target picture. place() sets both up for a fit mode: the whole-video modes take
 * computeGeometry's result and allow no moving or zooming, while Crop gives the frame the target's
 * aspect ratio inside the panel. pressed() and dragged(), enlarge() and shrink() then change the
 * frame, and follow() works the draw rectangle out from it.
 */
#include "video/SelectionFrame.h"

#include "base/Arithmetic.h"
#include "convert/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kZoomStep = 10;
constexpr int kSmallestWidth = 100; // no shrinking from this width or below

// The frame's coordinate moved by the mouse, kept inside the panel.
int movedWithin(int start, int delta, int size, int panelSize)
{
    // For example, start 300 with delta 200 for a frame 200 wide in a 533-pixel panel ends at 333;
    // a negative result clamps to 0.
    return std::min(std::max(start + delta, 0), panelSize - size);
}

} // namespace

QSize SelectionFrame::fitDisplay(const QSize &video, const QSize &area)
{
    if (video.isEmpty() || area.isEmpty())
        return QSize(std::max(area.width() - 2, 0), std::max(area.height() - 2, 0));
    const double videoRatio = double(video.width()) / video.height();
    // For example, a 1920×1080 video in a 535×400 area is relatively wider, so it gets 533 × 299,
    // with the height truncated.
    if (videoRatio > double(area.width()) / area.height()) {
        const int width = area.width() - 2;
        return QSize(width, int(double(width) * video.height() / video.width()));
    }
    const int height = area.height() - 2;
    return QSize(int(double(height) * video.width() / video.height()), height);
}

void SelectionFrame::place(const QSize &panel, const QSize &target, FitMode mode, CropAnchor anchor, const QSize &video)
{
    m_panel = panel;
    m_target = target;
    // Defaults: the picture at the target size, the frame over the whole panel, and the video
    // drawn over the whole target.
    m_picture = target;
    m_rect = QRect(QPoint(0, 0), panel);
    m_drawRect = QRect(QPoint(0, 0), target);
    m_wholeVideo = mode != FitMode::Crop;
    m_canEnlarge = !m_wholeVideo;
    m_canShrink = !m_wholeVideo;
    if (m_wholeVideo) {
        const OutputGeometry geometry = computeGeometry(video, target, mode, anchor);
        m_picture = geometry.target;
        m_drawRect = geometry.drawRect.rect();
        m_allowMoveX = false;
        m_allowMoveY = false;
        return;
    }
    if (panel.isEmpty() || target.isEmpty())
        return;
    const double panelRatio = double(panel.width()) / panel.height();
    const double targetRatio = double(target.width()) / target.height();
    // For example, with a 533×400 panel and a 640×360 target, the target is wider, so the frame
    // spans 533 pixels by 360×533/640 ≈ 299.8 rows and slides only up and down.
    if (panelRatio < targetRatio) {
        m_rect.setHeight(nearest(double(target.height()) * panel.width() / target.width()));
        m_allowMoveX = false;
        m_allowMoveY = true;
    } else if (panelRatio > targetRatio) {
        m_rect.setWidth(nearest(double(target.width()) * panel.height() / target.height()));
        m_allowMoveX = true;
        m_allowMoveY = false;
    }
    m_rect.moveTopLeft(anchoredPlace(panel, m_rect.size(), anchor));
    // Without a video size the draw rectangle stays the whole target.
    if (!video.isEmpty())
        m_drawRect = computeGeometry(video, target, FitMode::Crop, anchor).drawRect.rect();
}

void SelectionFrame::pressed(const QPoint &point)
{
    // dragged() measures its offset from this point.
    m_grab = point;
}

void SelectionFrame::dragged(const QPoint &point)
{
    const QRect before = m_rect;
    if (m_allowMoveX)
        m_rect.moveLeft(movedWithin(m_rect.left(), point.x() - m_grab.x(), m_rect.width(), m_panel.width()));
    if (m_allowMoveY)
        m_rect.moveTop(movedWithin(m_rect.top(), point.y() - m_grab.y(), m_rect.height(), m_panel.height()));
    follow(before);
}

void SelectionFrame::enlarge()
{
    if (m_rect.width() >= m_panel.width() || m_rect.height() >= m_panel.height()) {
        m_canEnlarge = false;
        return;
    }
    const QRect before = m_rect;
    const int oldWidth = m_rect.width();
    m_rect.setWidth(oldWidth + kZoomStep);
    // For example, a frame 200×113 grows to 210 wide and 113×210/200 ≈ 118.65 high, keeping its
    // ratio.
    m_rect.setHeight(nearest(double(m_rect.height()) * m_rect.width() / oldWidth));
    m_allowMoveX = true;
    m_allowMoveY = true;
    // An overshoot is cut back to the panel's size with the ratio kept, and the frame can then
    // neither grow nor move along that axis.
    if (m_rect.width() > m_panel.width()) {
        const int wide = m_rect.width();
        m_rect.setWidth(m_panel.width());
        m_rect.setHeight(nearest(double(m_rect.height()) * m_panel.width() / wide));
        m_allowMoveX = false;
        m_canEnlarge = false;
    }
    if (m_rect.height() > m_panel.height()) {
        const int high = m_rect.height();
        m_rect.setHeight(m_panel.height());
        m_rect.setWidth(nearest(double(m_rect.width()) * m_panel.height() / high));
        m_allowMoveY = false;
        m_canEnlarge = false;
    }
    // right() is left + width − 1, so a frame reaching past the panel is pushed back flush with
    // its edge.
    if (m_rect.right() >= m_panel.width())
        m_rect.moveLeft(m_panel.width() - m_rect.width());
    if (m_rect.bottom() >= m_panel.height())
        m_rect.moveTop(m_panel.height() - m_rect.height());
    m_canShrink = true;
    follow(before);
}

void SelectionFrame::shrink()
{
    if (m_wholeVideo)
        return;
    // The test is on the width before the step: 105 shrinks to 95, and the next call refuses.
    if (m_rect.width() <= kSmallestWidth) {
        m_canShrink = false;
        return;
    }
    const QRect before = m_rect;
    const int oldWidth = m_rect.width();
    m_rect.setWidth(oldWidth - kZoomStep);
    // Left and top stay put, so the frame shrinks towards its top-left corner.
    m_rect.setHeight(nearest(double(m_rect.height()) * m_rect.width() / oldWidth));
    m_allowMoveX = true;
    m_allowMoveY = true;
    m_canEnlarge = true;
    follow(before);
}

// A frame moved or resized by the user: the panel scaled so that the frame covers the target,
// each edge of the frame on an edge of the target.
void SelectionFrame::follow(const QRect &before)
{
    // An empty frame would make the scaling below divide by zero.
    if (m_rect == before || m_rect.isEmpty())
        return;
    const auto scaled = [](int pixels, int target, int frame) {
        return nearestQuotient(std::int64_t(pixels) * target, frame);
    };
    // For example, with a 533×400 panel, a 640×360 target and a 533×300 frame at (0, 50), the draw
    // rectangle is (0, −60, 640, 480): the panel's 400 rows are stretched to 480, with the frame's
    // top on the target's row 0.
    const int left = -scaled(m_rect.left(), m_target.width(), m_rect.width());
    const int top = -scaled(m_rect.top(), m_target.height(), m_rect.height());
    const int right = scaled(m_panel.width() - m_rect.left(), m_target.width(), m_rect.width());
    const int bottom = scaled(m_panel.height() - m_rect.top(), m_target.height(), m_rect.height());
    m_drawRect = QRect(left, top, right - left, bottom - top);
}
