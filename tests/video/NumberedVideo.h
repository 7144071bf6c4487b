// Test videos made with the ffmpeg command-line tool whose frames show their own number as a
// row of black and white blocks, so a test reads which frame a picture holds.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace NumberedVideo {

// Writes a video of `frames` numbered frames (160×120, 25 fps) to `path`, coded with the
// given ffmpeg output options; returns ffmpeg's error text, empty on success.
QString make(const QString &path, int frames, const QStringList &codecOptions);

// The number a frame picture shows, at any scale; -1 for a picture that shows none.
int read(const QImage &picture);

} // namespace NumberedVideo
