#include "selection/FileMask.h"

#include <QDir>
#include <QRegularExpression>

namespace FileMask {

bool matches(const QString &mask, const QString &fileName)
{
    const QStringList patterns = mask.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &pattern : patterns) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern.trimmed()),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

QStringList folderFiles(const QString &folder, const QString &mask)
{
    const QStringList all =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString &name : all) {
        if (matches(mask, name))
            names << name;
    }
    return names;
}

} // namespace FileMask
