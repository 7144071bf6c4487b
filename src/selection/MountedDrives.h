// The drives of the drive list: the root folders of the mounted volumes.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace MountedDrives {
// The root folders of the mounted, ready volumes that hold the user's files, "/" first.
QStringList roots();
// Whether a mounted volume counts as a drive: not a memory file system, a packaged image or
// a session mount under /run (removable media mounted under /run/media do count).
bool isDrive(const QString &rootPath, const QByteArray &fileSystemType);
// The order of the drive list: "/" first, then the others sorted, each once.
QStringList ordered(QStringList roots);
} // namespace MountedDrives
