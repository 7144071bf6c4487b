// What the EXIF fuzzer does with each input, shared with the regression test of its findings:
// arbitrary bytes as a JPEG file whose orientation is read, and a small picture turned by it.
#pragma once

#include "FuzzFile.h"
#include "picture/ExifOrientation.h"

namespace ExifExercise {

inline int exercise(const uchar *data, qsizetype size)
{
    const FuzzFile file(data, size, QStringLiteral("jpg"));
    const int orientation = ExifOrientation::read(file.path());
    if (orientation < 1 || orientation > 8)
        __builtin_trap();
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    (void)ExifOrientation::upright(picture, orientation);
    return orientation;
}

} // namespace ExifExercise
