// The file extensions taken for videos: AVI, and the containers phones record in.
#pragma once

#include <QString>
#include <QStringList>

namespace VideoExtensions {

// "avi", "mp4", "mov", "3gp", "mkv", "webm", in lower case.
const QStringList &all();

// Whether the text after the last "." of the path is one of them, in any letter case.
bool isVideo(const QString &path);

// "*.avi;*.mp4;*.mov;*.3gp;*.mkv;*.webm", a file list's mask of every video.
QString mask();

} // namespace VideoExtensions
