#include "selection/MountedDrives.h"

#include <QStorageInfo>

#include <algorithm>

namespace MountedDrives {

QStringList roots()
{
    QStringList paths;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            paths << volume.rootPath();
    }
    return ordered(paths);
}

QStringList ordered(QStringList roots)
{
    const QString root = QStringLiteral("/");
    roots.removeAll(root);
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    roots.prepend(root);
    return roots;
}

} // namespace MountedDrives
