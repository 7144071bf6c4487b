// What a conversion run needs from its surroundings: the window's page 4, or the
// command-line companion. The run owns the order of the steps; the host shows them.
#pragma once

#include "convert/ConversionSettings.h"
#include "convert/DrawRect.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>

// How the dialog of an entry closed: the crop dialog's buttons, or the video dialog's. The
// close box gives Cancel. The values are the dialogs' modal results.
enum class CropResult { Accept = 1, Cancel = 2, Skip = 5 };

// What the crop step decided for one entry.
struct CropOutcome {
    CropResult result = CropResult::Accept;
    int brightness = 10; // 0..20, 10 leaves the picture unchanged
    int turns = 0;       // clockwise quarter turns, 0..3
    DrawRect drawRect;   // where the (turned) source lands in the output picture
};

// A GIF entry of the work list, loaded when its turn comes and released at the end of its entry.
class GifEntry {
public:
    virtual ~GifEntry() = default;
    // The first frame on the logical screen; its size is the logical screen's (sw x sh). The
    // geometry and the crop step work on it.
    virtual QImage firstFrame() const = 0;
    // Every frame turned by `turns`, scaled by the pipeline into `geometry.drawRect` of a
    // picture of `geometry.target`, changed by the crop step's `brightness` (10 unchanged),
    // written as an animated GIF at `outputPath`.
    virtual void convert(const OutputGeometry &geometry, int turns, int brightness, Pipeline pipeline,
                         const QString &outputPath) = 0;
};

// What the conversion of one entry needs from its surroundings: the dialogs it hands over
// to, the GIF conversion, and where a finished output is shown. The defaults need no window.
class EntryHost {
public:
    virtual ~EntryHost() = default;

    // A finished output file, for the preview.
    virtual void outputWritten(const QString &path, const QImage &picture) = 0;

    // The crop step for the hand-picked anchor, given the entry's
    // source picture. Default: no dialog; the centre anchor's DrawRect, accepted.
    virtual CropOutcome cropStep(const QImage &source, const ConversionSettings &settings);

    // The work picture turned clockwise by 1..3 quarter turns. Default:
    // the same pixels, without a progress window.
    virtual void turnPicture(QImage &picture, int turns);

    // Loading a GIF entry. Default: nullptr, and the entry is left out without
    // output like an unknown extension.
    virtual std::unique_ptr<GifEntry> loadGif(const QString &path);

    // A video entry: the video dialog, returning how it closed (done is Accept). Default: Skip,
    // the entry is left without output.
    virtual CropResult videoEntry(const QString &path, const ConversionSettings &settings);
};

// How a run went, for its closing message.
struct RunReport {
    bool stopped = false;         // by the user's Stop, before the list was done
    int written = 0;              // output files written
    QString outputFolder;         // where they were written
    QStringList notConverted;     // the entries that failed and were skipped: "<file>: <reason>"
    int renamedToKeepSources = 0; // outputs written under another name so as not to replace a source
    int renamedToKeepOutputs = 0; // ... or a file written earlier in the run
    int oversizedOutputs = 0;     // outputs larger than the size limit
    QStringList warnings;         // what the readers noticed: "<file>: <warning>"
};

// What the run does after an entry failed.
enum class FailureChoice { Skip, SkipAll, Stop };

// Raised by a host during a long entry (a GIF's frames) when the user stopped the run: the entry
// is abandoned before its output is written, and the run ends as after a stop between entries.
class RunStopped : public std::exception {};

// The whole run: its work list, its progress and its closing message.
class ConversionHost : public EntryHost {
public:
    // The work list, consumed from the top.
    virtual QStringList workList() const = 0;
    virtual int entryCount() const = 0;
    virtual QString firstEntry() const = 0;
    virtual void removeFirstEntry() = 0;

    // Progress: the run shows its gauge, counts entries, and hides the gauge when it ends
    // in any way (finished, cancelled or failed). entryStarted is where the host shows the
    // counter and processes pending events.
    virtual void runStarted(int total) = 0;
    virtual void entryStarted(int position, int total) = 0;
    virtual void runEnded() = 0;

    // Size, fitting mode, anchor, quality and output folder as they stand now; the run asks
    // at the start of every entry, after entryStarted, so a change made during a run applies
    // from the next entry on.
    virtual ConversionSettings currentSettings() const = 0;

    // An entry failed for `reason`, which names the file: skip it and go on, skip every failing
    // entry of the run without asking again, or stop the run.
    virtual FailureChoice entryFailed(const QString &reason) = 0;
    // Asked before each entry: the user asked the run to stop.
    virtual bool stopRequested() const = 0;

    // The closing message, after runEnded: the list is done or the run was stopped; or a dialog
    // cancelled.
    virtual void runFinished(const RunReport &report) = 0;
    virtual void runCancelled() = 0;
};
