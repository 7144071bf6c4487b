#include "video/VideoDecoder.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "picture/ExifOrientation.h"
#include "video/DisplayMatrix.h"
#include "video/ToneMapper.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

const Ffmpeg::Library &ffmpeg()
{
    return Ffmpeg::library();
}

AppError openError(const QString &path, const QString &reason)
{
    return AppError(Reasons::text("ReasonCannotOpenVideo").arg(QDir::toNativeSeparators(path), reason));
}

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ffmpeg().av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// The FFmpeg libraries `load` returns, loaded for a video; a failure names the video.
template <typename Load> decltype(auto) loadedFor(const QString &path, Load load)
{
    try {
        return load();
    } catch (const AppError &e) {
        throw openError(path, e.message());
    }
}

int64_t packetTimestamp(const AVPacket &packet)
{
    return packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
}

} // namespace

VideoDecoder::VideoDecoder(const QString &path)
    : m_packet(loadedFor(path, Ffmpeg::library).av_packet_alloc()), m_received(ffmpeg().av_frame_alloc()),
      m_frame(ffmpeg().av_frame_alloc())
{
    if (!m_packet || !m_received || !m_frame)
        throw openError(path, Reasons::text("ReasonOutOfMemory"));
    AVFormatContext *format = nullptr;
    const QByteArray fileName = QFile::encodeName(path);
    if (const int code = ffmpeg().avformat_open_input(&format, fileName.constData(), nullptr, nullptr); code < 0)
        throw openError(path, errorText(code));
    m_format.reset(format);
    if (const int code = ffmpeg().avformat_find_stream_info(format, nullptr); code < 0)
        throw openError(path, errorText(code));

    const AVCodec *decoder = nullptr;
    const int streamIndex = ffmpeg().av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (streamIndex < 0 || !decoder)
        throw openError(path, Reasons::text("ReasonNoPlayableVideo"));
    m_stream = format->streams[streamIndex];
    m_codec.reset(ffmpeg().avcodec_alloc_context3(decoder));
    if (!m_codec)
        throw openError(path, Reasons::text("ReasonOutOfMemory"));
    if (ffmpeg().avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar) < 0 ||
        ffmpeg().avcodec_open2(m_codec.get(), decoder, nullptr) < 0 || m_codec->width <= 0 || m_codec->height <= 0)
        throw openError(path, Reasons::text("ReasonVideoUndecodable"));
    std::size_t matrixSize = 0;
    const uint8_t *matrix = ffmpeg().av_stream_get_side_data(m_stream, AV_PKT_DATA_DISPLAYMATRIX, &matrixSize);
    if (matrix && matrixSize >= 9 * sizeof(int32_t))
        m_orientation = DisplayMatrix::orientation(reinterpret_cast<const int32_t *>(matrix));

    buildIndex(path);
    if (!seek(0))
        throw openError(path, Reasons::text("ReasonNoFrameDecodes"));
    // HDR frames are shown through the filter library: such a video does not open without it.
    if (ToneMapper::needed(*current()))
        loadedFor(path, Ffmpeg::filterLibrary);
}

// Reads every packet of the stream once (no decoding) to learn the frames' time stamps.
void VideoDecoder::buildIndex(const QString &path)
{
    while (ffmpeg().av_read_frame(m_format.get(), m_packet.get()) >= 0) {
        const AVPacket &packet = *m_packet;
        if (packet.stream_index == m_stream->index && !(packet.flags & AV_PKT_FLAG_DISCARD) &&
            packetTimestamp(packet) != AV_NOPTS_VALUE) {
            m_index.add(packetTimestamp(packet), packet.flags & AV_PKT_FLAG_KEY);
            m_decodingTimes |= packet.pts == AV_NOPTS_VALUE;
        }
        ffmpeg().av_packet_unref(m_packet.get());
    }
    m_index.finish();
    if (m_index.frameCount() == 0)
        throw openError(path, Reasons::text("ReasonNoVideoFrames"));
}

QSize VideoDecoder::frameSize() const
{
    return {m_codec->width, m_codec->height};
}

QSize VideoDecoder::naturalSize() const
{
    QSize size = frameSize();
    // Pixels eight times wider than high, or narrower, come from a damaged header, not a camera.
    const AVRational aspect = ffmpeg().av_guess_sample_aspect_ratio(m_format.get(), m_stream, nullptr);
    if (aspect.num > 0 && aspect.den > 0 && aspect.num != aspect.den && aspect.num <= 8LL * aspect.den &&
        aspect.den <= 8LL * aspect.num)
        size.setWidth(std::max(1, int(std::lround(double(size.width()) * aspect.num / aspect.den))));
    return ExifOrientation::turnsSideways(m_orientation) ? size.transposed() : size;
}

double VideoDecoder::framesPerSecond() const
{
    for (const AVRational rate : {m_stream->avg_frame_rate, m_stream->r_frame_rate}) {
        if (rate.num > 0 && rate.den > 0)
            return av_q2d(rate);
    }
    return 25.0;
}

const AVFrame *VideoDecoder::next()
{
    for (;;) {
        // Receiving clears the frame it fills, so frames arrive in m_received and only a
        // decoded one replaces the frame last returned.
        const int received = ffmpeg().avcodec_receive_frame(m_codec.get(), m_received.get());
        if (received == 0) {
            ffmpeg().av_frame_unref(m_frame.get());
            ffmpeg().av_frame_move_ref(m_frame.get(), m_received.get());
            m_current = std::min(frameNumber(), frameCount() - 1);
            return m_frame.get();
        }
        if (received != AVERROR(EAGAIN) || m_draining)
            return nullptr;
        if (ffmpeg().av_read_frame(m_format.get(), m_packet.get()) < 0) {
            // End of the file: drain the frames the decoder still holds.
            m_draining = true;
            ffmpeg().avcodec_send_packet(m_codec.get(), nullptr);
            continue;
        }
        // A packet the decoder refuses (damaged data) is skipped; decoding goes on.
        if (m_packet->stream_index == m_stream->index)
            ffmpeg().avcodec_send_packet(m_codec.get(), m_packet.get());
        ffmpeg().av_packet_unref(m_packet.get());
    }
}

int VideoDecoder::frameNumber() const
{
    const int64_t timestamp = m_frame->best_effort_timestamp;
    if (timestamp == AV_NOPTS_VALUE)
        return m_current + 1;
    const int frame = m_index.frameAt(timestamp);
    return m_decodingTimes ? std::max(0, frame - m_codec->has_b_frames) : frame;
}

void VideoDecoder::restartAt(int64_t timestamp)
{
    ffmpeg().av_seek_frame(m_format.get(), m_stream->index, timestamp, AVSEEK_FLAG_BACKWARD);
    ffmpeg().avcodec_flush_buffers(m_codec.get());
    m_draining = false;
    m_current = -1;
}

// Decodes forwards until the frame with that number or a later one; the last frame decoded
// when the video ends first.
const AVFrame *VideoDecoder::decodeUntil(int frame)
{
    const AVFrame *last = nullptr;
    while (const AVFrame *decoded = next()) {
        last = decoded;
        if (m_current >= frame)
            break;
    }
    return last;
}

const AVFrame *VideoDecoder::seek(int frame)
{
    if (m_current >= 0 && frame > m_current && m_index.sameRun(m_current, frame))
        return decodeUntil(frame);

    // Where the container's seek lands past the frame (an inexact index, or frames that need
    // pictures of the group before), start from one key frame earlier, at worst from frame 0.
    int start = frame;
    const AVFrame *found = nullptr;
    for (;;) {
        restartAt(m_index.timestampOf(start));
        found = next();
        if (!found || m_current <= frame || start == 0)
            break;
        start = m_index.keyFrameBefore(std::min(start, m_current));
    }
    if (found && m_current < frame)
        found = decodeUntil(frame);
    return found;
}
