// The conversion run: works through the host's work list from the
// top, one entry at a time, writing a JPEG file per still picture into the output folder.
#pragma once

#include "convert/ConversionHost.h"
#include "convert/ConversionSettings.h"

class MessageTable;

class ConversionRun {
public:
    ConversionRun(ConversionHost &host, const MessageTable &messages, const ConversionSettings &settings);

    // Ends after the closing message: Conv2 when the list is done, Conv1 when a dialog
    // cancelled. On an error it hides the gauge (runEnded) and rethrows the AppError, with the
    // failing entry and those after it still in the list; files written before stay.
    // While one run is in progress (events are processed during it) another does nothing.
    void run();

    static bool inProgress();

private:
    enum class Outcome { Continue, Cancelled };
    Outcome convertEntry(const QString &entry);
    void writeStill(const QString &entry, QImage &source, const OutputGeometry &geometry, const CropOutcome &outcome);

    ConversionHost &m_host;
    const MessageTable &m_messages;
    ConversionSettings m_settings;
};
