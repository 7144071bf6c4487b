// What the picture fuzzer does with each input, shared with the regression test of its
// findings: the first byte chooses JPEG or BMP, the rest is the file the picture loader reads
// as a conversion does (libjpeg's error exits through our boundary, greyscale and CMYK
// conversion, the bitmap reader's headers, masks and run-length codings). Pictures declaring
// more than 512 × 512 pixels are left out so that every input runs fast (a damaged file is
// decoded to its full declared size, which for four megapixels took most of a second under
// ASan); the loader's own limit is tested elsewhere.
#pragma once

#include "FuzzFile.h"
#include "base/Error.h"
#include "picture/ExifOrientation.h"
#include "picture/PictureLoader.h"

#include <new>

namespace PictureExercise {

constexpr qint64 kMaxPixels = 1 << 18;

inline quint32 bigEndian16(const uchar *p)
{
    return quint32(p[0]) << 8 | p[1];
}

// The largest frame a JPEG's start-of-frame markers declare.
inline qint64 jpegPixels(const uchar *data, qsizetype size)
{
    qint64 largest = 0;
    for (qsizetype i = 0; i + 8 < size; ++i) {
        if (data[i] != 0xFF || data[i + 1] < 0xC0 || data[i + 1] > 0xCF || data[i + 1] == 0xC4 || data[i + 1] == 0xC8 ||
            data[i + 1] == 0xCC)
            continue;
        largest = std::max(largest, qint64(bigEndian16(data + i + 5)) * bigEndian16(data + i + 7));
    }
    return largest;
}

// The pixels a bitmap's header declares: 16-bit sizes in an OS/2 1.x header of 12 bytes,
// 32-bit ones in the others.
inline qint64 bitmapPixels(const uchar *data, qsizetype size)
{
    if (size < 26)
        return 0;
    const auto little16 = [data](int at) { return quint32(data[at]) | quint32(data[at + 1]) << 8; };
    const auto little32 = [&](int at) { return qint32(little16(at) | little16(at + 2) << 16); };
    if (little32(14) == 12)
        return qint64(little16(18)) * little16(20);
    return std::abs(qint64(little32(18))) * std::abs(qint64(little32(22)));
}

// The loaded picture's size, or the loader's message.
inline QString exercise(const uchar *data, qsizetype size)
{
    if (size < 1)
        return QString();
    const bool jpeg = data[0] % 2 == 0;
    ++data;
    --size;
    if ((jpeg ? jpegPixels(data, size) : bitmapPixels(data, size)) > kMaxPixels)
        return QStringLiteral("too large for fuzzing");
    const FuzzFile file(data, size, jpeg ? QStringLiteral("jpg") : QStringLiteral("bmp"));
    try {
        QImage picture = PictureLoader::load(file.path());
        if (jpeg)
            picture = ExifOrientation::upright(std::move(picture), ExifOrientation::read(file.path()));
        return QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
    } catch (const AppError &e) {
        return e.message();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("out of memory");
    }
}

} // namespace PictureExercise
