#include "base/FileExtensions.h"

const FileExtensions &FileExtensions::jpeg()
{
    static const FileExtensions extensions({QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe")});
    return extensions;
}

const FileExtensions &FileExtensions::bitmap()
{
    static const FileExtensions extensions({QStringLiteral("bmp")});
    return extensions;
}

const FileExtensions &FileExtensions::otherStills()
{
    static const FileExtensions extensions({QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("tif"),
                                            QStringLiteral("tiff"), QStringLiteral("heic"), QStringLiteral("heif"),
                                            QStringLiteral("avif")});
    return extensions;
}

const FileExtensions &FileExtensions::video()
{
    static const FileExtensions extensions({QStringLiteral("avi"), QStringLiteral("mp4"), QStringLiteral("mov"),
                                            QStringLiteral("3gp"), QStringLiteral("mkv"), QStringLiteral("webm")});
    return extensions;
}

bool FileExtensions::matches(const QString &path) const
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && m_extensions.contains(path.mid(dot + 1), Qt::CaseInsensitive);
}

QString FileExtensions::mask() const
{
    QStringList patterns;
    for (const QString &extension : m_extensions)
        patterns << QStringLiteral("*.") + extension;
    return patterns.join(QLatin1Char(';'));
}
