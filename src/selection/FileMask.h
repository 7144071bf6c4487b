// The file list's type filter: patterns such as "*.jpg;*.bmp", separated by ";", matched
// against file names without regard to letter case (PHOTO.JPG shows under *.jpg).
#pragma once

#include <QString>
#include <QStringList>

namespace FileMask {
bool matches(const QString &mask, const QString &fileName);
// The names of the folder's files that match, hidden ones included, sorted without regard
// to letter case. Folders are not listed, whatever their names.
QStringList folderFiles(const QString &folder, const QString &mask);
} // namespace FileMask
