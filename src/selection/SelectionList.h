// The rules of the selection list: full paths, sorted without regard to letter case, each
// path once. Paths that differ only in letter case are different files here, so both stay.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace SelectionList {
// A file of a folder as a full path: one "/" between them, none added after a root "/".
QString pathIn(const QString &folder, const QString &fileName);
// The list after adding paths (in any order, maybe repeated): one sort for the whole batch.
QStringList merged(const QStringList &entries, const QStringList &added);
// The list without the given rows (in any order; rows outside the list are ignored).
QStringList withoutRows(const QStringList &entries, const QList<int> &rows);
} // namespace SelectionList
