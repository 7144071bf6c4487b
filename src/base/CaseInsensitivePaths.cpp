#include "base/CaseInsensitivePaths.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>

#include <algorithm>

namespace {

// The names in `folder`, sorted by name ignoring case (names that differ only in case in
// their own order); nothing when it cannot be read. The directory is read directly: a picture
// of a skin may make the program look in several folders, and nothing about the entries but
// their names is needed.
QStringList listFolder(const QString &folder)
{
    QStringList names;
    DIR *directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return names;
    while (const dirent *entry = ::readdir(directory)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names << name;
    }
    ::closedir(directory);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

} // namespace

QString CaseInsensitivePaths::resolve(const QString &base, const QString &relative)
{
    QString current = base.endsWith(QLatin1Char('/')) ? base.chopped(1) : base;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        QString next = current + QLatin1Char('/') + part;
        if (!QFileInfo::exists(next)) {
            for (const QString &entry : entries(current.isEmpty() ? QStringLiteral("/") : current)) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    next = current + QLatin1Char('/') + entry;
                    break;
                }
            }
        }
        current = next;
    }
    return current;
}

const QStringList &CaseInsensitivePaths::entries(const QString &folder)
{
    auto listing = m_listings.find(folder);
    if (listing == m_listings.end())
        listing = m_listings.insert(folder, listFolder(folder));
    return *listing;
}
