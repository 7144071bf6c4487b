#include "convert/CropDialogModel.h"

#include "convert/Geometry.h"

#include "base/Arithmetic.h"
#include "picture/Brightness.h"
#include "picture/QuarterTurns.h"
#include "picture/Resampler.h"

#include <algorithm>

namespace {

// a x b / c to the nearest whole pixel, never less than one: a picture or frame one pixel thin
// would otherwise get a side of none, and no scale could be taken from it.
int proportionalSide(qint64 a, qint64 b, qint64 c)
{
    return std::max(1, nearestQuotient(a * b, c));
}

// The picture as shown: scaled to the display size with the resampling filter.
QImage atDisplaySize(const QImage &picture, QSize display)
{
    if (picture.size() == display)
        return picture;
    return Resampler::scaled(picture, display);
}

} // namespace

FrameKey frameKeyFor(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    switch (qtKey) {
    case Qt::Key_Plus:
        return FrameKey::Grow;
    case Qt::Key_Equal: // the main keyboard's plus key, unshifted
        return keypad ? FrameKey::None : FrameKey::Grow;
    case Qt::Key_Minus:
        return FrameKey::Shrink;
    case Qt::Key_Underscore: // the main keyboard's minus key, shifted
        return keypad ? FrameKey::None : FrameKey::Shrink;
    default:
        return FrameKey::None;
    }
}

bool CropDialogModel::prepare(const QImage &source, QSize target, bool alwaysShow)
{
    m_frame.moveTo(0, 0);
    m_picture = source;
    m_target = target;
    const int w = source.width();
    const int h = source.height();
    m_display =
        w > h ? QSize(AreaSize, proportionalSide(h, AreaSize, w)) : QSize(proportionalSide(w, AreaSize, h), AreaSize);

    const int iw = m_display.width();
    const int ih = m_display.height();
    const int tw = target.width();
    const int th = target.height();
    // iw / ih against tw / th, compared exactly.
    const qint64 display = qint64(iw) * th;
    const qint64 output = qint64(tw) * ih;
    if (display < output) {
        m_frame.setSize(QSize(iw, proportionalSide(th, iw, tw)));
        m_allowMoveX = false;
        m_allowMoveY = true;
        return true;
    }
    if (display > output) {
        m_frame.setSize(QSize(proportionalSide(tw, ih, th), ih));
        m_allowMoveX = true;
        m_allowMoveY = false;
        return true;
    }
    // The frame is the whole picture and has no room to move; the drag permissions stay.
    m_frame.setSize(m_display);
    return alwaysShow;
}

void CropDialogModel::openingReset()
{
    m_plusEnabled = false;
    m_minusEnabled = true;
    m_basePicture = m_picture;
    setBrightness(10);
    m_rotationCount = 0;
}

void CropDialogModel::press(QPoint inFrame)
{
    m_press = inFrame;
}

bool CropDialogModel::dragsFrame(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    return buttons == Qt::LeftButton && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

bool CropDialogModel::drag(QPoint inFrame, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    if (!dragsFrame(buttons, modifiers))
        return false;
    // The press point is not followed: the frame moves under the mouse, so the grabbed point
    // stays under the cursor.
    const auto moved = [](int position, int shift, int last) { return std::min(std::max(position + shift, 0), last); };
    const QPoint before = m_frame.topLeft();
    if (m_allowMoveX)
        m_frame.moveLeft(moved(m_frame.x(), inFrame.x() - m_press.x(), m_display.width() - m_frame.width()));
    if (m_allowMoveY)
        m_frame.moveTop(moved(m_frame.y(), inFrame.y() - m_press.y(), m_display.height() - m_frame.height()));
    return m_frame.topLeft() != before;
}

void CropDialogModel::resizeFrameTo(int width)
{
    m_frame.setSize(QSize(width, proportionalSide(m_frame.height(), width, m_frame.width())));
    m_allowMoveX = true;
    m_allowMoveY = true;
}

void CropDialogModel::shrink()
{
    if (m_frame.width() <= NarrowFrame) {
        m_minusEnabled = false;
        return;
    }
    resizeFrameTo(m_frame.width() - SizeStep);
    m_plusEnabled = true;
}

void CropDialogModel::grow()
{
    if (m_frame.width() >= m_display.width() || m_frame.height() >= m_display.height()) {
        m_plusEnabled = false;
        return;
    }
    resizeFrameTo(m_frame.width() + SizeStep);
    fitFrame();
}

void CropDialogModel::keyPressed(FrameKey key)
{
    switch (key) {
    case FrameKey::Grow:
        grow();
        break;
    case FrameKey::Shrink:
        shrink();
        break;
    case FrameKey::None:
        break;
    }
}

// Each test works on what the one before left.
void CropDialogModel::fitFrame()
{
    const int iw = m_display.width();
    const int ih = m_display.height();
    if (m_frame.width() > iw) {
        m_frame.setSize(QSize(iw, proportionalSide(m_frame.height(), iw, m_frame.width())));
        m_allowMoveX = false;
        m_plusEnabled = false;
    }
    if (m_frame.height() > ih) {
        m_frame.setSize(QSize(proportionalSide(m_frame.width(), ih, m_frame.height()), ih));
        m_allowMoveY = false;
        m_plusEnabled = false;
    }
    if (m_frame.x() + m_frame.width() > iw)
        m_frame.moveLeft(iw - m_frame.width());
    if (m_frame.y() + m_frame.height() > ih)
        m_frame.moveTop(ih - m_frame.height());
    m_minusEnabled = true;
}

// The picture is turned as it is shown, at display size; `BasePicture` likewise, so that a later
// brightness change starts from the unadjusted picture in its new orientation and a picture
// that small.
void CropDialogModel::turn(int turns)
{
    m_picture = atDisplaySize(m_picture, m_display);
    RotateQuarterTurns(m_picture, turns);
    m_basePicture = atDisplaySize(m_basePicture, m_display);
    RotateQuarterTurns(m_basePicture, turns);
    m_display.transpose();
    m_rotationCount = (m_rotationCount + turns) % 4;
    m_allowMoveX = true;
    m_allowMoveY = true;
    m_frame.moveTo(0, 0);
    fitFrame();
}

void CropDialogModel::turnClockwise()
{
    turn(1);
}

void CropDialogModel::turnCounterClockwise()
{
    turn(3);
}

void CropDialogModel::setBrightness(int position)
{
    if (position == m_brightness)
        return;
    m_brightness = position;
    ApplyBrightness(m_basePicture, m_picture, position);
}

QString CropDialogModel::brightnessReadout() const
{
    return QString::number((20 - m_brightness) * 5) + QLatin1Char('%');
}

CropOutcome CropDialogModel::outcome(CropResult result) const
{
    CropOutcome decided = outcomeWithoutDialog();
    decided.result = result;
    decided.brightness = m_brightness;
    decided.turns = m_rotationCount;
    return decided;
}

CropOutcome CropDialogModel::outcomeWithoutDialog() const
{
    CropOutcome decided; // accepted, brightness unchanged, no turns
    decided.drawRect = handPickedRect(m_frame.x(), m_frame.y(), m_frame.height(), m_display, m_target.height());
    return decided;
}

void CropDialogModel::releasePictures()
{
    m_picture = QImage();
    m_basePicture = QImage();
}

CropOutcome runCropStep(CropDialogModel &dialog, const QImage &source, QSize target, bool alwaysShow,
                        const std::function<CropResult()> &showModal)
{
    if (!dialog.prepare(source, target, alwaysShow))
        return dialog.outcomeWithoutDialog();
    return dialog.outcome(showModal());
}
