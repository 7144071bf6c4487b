// The names model.ini can hold. A manufacturer is a section header and a model a key, so a
// name that the file would read back differently, or as another line, is refused.
#pragma once

#include <QString>

namespace CatalogueNames {
// Each returns the name as the file keeps it, without surrounding blanks, or raises AppError
// saying why the file cannot hold it.
QString manufacturer(const QString &entered);
QString model(const QString &entered);
} // namespace CatalogueNames
