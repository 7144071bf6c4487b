#include "skins/SkinPicturePath.h"

#include "base/CaseInsensitivePaths.h"
#include "base/Error.h"
#include "base/Reasons.h"

#include <QDir>
#include <QRegularExpression>

namespace {

bool isAbsolute(const QString &path)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return path.startsWith(QLatin1Char('/')) || drive.match(path).hasMatch();
}

AppError outsideFolder(const QString &folder, const QString &key, const QString &value)
{
    return AppError(Reasons::text("ReasonSkinPictureOutside").arg(key, value, QDir::toNativeSeparators(folder)));
}

} // namespace

namespace SkinPicturePath {

QString resolve(CaseInsensitivePaths &paths, const QString &folder, const QString &key, const QString &value)
{
    QString relative = QDir::cleanPath(QString(value).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (isAbsolute(relative)) {
        const QString base = QDir::cleanPath(folder) + QLatin1Char('/');
        if (!relative.startsWith(base))
            throw outsideFolder(folder, key, value);
        relative = relative.mid(base.size());
    }
    if (relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")))
        throw outsideFolder(folder, key, value);
    return paths.resolve(folder, relative);
}

} // namespace SkinPicturePath
