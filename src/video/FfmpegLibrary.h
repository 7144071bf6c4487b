// The FFmpeg functions the media player calls, looked up in the system's FFmpeg libraries the
// first time a video is opened. A run that opens no video never loads FFmpeg, whose libraries
// pull in well over a hundred others: mapping and relocating them all would take most of the
// start-up time of every command of quorvex-cli. The filter library, which only HDR video
// needs, is loaded when the first such video is shown.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace Ffmpeg {

struct Library {
    decltype(&::av_log_set_level) av_log_set_level;
    decltype(&::av_strerror) av_strerror;
    decltype(&::av_frame_alloc) av_frame_alloc;
    decltype(&::av_frame_free) av_frame_free;
    decltype(&::av_frame_unref) av_frame_unref;
    decltype(&::av_frame_move_ref) av_frame_move_ref;
    decltype(&::av_pix_fmt_desc_get) av_pix_fmt_desc_get;
    decltype(&::av_packet_alloc) av_packet_alloc;
    decltype(&::av_packet_free) av_packet_free;
    decltype(&::av_packet_unref) av_packet_unref;
    decltype(&::avformat_open_input) avformat_open_input;
    decltype(&::avformat_find_stream_info) avformat_find_stream_info;
    decltype(&::avformat_close_input) avformat_close_input;
    decltype(&::av_find_best_stream) av_find_best_stream;
    decltype(&::av_read_frame) av_read_frame;
    decltype(&::av_seek_frame) av_seek_frame;
    decltype(&::av_stream_get_side_data) av_stream_get_side_data;
    decltype(&::av_guess_sample_aspect_ratio) av_guess_sample_aspect_ratio;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3;
    decltype(&::avcodec_free_context) avcodec_free_context;
    decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context;
    decltype(&::avcodec_open2) avcodec_open2;
    decltype(&::avcodec_send_packet) avcodec_send_packet;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame;
    decltype(&::avcodec_flush_buffers) avcodec_flush_buffers;
    decltype(&::sws_getCachedContext) sws_getCachedContext;
    decltype(&::sws_scale) sws_scale;
    decltype(&::sws_freeContext) sws_freeContext;
    decltype(&::sws_getCoefficients) sws_getCoefficients;
    decltype(&::sws_getColorspaceDetails) sws_getColorspaceDetails;
    decltype(&::sws_setColorspaceDetails) sws_setColorspaceDetails;
};

struct FilterLibrary {
    decltype(&::avfilter_get_by_name) avfilter_get_by_name;
    decltype(&::avfilter_graph_alloc) avfilter_graph_alloc;
    decltype(&::avfilter_graph_free) avfilter_graph_free;
    decltype(&::avfilter_graph_parse2) avfilter_graph_parse2;
    decltype(&::avfilter_inout_free) avfilter_inout_free;
    decltype(&::avfilter_graph_config) avfilter_graph_config;
    decltype(&::av_buffersrc_add_frame_flags) av_buffersrc_add_frame_flags;
    decltype(&::av_buffersink_get_frame) av_buffersink_get_frame;
};

// Loads the libraries the program was built against on the first call. Raises AppError
// "Cannot load the video libraries: <the reason>" when they are missing.
const Library &library();
// The filter library (with the others, when they are not loaded yet) on the first call;
// raises AppError as library() does, also when it lacks a filter tone mapping takes.
const FilterLibrary &filterLibrary();

} // namespace Ffmpeg
