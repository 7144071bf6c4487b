#include "convert/OutputNames.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The name a path stands for: its folder's canonical path with the file's own name; a path
// whose folder is missing stays as written, made absolute. The file's own name is not
// followed when it is a link: an output replaces the link, not what it points to.
QString nameIdentity(const QString &path)
{
    const QFileInfo info(path);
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
    m_sources.insert(nameIdentity(path));
    // A source read through a link is read from the file the link reaches: that name is kept too.
    const QString reached = QFileInfo(path).canonicalFilePath();
    if (!reached.isEmpty())
        m_sources.insert(reached);
}

Renaming OutputNames::renamingFor(const QString &identity) const
{
    if (m_sources.contains(identity))
        return Renaming::KeepsSource;
    if (m_written.contains(identity))
        return Renaming::KeepsEarlierOutput;
    return Renaming::None;
}

ClaimedName OutputNames::claim(const QString &wanted)
{
    const QString identity = nameIdentity(wanted);
    ClaimedName claimed{wanted, renamingFor(identity)};
    QString claimedIdentity = identity;
    if (claimed.renaming != Renaming::None) {
        // The numbers below the last one taken were taken then, by this run or on disk.
        int &n = m_lastNumber[identity];
        n = std::max(n, 1);
        do {
            ++n;
            claimed.path = numbered(wanted, n);
            claimedIdentity = numbered(identity, n);
        } while (renamingFor(claimedIdentity) != Renaming::None || onDisk(claimed.path));
        ++(claimed.renaming == Renaming::KeepsSource ? m_renamedToKeepSources : m_renamedToKeepOutputs);
    }
    m_written.insert(claimedIdentity);
    return claimed;
}
