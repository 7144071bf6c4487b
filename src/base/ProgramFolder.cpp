#include "base/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString &overridePath()
{
    static QString path;
    return path;
}

QString withSlash(QString folder)
{
    while (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}
} // namespace

namespace ProgramFolder {

QString path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return withSlash(QCoreApplication::applicationDirPath());
}

void setPathForTesting(const QString &folder) { overridePath() = folder.isEmpty() ? QString() : withSlash(folder); }

QString resolve(const QString &base, const QString &relative)
{
    QString current = base.endsWith(QLatin1Char('/')) ? base.chopped(1) : base;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        QString next = current + QLatin1Char('/') + part;
        if (!QFileInfo::exists(next)) {
            const QStringList entries = QDir(current.isEmpty() ? QStringLiteral("/") : current)
                                            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &entry : entries) {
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

} // namespace ProgramFolder
