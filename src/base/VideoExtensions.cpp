/*
 * Keeps one lower-case list of extensions and derives both the per-path test and the
 * semicolon-joined mask from it, so the two always agree.
 */
#include "base/VideoExtensions.h"

namespace VideoExtensions {

const QStringList &all()
{
    static const QStringList extensions{QStringLiteral("avi"), QStringLiteral("mp4"), QStringLiteral("mov"),
                                        QStringLiteral("3gp"), QStringLiteral("mkv"), QStringLiteral("webm")};
    return extensions;
}

bool isVideo(const QString &path)
{
    // A path with no dot is never a video, and neither is one whose last dot sits in a folder
    // name: "a.b/c" yields "b/c".
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && all().contains(path.mid(dot + 1), Qt::CaseInsensitive);
}

QString mask()
{
    QStringList patterns;
    for (const QString &extension : all())
        patterns << QStringLiteral("*.") + extension;
    return patterns.join(QLatin1Char(';'));
}

} // namespace VideoExtensions
