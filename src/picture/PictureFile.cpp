#include "picture/PictureFile.h"

#include "base/Error.h"

namespace PictureFile {

void openForReading(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("the file cannot be opened (%1)").arg(file.errorString()));
    if (file.size() == 0)
        throw AppError(QStringLiteral("the file is empty"));
}

} // namespace PictureFile
