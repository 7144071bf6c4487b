// Makes pictures of decoded video frames: scaled to any size, in the colours the stream is
// tagged with, HDR brought to SDR, and turned and mirrored upright as the file asks.
#pragma once

#include "video/FfmpegHandles.h"

#include <QImage>
#include <QSize>

#include <memory>

class ToneMapper;

class FrameRenderer {
public:
    // For frames shown in that orientation (EXIF's numbers: 1 as decoded, 6 a quarter turn
    // clockwise…).
    explicit FrameRenderer(int orientation = 1);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer &) = delete;
    FrameRenderer &operator=(const FrameRenderer &) = delete;

    // The frame as an upright picture of `size` in Format_RGB32; a null picture when the
    // frame cannot be converted (a damaged file). Raises AppError when an HDR frame comes and
    // the filter library cannot be loaded.
    QImage render(const AVFrame &frame, QSize size);

private:
    QImage scaled(const AVFrame &frame, QSize size);

    int m_orientation;
    Ffmpeg::Scaler m_scaler;
    std::unique_ptr<ToneMapper> m_toneMapper;
};
