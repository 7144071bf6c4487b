// Phones record HDR video: 10-bit HEVC whose brightness follows the PQ or the HLG curve over
// BT.2020 colours. Shown as it is stored it looks grey and washed out; tone mapping brings it
// to the SDR BT.709 colours of an ordinary video through FFmpeg's filters: to linear light,
// into BT.709 primaries, Hable's curve for the highlights, back to BT.709's transfer.
#pragma once

#include "video/FfmpegHandles.h"

#include <QSize>

class ToneMapper {
public:
    // Whether the frame's brightness follows an HDR curve (PQ or HLG).
    static bool needed(const AVFrame &frame);

    // Loads the filter library; raises AppError when it is missing.
    ToneMapper();

    // The frame tone-mapped and scaled to `size`, in 8-bit planar RGB; nullptr when the
    // filters refuse it (a damaged frame). Valid until the next call.
    const AVFrame *map(const AVFrame &frame, QSize size);

private:
    // Sets the filters up for frames like this one, scaled to `size`, unless they are.
    bool configure(const AVFrame &frame, QSize size);

    struct Shape {
        int width = 0, height = 0, format = -1;
        AVColorSpace colorspace = AVCOL_SPC_UNSPECIFIED;
        AVColorPrimaries primaries = AVCOL_PRI_UNSPECIFIED;
        QSize size;
        bool operator==(const Shape &) const = default;
    };
    Shape m_shape;
    Ffmpeg::FilterGraph m_graph;
    AVFilterContext *m_source = nullptr;
    AVFilterContext *m_sink = nullptr;
    Ffmpeg::Frame m_mapped;
};
