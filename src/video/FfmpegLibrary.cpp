#include "video/FfmpegLibrary.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "base/SharedLibrary.h"

#include <QString>

#include <mutex>
#include <optional>

namespace Ffmpeg {

namespace {

// The library of that name and major version, as the program was built against it.
SharedLibrary open(const char *name, int major)
{
    return SharedLibrary(QByteArray("lib") + name + ".so." + QByteArray::number(major),
                         Reasons::text("ReasonVideoLibraries"));
}

Library load()
{
    const SharedLibrary util = open("avutil", LIBAVUTIL_VERSION_MAJOR);
    const SharedLibrary codec = open("avcodec", LIBAVCODEC_VERSION_MAJOR);
    const SharedLibrary format = open("avformat", LIBAVFORMAT_VERSION_MAJOR);
    const SharedLibrary scale = open("swscale", LIBSWSCALE_VERSION_MAJOR);
    Library l{};
#define QVX_FIND(library, function) library.find(#function, l.function)
    QVX_FIND(util, av_log_set_level);
    QVX_FIND(util, av_strerror);
    QVX_FIND(util, av_frame_alloc);
    QVX_FIND(util, av_frame_free);
    QVX_FIND(util, av_frame_unref);
    QVX_FIND(util, av_frame_move_ref);
    QVX_FIND(util, av_pix_fmt_desc_get);
    QVX_FIND(codec, av_packet_alloc);
    QVX_FIND(codec, av_packet_free);
    QVX_FIND(codec, av_packet_unref);
    QVX_FIND(format, avformat_open_input);
    QVX_FIND(format, avformat_find_stream_info);
    QVX_FIND(format, avformat_close_input);
    QVX_FIND(format, av_find_best_stream);
    QVX_FIND(format, av_read_frame);
    QVX_FIND(format, av_seek_frame);
    QVX_FIND(format, av_stream_get_side_data);
    QVX_FIND(format, av_guess_sample_aspect_ratio);
    QVX_FIND(codec, avcodec_alloc_context3);
    QVX_FIND(codec, avcodec_free_context);
    QVX_FIND(codec, avcodec_parameters_to_context);
    QVX_FIND(codec, avcodec_open2);
    QVX_FIND(codec, avcodec_send_packet);
    QVX_FIND(codec, avcodec_receive_frame);
    QVX_FIND(codec, avcodec_flush_buffers);
    QVX_FIND(scale, sws_getCachedContext);
    QVX_FIND(scale, sws_scale);
    QVX_FIND(scale, sws_freeContext);
    QVX_FIND(scale, sws_getCoefficients);
    QVX_FIND(scale, sws_getColorspaceDetails);
    QVX_FIND(scale, sws_setColorspaceDetails);
    // The program logs nothing: damaged data is reported by the frames that do not decode.
    l.av_log_set_level(AV_LOG_QUIET);
    return l;
}

FilterLibrary loadFilters()
{
    const SharedLibrary filter = open("avfilter", LIBAVFILTER_VERSION_MAJOR);
    FilterLibrary l{};
    QVX_FIND(filter, avfilter_get_by_name);
    QVX_FIND(filter, avfilter_graph_alloc);
    QVX_FIND(filter, avfilter_graph_free);
    QVX_FIND(filter, avfilter_graph_parse2);
    QVX_FIND(filter, avfilter_inout_free);
    QVX_FIND(filter, avfilter_graph_config);
    QVX_FIND(filter, av_buffersrc_add_frame_flags);
    QVX_FIND(filter, av_buffersink_get_frame);
    // zscale comes with FFmpeg only when it is built with the zimg library.
    for (const char *needed : {"zscale", "tonemap"})
        if (!l.avfilter_get_by_name(needed))
            throw AppError(Reasons::text("ReasonNoFilter").arg(QLatin1String(needed)));
    return l;
}
#undef QVX_FIND

// The result of `load` on the first call; a failure is raised again at the next call.
template <typename Loaded> const Loaded &loadOnce(Loaded (*load)())
{
    static std::mutex loading;
    static std::optional<Loaded> loaded;
    const std::lock_guard lock(loading);
    if (!loaded)
        loaded = load();
    return *loaded;
}

} // namespace

const Library &library()
{
    return loadOnce(load);
}

const FilterLibrary &filterLibrary()
{
    library(); // quietens the filters' log, which is libavutil's
    return loadOnce(loadFilters);
}

} // namespace Ffmpeg
