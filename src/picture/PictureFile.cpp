/*
 * Opens a picture file for reading and refuses an empty one, raising AppError with the reason in
 * either case.
 */
#include "picture/PictureFile.h"

#include "base/Error.h"
#include "base/Reasons.h"

namespace PictureFile {

void openForReading(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(Reasons::text("ReasonCannotOpen").arg(file.errorString()));
    if (file.size() == 0)
        throw AppError(Reasons::text("ReasonEmpty"));
}

} // namespace PictureFile
