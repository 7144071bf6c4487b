#include "convert/EntryKind.h"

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
    if (extension == QLatin1String("avi"))
        return EntryKind::Video;
    return EntryKind::None;
}

QString outputFileName(const QString &entry, const QString &extension)
{
    QString name = entry.mid(entry.lastIndexOf(QLatin1Char('/')) + 1);
    while (!name.isEmpty() && !name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name + extension;
}

QString outputPath(const QString &folder, const QString &entry, const QString &extension)
{
    const QString name = outputFileName(entry, extension);
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
