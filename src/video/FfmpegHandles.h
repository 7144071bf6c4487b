// Owning handles for the FFmpeg objects the media player uses: each is a unique_ptr with a
// stateless deleter that calls the library's own release function.
#pragma once

#include "video/FfmpegLibrary.h"

#include <memory>

namespace Ffmpeg {

struct FormatContextRelease {
    void operator()(AVFormatContext *context) const { library().avformat_close_input(&context); }
};
struct CodecContextRelease {
    void operator()(AVCodecContext *context) const { library().avcodec_free_context(&context); }
};
struct FrameRelease {
    void operator()(AVFrame *frame) const { library().av_frame_free(&frame); }
};
struct PacketRelease {
    void operator()(AVPacket *packet) const { library().av_packet_free(&packet); }
};
struct ScalerRelease {
    void operator()(SwsContext *scaler) const { library().sws_freeContext(scaler); }
};
struct FilterGraphRelease {
    void operator()(AVFilterGraph *graph) const { filterLibrary().avfilter_graph_free(&graph); }
};

using FormatContext = std::unique_ptr<AVFormatContext, FormatContextRelease>;
using CodecContext = std::unique_ptr<AVCodecContext, CodecContextRelease>;
using Frame = std::unique_ptr<AVFrame, FrameRelease>;
using Packet = std::unique_ptr<AVPacket, PacketRelease>;
using Scaler = std::unique_ptr<SwsContext, ScalerRelease>;
using FilterGraph = std::unique_ptr<AVFilterGraph, FilterGraphRelease>;

} // namespace Ffmpeg
