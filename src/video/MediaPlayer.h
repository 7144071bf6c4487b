// The video dialog's media player: opens a video file, plays, pauses, stops and seeks it by
// frame numbers, and keeps the frame on display scaled into the display rectangle. It has no
// window of its own: the dialog shows displayedImage() and drives playback by calling
// advance() from a timer every frameInterval() milliseconds.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

struct AVFrame;
class FrameRenderer;
class VideoDecoder;

class MediaPlayer {
public:
    enum class Mode { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

    MediaPlayer();
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer &) = delete;
    MediaPlayer &operator=(const MediaPlayer &) = delete;

    // Opens the file, closing any file open before, and shows its first frame, stopped, with
    // the display rectangle at the video's natural size. Raises AppError naming the file when
    // it cannot be played.
    void open(const QString &path);
    // Releases the file; does nothing when none is open.
    void close();
    bool isOpen() const { return m_decoder != nullptr; }

    // Play, pause/resume, stop, seek and length raise AppError "No MCI device open" when no
    // file is open.

    // Plays from the current position; at the last frame, from frame 0 again.
    void play();
    // Pauses while playing, resumes while paused, and does nothing otherwise.
    void pauseOrResume();
    // Stops playback; the frame stays on display.
    void stop();
    // Shows the frame with that number and stops playback. A number outside 0..length()
    // changes nothing.
    void seek(int frame);
    // The number of the last frame (a video of n frames has length n − 1).
    int length() const;
    // The number of the frame on display; 0 when no file is open.
    int position() const { return m_position; }
    Mode mode() const { return m_mode; }

    // While playing, shows the next frame; at the end of the video stops with the last frame
    // on display. Returns whether a new frame is shown. Takes one frame's decoding time.
    bool advance();
    // Milliseconds between two frames at the file's frame rate.
    int frameInterval() const;

    // The size the video is shown at, upright: a phone video recorded upright is as high as
    // it shows on the phone, and pixels that are not square are stretched to their width.
    // Empty when no file is open.
    QSize naturalSize() const { return m_naturalSize; }
    // Where the picture lies in the display window; the video's natural size after opening,
    // an empty rectangle when no file is open.
    QRect displayRect() const { return m_displayRect; }
    // Scales the picture to the rectangle's size; does nothing when no file is open.
    void setDisplayRect(const QRect &rect);
    // The frame on display, upright, scaled to the display rectangle's size.
    const QImage &displayedImage() const { return m_image; }
    // The frame on display, upright, at `size`: the displayed picture when it has that size,
    // else the decoded frame scaled anew (the displayed picture when that fails). A null
    // picture when no file is open.
    QImage frameAt(QSize size);

private:
    VideoDecoder &openDecoder() const;
    void show(const AVFrame &frame);

    std::unique_ptr<VideoDecoder> m_decoder;
    std::unique_ptr<FrameRenderer> m_renderer;
    QImage m_image;
    QSize m_naturalSize;
    QRect m_displayRect;
    int m_position = 0;
    Mode m_mode = Mode::NotReady;
};
