// The drives of the drive list: the root folders of the mounted volumes.
#pragma once

#include <QStringList>

namespace MountedDrives {
// The mounted, ready volumes' root folders, "/" first.
QStringList roots();
// The order of the drive list: "/" first, then the others sorted, each once.
QStringList ordered(QStringList roots);
} // namespace MountedDrives
