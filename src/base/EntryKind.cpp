#include "base/EntryKind.h"

#include "base/FileExtensions.h"

EntryKind entryKindOf(const QString &entry)
{
    const qsizetype dot = entry.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return EntryKind::None;
    if (FileExtensions::jpeg().matches(entry))
        return EntryKind::Jpeg;
    if (FileExtensions::bitmap().matches(entry))
        return EntryKind::Bitmap;
    if (FileExtensions::otherStills().matches(entry))
        return EntryKind::OtherStill;
    if (entry.mid(dot + 1).compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0)
        return EntryKind::Gif;
    if (FileExtensions::video().matches(entry))
        return EntryKind::Video;
    return EntryKind::None;
}

QString outputExtension(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Jpeg:
    case EntryKind::Bitmap:
    case EntryKind::OtherStill:
        return QStringLiteral("jpg");
    case EntryKind::Gif:
        return QStringLiteral("gif");
    case EntryKind::Video:
    case EntryKind::None:
        break;
    }
    return {};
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
