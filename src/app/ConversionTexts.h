// The words of a conversion run in the window: the conversion core reports steps and
// positions, and these turn them into the message table's texts.
#pragma once

#include "convert/GifProgress.h"

class MessageTable;

// The progress window at a step of a GIF conversion: the `ConvertGIF` title, the frame counter
// ("Frame 2 of 3") and the step's own text above the gauges of gifStepGauges.
ProgressContent gifProgressContent(const MessageTable &messages, const GifStepReport &report);
