// The crop dialog without its widgets: the picture and the frame over it, how the frame is
// dragged, sized, fitted and turned with the picture, the brightness, and what the crop step
// hands back to the conversion run.
#pragma once

#include "convert/ConversionHost.h"
#include "convert/DrawRect.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include <functional>

// What a key does in the dialog: the plus and minus keys of the numeric pad and of the main
// keyboard (shifted or not) act as "+" and "-".
enum class FrameKey { None, Grow, Shrink };
// The key for a pressed Qt::Key_… with its modifiers.
FrameKey frameKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

class CropDialogModel {
public:
    static constexpr int AreaSize = 400;    // the picture area; the longer side is shown this long
    static constexpr int SizeStep = 10;     // frame width added or taken by "+" and "-"
    static constexpr int NarrowFrame = 100; // "-" refuses frames this wide or narrower

    // Crop step, before the dialog: the source becomes the picture, the display size and a frame
    // of the target's proportions are set, and the frame's free direction is chosen. Returns
    // whether the dialog is to be shown: not when the proportions already match, unless
    // `alwaysShow`.
    bool prepare(const QImage &source, QSize target, bool alwaysShow);

    // Each time the dialog is shown: unadjusted copy of the picture, brightness 10, no turns.
    void openingReset();

    // Drag: the press point is kept in frame coordinates, and each move shifts the frame by the
    // mouse's distance from it, along the free directions and never past an edge. Returns
    // whether the frame moved.
    void press(QPoint inFrame);
    bool drag(QPoint inFrame, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    // A move drags only with the left button alone and no Shift, Ctrl or Alt.
    static bool dragsFrame(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

    // "+" and "-", and the keys that act as them; they run even while their button is disabled.
    // keyPressed takes every key the dialog sees (frameKeyFor) and does not consume it.
    void grow();
    void shrink();
    void keyPressed(FrameKey key);

    // "=>" and "<=": the picture and `BasePicture` turn by a quarter, the frame goes to the
    // top-left corner and is fitted into the turned picture.
    void turnClockwise();
    void turnCounterClockwise();

    // The track bar, 0..20; the picture is recomputed from `BasePicture` when the position changes.
    void setBrightness(int position);
    // 0 black, 1 white; kept from one showing to the next.
    void setFrameColour(int index) { m_frameColour = index; }

    // Crop step, after the dialog: the run's outcome for the dialog's modal result, or for the
    // case that the dialog was not needed (accept, unchanged brightness, no turns).
    CropOutcome outcome(CropResult result) const;
    CropOutcome outcomeWithoutDialog() const;
    // Once the outcome is read the pictures belong to a finished entry; the frame colour stays.
    void releasePictures();

    const QImage &picture() const { return m_picture; }
    const QImage &basePicture() const { return m_basePicture; }
    QSize displaySize() const { return m_display; }
    QRect frame() const { return m_frame; }
    bool allowMoveX() const { return m_allowMoveX; }
    bool allowMoveY() const { return m_allowMoveY; }
    int rotationCount() const { return m_rotationCount; }
    int brightness() const { return m_brightness; }
    QString brightnessReadout() const;
    bool plusEnabled() const { return m_plusEnabled; }
    bool minusEnabled() const { return m_minusEnabled; }
    int frameColour() const { return m_frameColour; }

private:
    void turn(int turns);
    void fitFrame();
    void resizeFrameTo(int width);

    QImage m_picture;
    QSize m_display;
    QRect m_frame;
    QSize m_target{1, 1};
    int m_brightness = 10;
    int m_frameColour = 0;
    bool m_plusEnabled = false;
    bool m_minusEnabled = true;

    // The dialog's own fields.
    bool m_allowMoveX = false;
    bool m_allowMoveY = false;
    QPoint m_press;
    QImage m_basePicture;
    int m_rotationCount = 0;
};

// The crop step of one entry: fills the dialog, lets `showModal` show it when it is needed (the
// dialog runs openingReset() as it opens and returns its modal result) and reads the outcome.
CropOutcome runCropStep(CropDialogModel &dialog, const QImage &source, QSize target, bool alwaysShow,
                        const std::function<CropResult()> &showModal);
