// The conversion of one work-list entry: loading it by its kind, fitting it to the target
// size, the crop step, and writing its JPEG or animated GIF. The conversion run calls it for
// each entry in turn; the command-line companion calls it on several threads at once, each
// with an EntryHost of its own (everything here works on the entry's own objects).
#pragma once

#include "convert/ConversionHost.h"
#include "convert/ConversionSettings.h"

#include <QString>
#include <QStringList>

#include <functional>

struct EntryOutcome {
    CropResult result = CropResult::Accept; // the crop step's or the video dialog's
    QString output;                         // the file written; empty when none
    bool oversized = false;                 // the output is larger than the size limit
    QStringList warnings;                   // what its reader noticed, a line each, without the file
};

// `claimOutput` gives the path to write an output under, from the name the entry's output
// wants (the output folder, the entry's name, "jpg" or "gif"); it is asked once, after the
// entry loaded and only when an output is to be written. Errors (AppError) reach the caller.
EntryOutcome convertEntry(EntryHost &host, const QString &entry, const ConversionSettings &settings,
                          const std::function<QString(const QString &wanted)> &claimOutput);
