// The first step of every reader: the file opened for reading, or the reason it cannot be.
#pragma once

#include <QFile>

namespace PictureFile {

// Opens `file` for reading; raises AppError "the file cannot be opened (<the system's reason>)"
// or "the file is empty".
void openForReading(QFile &file);

} // namespace PictureFile
