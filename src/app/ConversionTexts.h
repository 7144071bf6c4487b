// The words of a conversion run in the window: the conversion core reports steps and
// positions, and these turn them into the message table's texts.
#pragma once

#include "convert/ConversionHost.h"
#include "convert/GifProgress.h"

class MessageTable;

// The progress window at a step of a GIF conversion: the `ConvertGIF` title, the frame counter
// ("Frame 2 of 3") and the step's own text above the gauges of gifStepGauges.
ProgressContent gifProgressContent(const MessageTable &messages, const GifStepReport &report);

// The closing message of a run: finished (Conv2) or stopped (Conv1), how many files were written
// and where (RunWritten), the counts of the message table's finishedMessage, the entries not
// converted with their reasons under RunNotConverted, then the readers' warnings.
QString runReportText(const MessageTable &messages, const RunReport &report);
