#include "base/CaseInsensitivePaths.h"

#include <QDir>
#include <QFileInfo>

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
    if (listing == m_listings.end()) {
        listing = m_listings.insert(
            folder, QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                           QDir::Name | QDir::IgnoreCase));
    }
    return *listing;
}
