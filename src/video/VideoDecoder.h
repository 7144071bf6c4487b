// Decodes the video stream of one file frame by frame in presentation order, and seeks to an
// exact frame: to the key frame before it, then decoding forwards to the frame itself.
#pragma once

#include "video/FfmpegHandles.h"
#include "video/FrameIndex.h"

#include <QSize>
#include <QString>

class VideoDecoder {
public:
    // Opens the file and indexes its frames; raises AppError naming the file when it has no
    // video that can be decoded.
    explicit VideoDecoder(const QString &path);

    int frameCount() const { return m_index.frameCount(); }
    // The size of the decoded frames.
    QSize frameSize() const;
    // The size the picture is shown at: the frames' width stretched by the sample aspect
    // ratio, and the sides swapped when the file asks for a quarter turn.
    QSize naturalSize() const;
    // How the frames are turned and mirrored to show upright, numbered as EXIF orientations
    // (1: as decoded), from the display matrix of the stream.
    int orientation() const { return m_orientation; }
    double framesPerSecond() const;

    // Decodes the frame with that number (0 ≤ frame < frameCount()). Where a damaged file
    // lacks it, the first frame after it that decodes, else the last one that does; nullptr
    // when no frame decodes. The frame stays valid until the next call.
    const AVFrame *seek(int frame);
    // The frame after the one last returned; nullptr at the end of the video.
    const AVFrame *next();
    // The frame last returned (nullptr before any) and its number (-1 before any).
    const AVFrame *current() const { return m_current >= 0 ? m_frame.get() : nullptr; }
    int currentFrame() const { return m_current; }

private:
    void buildIndex(const QString &path);
    void restartAt(int64_t timestamp);
    int frameNumber() const;
    const AVFrame *decodeUntil(int frame);

    Ffmpeg::FormatContext m_format;
    Ffmpeg::CodecContext m_codec;
    Ffmpeg::Packet m_packet;
    Ffmpeg::Frame m_received;
    Ffmpeg::Frame m_frame; // the frame last returned
    AVStream *m_stream = nullptr;
    FrameIndex m_index;
    int m_orientation = 1;
    int m_current = -1;
    bool m_draining = false;
    // AVI stamps packets with decoding times only (B-frames get those as presentation times):
    // every frame's stamp is then late by the frames the decoder holds back to reorder them.
    bool m_decodingTimes = false;
};
