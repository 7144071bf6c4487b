// The conversion run: works through the host's work list from the top, one entry at a time,
// writing a JPEG file per still picture into the output folder, with the settings the host
// holds at the start of each entry. No output replaces a source picture of the run or a file
// the run wrote before (OutputNames).
#pragma once

#include "convert/ConversionHost.h"
#include "convert/ConversionSettings.h"
#include "convert/OutputNames.h"

class ConversionRun {
public:
    explicit ConversionRun(ConversionHost &host);

    // Ends after the closing message: runFinished when the list is done, runCancelled when a
    // dialog cancelled. On an error it hides the gauge (runEnded) and rethrows the AppError,
    // with the failing entry and those after it still in the list; files written before stay.
    // While one run is in progress (events are processed during it) another does nothing:
    // this is the one guard against a second run.
    void run();

    static bool inProgress();

    // Outputs this run wrote under another name so as not to replace a source or an earlier
    // output.
    int renamedOutputs() const { return m_names.renamed(); }
    // Outputs larger than the size limit: JPEG files that do not fit even at quality 1, and GIF
    // files, whose size the limit does not change.
    int oversizedOutputs() const { return m_oversized; }

private:
    enum class Outcome { Continue, Cancelled };
    Outcome convertEntry(const QString &entry, const ConversionSettings &settings);

    ConversionHost &m_host;
    OutputNames m_names;
    int m_oversized = 0;
    QStringList m_warnings;
};
