#include "convert/EntryKind.h"

#include "base/VideoExtensions.h"

EntryKind entryKindOf(const QString &entry)
{
    const qsizetype dot = entry.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return EntryKind::None;
    const QString extension = entry.mid(dot + 1).toLower();
    if (extension == QLatin1String("jpg"))
        return EntryKind::Jpeg;
    if (extension == QLatin1String("bmp"))
        return EntryKind::Bitmap;
    if (extension == QLatin1String("gif"))
        return EntryKind::Gif;
    if (VideoExtensions::isVideo(entry))
        return EntryKind::Video;
    return EntryKind::None;
}

QString outputFileName(const QString &entry, const QString &extension)
{
    QString name = entry.mid(entry.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name + QLatin1Char('.') : name.left(dot + 1)) + extension;
}

QString outputPath(const QString &folder, const QString &entry, const QString &extension)
{
    const QString name = outputFileName(entry, extension);
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
