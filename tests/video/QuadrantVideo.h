// Test videos of four coloured quadrants, so that a test sees which way round a picture is
// shown: made with the ffmpeg command-line tool, their display matrix set as a phone sets it.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace QuadrantVideo {

// Frames of 160 × 96: red top left, green top right, blue bottom left, white bottom right.
constexpr int kWidth = 160, kHeight = 96;

// Writes a video of `frames` frames to `path` with the given ffmpeg output options; returns
// ffmpeg's error text, empty on success.
QString make(const QString &path, int frames, const QStringList &options);

// An MP4 file's display matrix as the track header holds it: a, b, u, c, d, v, x, y, w with
// a to d and x, y in 16.16 fixed point, u, v, w in 2.30.
using Matrix = std::array<int32_t, 9>;
// The matrix of a phone held upright as it films: the stored picture, `storedHeight` pixels
// high, is shown turned a quarter clockwise.
Matrix quarterTurnClockwise(int storedHeight);
// Writes the matrix into the track header of an MP4 file of one track; false when the file
// has none.
bool setDisplayMatrix(const QString &path, const Matrix &matrix);

// The colours at the middles of the picture's quarters, top left, top right, bottom left,
// bottom right: R, G, B or W, or '?' for a colour far from all four.
QString corners(const QImage &picture);

} // namespace QuadrantVideo
