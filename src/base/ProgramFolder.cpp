#include "base/ProgramFolder.h"

#include "base/CaseInsensitivePaths.h"

#include <QCoreApplication>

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
    return CaseInsensitivePaths().resolve(base, relative);
}

} // namespace ProgramFolder
