#include "convert/OutputNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file a path reaches: its canonical path when it exists, else its folder's canonical
// path with its name; a path whose folder is missing too stays as written, made absolute.
QString fileIdentity(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return QDir(folder).filePath(info.fileName());
}

bool onDisk(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink(); // a dangling link is no free name either
}

// "IMG.0001.jpg" as the n-th candidate: "IMG.0001 (n).jpg", in the same folder.
QString numbered(const QString &path, int n)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype split = dot > slash ? dot : path.size();
    return path.left(split) + QStringLiteral(" (%1)").arg(n) + path.mid(split);
}

} // namespace

OutputNames::OutputNames(const QStringList &sources)
{
    for (const QString &source : sources)
        addSource(source);
}

void OutputNames::addSource(const QString &path)
{
    m_sources.insert(fileIdentity(path));
}

bool OutputNames::taken(const QString &path) const
{
    const QString identity = fileIdentity(path);
    return m_sources.contains(identity) || m_written.contains(identity);
}

QString OutputNames::claim(const QString &wanted)
{
    QString path = wanted;
    if (taken(path)) {
        int n = 2;
        path = numbered(wanted, n);
        while (taken(path) || onDisk(path))
            path = numbered(wanted, ++n);
        ++m_renamed;
    }
    m_written.insert(fileIdentity(path));
    return path;
}
