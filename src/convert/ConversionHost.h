// What a conversion run needs from its surroundings: the window's page 4, or the
// command-line companion. The run owns the order of the steps; the host shows them.
#pragma once

#include "convert/DrawRect.h"

#include <QImage>
#include <QString>

// What the crop step decided for one entry.
struct CropOutcome {
    int result = 1;      // 1 accept, 5 skip, 2 cancel
    int brightness = 10; // 0..20, 10 leaves the picture unchanged
    int turns = 0;       // clockwise quarter turns, 0..3
    DrawRect drawRect;   // where the (turned) source lands in the output picture
};

class ConversionHost {
public:
    virtual ~ConversionHost() = default;

    // The work list, consumed from the top.
    virtual int entryCount() const = 0;
    virtual QString firstEntry() const = 0;
    virtual void removeFirstEntry() = 0;

    // Progress: the run shows its gauge, counts entries, and hides the gauge when it ends
    // in any way (finished, cancelled or failed). entryStarted gets the counter text and
    // is where the host processes pending events.
    virtual void runStarted(int total) = 0;
    virtual void entryStarted(int position, int total, const QString &counterText) = 0;
    virtual void runEnded() = 0;

    // A finished output file, for the preview.
    virtual void outputWritten(const QString &path, const QImage &picture) = 0;

    // The closing message (finished or cancelled) with its caption.
    virtual void showMessage(const QString &text, const QString &caption) = 0;
};
