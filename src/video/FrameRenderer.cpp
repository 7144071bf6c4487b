#include "video/FrameRenderer.h"

#include "picture/ExifOrientation.h"
#include "video/ToneMapper.h"

#include <algorithm>
#include <cstdlib>

namespace {

const Ffmpeg::Library &ffmpeg()
{
    return Ffmpeg::library();
}

// A picture whose memory the scaler may write past: its vector code stores whole blocks of
// pixels and runs over the end of the last row, so the rows are followed by spare bytes.
QImage scalerTarget(QSize size)
{
    constexpr std::size_t kAlignment = 64;
    constexpr std::size_t kSpare = 256;
    const qsizetype stride = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(stride) * std::size_t(size.height()) + kSpare;
    void *memory = std::aligned_alloc(kAlignment, (bytes + kAlignment - 1) / kAlignment * kAlignment);
    if (!memory)
        return {};
    QImage picture(static_cast<uchar *>(memory), size.width(), size.height(), stride, QImage::Format_RGB32, std::free,
                   memory);
    if (picture.isNull())
        std::free(memory);
    return picture;
}

// Whether the pixel format is one of the old ones that carry the full range in their name.
bool fullRangeFormat(int format)
{
    for (const AVPixelFormat full :
         {AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_YUVJ422P, AV_PIX_FMT_YUVJ444P, AV_PIX_FMT_YUVJ440P, AV_PIX_FMT_YUVJ411P})
        if (format == full)
            return true;
    return false;
}

// The scaler takes colour-difference frames for BT.601 in the limited range unless it is told
// the matrix and the range the stream is tagged with (BT.709 for most phone and HD video).
void describeColours(SwsContext *scaler, const AVFrame &frame)
{
    const AVPixFmtDescriptor *format = ffmpeg().av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    if (!format || (format->flags & AV_PIX_FMT_FLAG_RGB) || format->nb_components < 3)
        return;
    int *matrix = nullptr, *table = nullptr;
    int range = 0, targetRange = 0, brightness = 0, contrast = 0, saturation = 0;
    if (ffmpeg().sws_getColorspaceDetails(scaler, &matrix, &range, &table, &targetRange, &brightness, &contrast,
                                          &saturation) < 0)
        return;
    const int *tagged = ffmpeg().sws_getCoefficients(frame.colorspace);
    const int taggedRange = fullRangeFormat(frame.format) || frame.color_range == AVCOL_RANGE_JPEG;
    if (range != taggedRange || !std::equal(tagged, tagged + 4, matrix))
        ffmpeg().sws_setColorspaceDetails(scaler, tagged, taggedRange, table, targetRange, brightness, contrast,
                                          saturation);
}

} // namespace

FrameRenderer::FrameRenderer(int orientation) : m_orientation(orientation)
{
}

FrameRenderer::~FrameRenderer() = default;

QImage FrameRenderer::render(const AVFrame &frame, QSize size)
{
    if (size.isEmpty())
        return {};
    // Scaled to the size it has before it is turned upright.
    const QSize unturned = ExifOrientation::turnsSideways(m_orientation) ? size.transposed() : size;
    QImage picture;
    if (ToneMapper::needed(frame)) {
        if (!m_toneMapper)
            m_toneMapper = std::make_unique<ToneMapper>();
        if (const AVFrame *mapped = m_toneMapper->map(frame, unturned))
            picture = scaled(*mapped, unturned);
    }
    // A frame the filters refuse is shown as it is coded, as dull as that looks.
    if (picture.isNull())
        picture = scaled(frame, unturned);
    return picture.isNull() ? picture : ExifOrientation::upright(std::move(picture), m_orientation);
}

QImage FrameRenderer::scaled(const AVFrame &frame, QSize size)
{
    m_scaler.reset(ffmpeg().sws_getCachedContext(m_scaler.release(), frame.width, frame.height,
                                                 AVPixelFormat(frame.format), size.width(), size.height(),
                                                 AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_scaler)
        return {};
    describeColours(m_scaler.get(), frame);
    QImage picture = scalerTarget(size);
    if (picture.isNull())
        return {};
    uint8_t *const planes[4] = {picture.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    if (ffmpeg().sws_scale(m_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) <= 0)
        return {};
    return picture;
}
