#include "video/ToneMapper.h"

#include "base/Error.h"
#include "base/Reasons.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace {

const Ffmpeg::FilterLibrary &filters()
{
    return Ffmpeg::filterLibrary();
}

// Hable's curve keeps the colours' saturation (desat=0) and rolls the highlights off softly;
// 100 cd/m² of the HDR signal becomes the SDR white. The result is full-range 8-bit RGB. A
// video that gives its HDR curve but not its colours is taken for BT.2020, as HDR video is.
QByteArray graphFor(const AVFrame &frame, QSize size)
{
    QString untagged;
    if (frame.colorspace == AVCOL_SPC_UNSPECIFIED)
        untagged += QLatin1String(":min=bt2020nc");
    if (frame.color_primaries == AVCOL_PRI_UNSPECIFIED)
        untagged += QLatin1String(":pin=bt2020:p=bt2020");
    return QStringLiteral("buffer=video_size=%1x%2:pix_fmt=%3:time_base=1/1:pixel_aspect=1/1,"
                          "zscale=w=%4:h=%5:t=linear:npl=100%6,format=gbrpf32le,zscale=p=bt709,"
                          "tonemap=hable:desat=0,zscale=t=bt709:m=bt709:r=tv,format=gbrp,buffersink")
        .arg(frame.width)
        .arg(frame.height)
        .arg(frame.format)
        .arg(size.width())
        .arg(size.height())
        .arg(untagged)
        .toLatin1();
}

// The graph's filter of that kind (the first one).
AVFilterContext *filterOf(const AVFilterGraph &graph, const char *kind)
{
    for (unsigned i = 0; i < graph.nb_filters; ++i)
        if (std::strcmp(graph.filters[i]->filter->name, kind) == 0)
            return graph.filters[i];
    return nullptr;
}

} // namespace

bool ToneMapper::needed(const AVFrame &frame)
{
    return frame.color_trc == AVCOL_TRC_SMPTE2084 || frame.color_trc == AVCOL_TRC_ARIB_STD_B67;
}

ToneMapper::ToneMapper() : m_mapped(Ffmpeg::library().av_frame_alloc())
{
    filters();
    if (!m_mapped)
        throw AppError(Reasons::text("ReasonOutOfMemory"));
}

bool ToneMapper::configure(const AVFrame &frame, QSize size)
{
    const Shape shape{frame.width, frame.height, frame.format, frame.colorspace, frame.color_primaries, size};
    if (m_graph && shape == m_shape)
        return true;
    m_graph.reset(filters().avfilter_graph_alloc());
    m_source = m_sink = nullptr;
    if (!m_graph)
        return false;
    AVFilterInOut *inputs = nullptr, *outputs = nullptr;
    const int parsed =
        filters().avfilter_graph_parse2(m_graph.get(), graphFor(frame, size).constData(), &inputs, &outputs);
    filters().avfilter_inout_free(&inputs);
    filters().avfilter_inout_free(&outputs);
    if (parsed < 0 || filters().avfilter_graph_config(m_graph.get(), nullptr) < 0) {
        m_graph.reset();
        return false;
    }
    m_source = filterOf(*m_graph, "buffer");
    m_sink = filterOf(*m_graph, "buffersink");
    m_shape = shape;
    return m_source && m_sink;
}

const AVFrame *ToneMapper::map(const AVFrame &frame, QSize size)
{
    if (!configure(frame, size))
        return nullptr;
    Ffmpeg::library().av_frame_unref(m_mapped.get());
    // The filters take a reference of their own: the decoder's frame stays as it is.
    if (filters().av_buffersrc_add_frame_flags(m_source, const_cast<AVFrame *>(&frame), AV_BUFFERSRC_FLAG_KEEP_REF) <
            0 ||
        filters().av_buffersink_get_frame(m_sink, m_mapped.get()) < 0) {
        // Filters that failed on a frame may hold part of it: the next frame starts afresh.
        m_graph.reset();
        return nullptr;
    }
    return m_mapped.get();
}
