/*
 * Owns a decoder and a renderer, made together in open() and dropped in close(). m_position is the
 * number of the frame shown, and m_image is its picture at the display rectangle's size. Calls
 * that need a file go through openDecoder(). Playback is only a mode flag until the dialog's timer
 * calls advance().
 */
#include "video/MediaPlayer.h"

#include "base/Error.h"
#include "video/FrameRenderer.h"
#include "video/VideoDecoder.h"

#include <cmath>

MediaPlayer::MediaPlayer() = default;
MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::open(const QString &path)
{
    // Closing first means a file that fails to open leaves the player closed rather than holding
    // the previous file.
    close();
    m_decoder = std::make_unique<VideoDecoder>(path);
    // The renderer needs the decoder's orientation, so it is made second.
    m_renderer = std::make_unique<FrameRenderer>(m_decoder->orientation());
    m_naturalSize = m_decoder->naturalSize();
    m_displayRect = QRect(QPoint(0, 0), m_naturalSize);
    m_position = m_decoder->currentFrame();
    m_mode = Mode::Stopped;
    show(*m_decoder->current());
}

void MediaPlayer::close()
{
    m_decoder.reset();
    m_renderer.reset();
    m_image = QImage();
    m_naturalSize = QSize();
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
    // From the last frame playback restarts at 0; seek() sets the mode to stopped, so the playing
    // mode is set after it.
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
    // A request for the frame already shown still stops playback but skips decoding.
    if (frame == m_position && decoder.currentFrame() == frame)
        return;
    if (const AVFrame *shown = decoder.seek(frame)) {
        // The decoder's own frame number is stored; a failed seek leaves the position and the
        // picture as they were.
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
    // While the decoder sits on the shown frame, decoding onward is enough; otherwise it seeks to
    // the next number.
    if (m_position < length())
        shown = m_decoder->currentFrame() == m_position ? m_decoder->next() : m_decoder->seek(m_position + 1);
    // Reaching the last frame or a failed decode stops playback with the current picture kept.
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
    // For example, 29.97 fps gives 33 ms, and with no file 25 fps gives 40 ms; the floor of 1
    // keeps the interval at least one millisecond for very high rates.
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

QImage MediaPlayer::frameAt(QSize size)
{
    const AVFrame *shown = m_decoder ? m_decoder->current() : nullptr;
    if (!shown || m_image.size() == size || size.isEmpty())
        return m_image;
    QImage picture = m_renderer->render(*shown, size);
    return picture.isNull() ? m_image : picture;
}

// Scales the frame into a picture of the display rectangle's size; a frame that cannot be
// converted (a damaged file) leaves the picture as it was.
void MediaPlayer::show(const AVFrame &frame)
{
    // An empty display rectangle leaves no picture at all.
    if (m_displayRect.size().isEmpty()) {
        m_image = QImage();
        return;
    }
    if (QImage picture = m_renderer->render(frame, m_displayRect.size()); !picture.isNull())
        m_image = std::move(picture);
}
