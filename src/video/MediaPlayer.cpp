#include "video/MediaPlayer.h"

#include "base/Error.h"
#include "video/VideoDecoder.h"

#include <cmath>
#include <cstdlib>

MediaPlayer::MediaPlayer() = default;
MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::open(const QString &path)
{
    close();
    m_decoder = std::make_unique<VideoDecoder>(path);
    m_displayRect = QRect(QPoint(0, 0), m_decoder->frameSize());
    m_position = m_decoder->currentFrame();
    m_mode = Mode::Stopped;
    show(*m_decoder->current());
}

void MediaPlayer::close()
{
    m_decoder.reset();
    m_scaler.reset();
    m_image = QImage();
    m_displayRect = QRect();
    m_position = 0;
    m_mode = Mode::NotReady;
}

VideoDecoder &MediaPlayer::openDecoder() const
{
    if (!m_decoder)
        throw AppError(QStringLiteral("No MCI device open"));
    return *m_decoder;
}

void MediaPlayer::play()
{
    openDecoder();
    if (m_position >= length())
        seek(0);
    m_mode = Mode::Playing;
}

void MediaPlayer::pauseOrResume()
{
    openDecoder();
    if (m_mode == Mode::Playing)
        m_mode = Mode::Paused;
    else if (m_mode == Mode::Paused)
        m_mode = Mode::Playing;
}

void MediaPlayer::stop()
{
    openDecoder();
    m_mode = Mode::Stopped;
}

void MediaPlayer::seek(int frame)
{
    VideoDecoder &decoder = openDecoder();
    if (frame < 0 || frame > length())
        return;
    m_mode = Mode::Stopped;
    if (frame == m_position && decoder.currentFrame() == frame)
        return;
    if (const AVFrame *shown = decoder.seek(frame)) {
        m_position = decoder.currentFrame();
        show(*shown);
    }
}

int MediaPlayer::length() const
{
    return openDecoder().frameCount() - 1;
}

bool MediaPlayer::advance()
{
    if (m_mode != Mode::Playing)
        return false;
    const AVFrame *shown = nullptr;
    if (m_position < length())
        shown = m_decoder->currentFrame() == m_position ? m_decoder->next() : m_decoder->seek(m_position + 1);
    if (!shown) {
        m_mode = Mode::Stopped;
        return false;
    }
    m_position = m_decoder->currentFrame();
    show(*shown);
    return true;
}

int MediaPlayer::frameInterval() const
{
    const double fps = m_decoder ? m_decoder->framesPerSecond() : 25.0;
    return std::max(1, int(std::lround(1000.0 / fps)));
}

void MediaPlayer::setDisplayRect(const QRect &rect)
{
    if (!m_decoder)
        return;
    m_displayRect = rect;
    if (const AVFrame *shown = m_decoder->current())
        show(*shown);
}

namespace {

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

} // namespace

// Scales the frame into a picture of the display rectangle's size; a frame the scaler cannot
// take (a damaged file) leaves the picture as it was.
void MediaPlayer::show(const AVFrame &frame)
{
    const QSize size = m_displayRect.size();
    if (size.isEmpty()) {
        m_image = QImage();
        return;
    }
    m_scaler.reset(Ffmpeg::library().sws_getCachedContext(m_scaler.release(), frame.width, frame.height,
                                                          AVPixelFormat(frame.format), size.width(), size.height(),
                                                          AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_scaler)
        return;
    QImage image = scalerTarget(size);
    if (image.isNull())
        return;
    uint8_t *const planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    if (Ffmpeg::library().sws_scale(m_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) > 0)
        m_image = std::move(image);
}
