// The conversion run: works through the host's work list from the top, one entry at a time,
// writing a JPEG file per still picture into the output folder, with the settings the host
// holds at the start of each entry. No output replaces a source picture of the run or a file
// the run wrote before (OutputNames). An entry that fails is the host's to decide on: skipped,
// with its reason kept for the closing message, or the end of the run.
#pragma once

#include "convert/ConversionHost.h"
#include "convert/ConversionSettings.h"
#include "convert/OutputNames.h"

class ConversionRun {
public:
    explicit ConversionRun(ConversionHost &host);

    // Ends after the closing message: runFinished when the list is done or the run stopped
    // (the user's Stop, or Stop after a failure: the failing entry and those after it stay in
    // the list), runCancelled when a dialog cancelled (its entry stays first). Files written before stay. While one run
    // is in progress (events are processed during it) another does nothing: this is the one
    // guard against a second run.
    void run();

    static bool inProgress();

    // Outputs larger than the size limit: JPEG files that do not fit even at quality 1, and GIF
    // files, whose size the limit does not change.
    int oversizedOutputs() const { return m_report.oversizedOutputs; }

private:
    enum class Outcome { Continue, Cancelled, Stopped };
    Outcome convertEntry(const QString &entry, const ConversionSettings &settings);
    // The entry failed: whether the run goes on.
    bool goesOnAfter(const QString &reason);

    ConversionHost &m_host;
    OutputNames m_names;
    RunReport m_report;
    bool m_skipAll = false;
};
