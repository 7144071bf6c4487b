#include "selection/FileKind.h"

#include "base/FileExtensions.h"

namespace {

QString lastThreeAsciiLower(const QString &path)
{
    QString tail = path.right(3);
    for (QChar &ch : tail) {
        if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
            ch = QChar(ch.unicode() + 32);
    }
    return tail;
}

} // namespace

namespace FileKind {

bool isVideo(const QString &path)
{
    return FileExtensions::video().matches(path);
}

bool isDroppablePicture(const QString &path)
{
    const QString tail = lastThreeAsciiLower(path);
    return tail == QLatin1String("gif") || tail == QLatin1String("bmp") || tail == QLatin1String("jpg");
}

} // namespace FileKind
