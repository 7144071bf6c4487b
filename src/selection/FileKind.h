// What a file is taken for on the selection page: a video by its extension, a picture a drop
// takes by the last three characters of its path, ASCII letters without regard to case.
#pragma once

#include <QString>

namespace FileKind {
// A video ("avi", "mp4", "mov", "3gp", "mkv", "webm") is never previewed.
bool isVideo(const QString &path);
// The pictures a drop onto the window takes: "gif", "bmp", "jpg" (so not ".jpeg").
bool isDroppablePicture(const QString &path);
} // namespace FileKind
