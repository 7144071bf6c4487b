// Quarter turns of a picture, clockwise, reporting their progress step by step so that a long
// turn can show a gauge and keep the program's windows painted.
#pragma once

#include <QImage>
#include <QRectF>

// Watches a turn. The progress window implements it; its owner processes pending events at
// each step.
class TurnProgress {
public:
    virtual ~TurnProgress() = default;
    // Before any work, whatever the number of turns (none included).
    virtual void turnStarted() = 0;
    // How many steps the turn takes: one per source row for a quarter turn, one per source
    // column for a half turn.
    virtual void stepsPlanned(int count) = 0;
    // Step `position` (1..count) is about to move its pixels. Steps come in order; the turn
    // works in bands of lines, so the steps of one band are reported before that band moves.
    virtual void stepReached(int position) = 0;
    // After the last step, and also when the turn fails.
    virtual void turnFinished() = 0;
};

// Turns `picture` in place clockwise by `turns` quarter turns (1..3; any other count leaves it
// as it is). Width and height swap for 1 and 3; every pixel lands on exactly one pixel of the
// result, which is in Format_RGB32. Raises AppError when memory runs out.
void RotateQuarterTurns(QImage &picture, int turns, TurnProgress *progress = nullptr);

// Where `area` of a picture of `size` lies after the picture is turned clockwise by `turns`
// quarter turns (0..3).
QRectF turnedArea(const QRectF &area, QSize size, int turns);
