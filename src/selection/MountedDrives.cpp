#include "selection/MountedDrives.h"

#include <QStorageInfo>

#include <algorithm>

namespace MountedDrives {

QStringList roots()
{
    QStringList paths;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && isDrive(volume.rootPath(), volume.fileSystemType()))
            paths << volume.rootPath();
    }
    return ordered(paths);
}

bool isDrive(const QString &rootPath, const QByteArray &fileSystemType)
{
    static const QList<QByteArray> notDrives = {"tmpfs", "ramfs", "squashfs", "overlay"};
    if (notDrives.contains(fileSystemType))
        return false;
    return !rootPath.startsWith(QLatin1String("/run/")) || rootPath.startsWith(QLatin1String("/run/media/"));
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
