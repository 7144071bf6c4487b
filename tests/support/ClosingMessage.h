// The window's closing message of a run as the tests' dialog service records it ("caption: text"),
// in the built-in Russian: finished (or stopped), `written` files written into `folder`, then the
// lines of `more`.
#pragma once

#include <QLatin1Char>
#include <QString>

inline QString closingMessage(int written, const QString &folder, const QString &more = {}, bool stopped = false)
{
    return QStringLiteral("Результат конвертирования: ") +
           (stopped ? QStringLiteral("Конвертирование прервано.") : QStringLiteral("Конвертирование завершено.")) +
           QStringLiteral("\nЗаписано файлов: %1, папка: %2").arg(written).arg(folder) +
           (more.isEmpty() ? QString() : QLatin1Char('\n') + more);
}
