// A GIF entry of the work list: the file read by the GIF codec, its first frame for the
// geometry and the crop step, and its frame-by-frame conversion into a looping animated GIF.
#pragma once

#include "convert/AssembleGif.h"
#include "convert/ConversionHost.h"

class GifProgress;

class GifFileEntry : public GifEntry {
public:
    // Reads the file; the codec's errors reach the caller. The converted frames and the
    // assembled GIF go into `state`; each step is reported to `progress`.
    GifFileEntry(const QString &path, GifConversionState &state, GifProgress &progress);
    ~GifFileEntry() override;

    QImage firstFrame() const override;
    // Each frame composed as a viewer shows it (over the frames before it, as their disposal
    // methods leave them, on white) at the logical screen size, turned, scaled into the draw
    // rectangle of a white target picture and brightened or darkened; then assembled and written
    // atomically. One source frame is decoded at a time. The classic pipeline keeps every
    // converted frame for the assembly (`GifFrames`) and releases the source before it; the
    // smooth one adds each frame to the new GIF at once, recomputing only what the frame changed.
    void convert(const OutputGeometry &geometry, int turns, int brightness, Pipeline pipeline,
                 const QString &outputPath) override;

private:
    std::unique_ptr<TGIFImage> m_gif;
    GifConversionState &m_state;
    GifProgress &m_progress;
};
