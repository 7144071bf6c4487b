#include "selection/OpenedFiles.h"

#include "base/EntryKind.h"

#include <QFileInfo>

OpenedFiles openedFiles(const QStringList &arguments)
{
    OpenedFiles files;
    for (const QString &argument : arguments) {
        const QFileInfo file(argument);
        if (file.isFile() && entryKindOf(file.fileName()) != EntryKind::None)
            files.taken << file.absoluteFilePath();
        else
            files.leftOut << argument;
    }
    return files;
}
