// Files dropped onto the main window, as the selection list takes them.
#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

namespace DroppedFiles {
// The local paths among the dropped items, in the order given, that are droppable pictures.
// Paths keep their letter case and length: on a case-sensitive file system another spelling
// would name a file that does not exist.
QStringList pictures(const QList<QUrl> &urls);
} // namespace DroppedFiles
