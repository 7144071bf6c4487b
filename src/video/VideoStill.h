// A still of a video for previews: its first frame, upright, at most as large as asked.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Raises AppError naming the file when it holds no frame that can be decoded.
QImage firstVideoFrame(const QString &path, QSize bound);
