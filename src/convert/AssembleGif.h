// The frames of the last GIF conversion and the animated GIF assembled from them.
#pragma once

#include <QImage>
#include <QList>

#include <memory>

class TGIFImage;

// Held by the window (or the command-line run) and replaced by the next GIF conversion.
// `GifResult` is shared so that a preview playing it keeps its own reference when the
// next conversion assembles a new one.
struct GifConversionState {
    GifConversionState();
    ~GifConversionState();

    QList<QImage> GifFrames; // 24-bit target-size pictures, one per source frame, in source order;
                             // only the classic pipeline keeps them
    QList<int> GifDelays;    // hundredths of a second, 0..65535
    std::shared_ptr<TGIFImage> GifResult;
};

// Builds a new `GifResult`: every picture of `GifFrames` becomes a 256-colour frame at (0, 0)
// with its delay; the first frame makes the animation loop for ever.
void AssembleGif(GifConversionState &state);
