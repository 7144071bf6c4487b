#include "selection/DroppedFiles.h"

#include "selection/FileKind.h"

namespace DroppedFiles {

QStringList pictures(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && FileKind::isDroppablePicture(path))
            paths << path;
    }
    return paths;
}

} // namespace DroppedFiles
