/*
 * Decodes TIFF files through libtiff, choosing a path by photometric interpretation. CIELAB,
 * ICCLAB and CMYK with 8- or 16-bit samples stored pixel by pixel are converted here, as is signed
 * 16-bit grey; everything else goes through libtiff's RGBA reader. Each open installs handlers
 * that collect libtiff's errors in a Messages list instead of printing them, and drop its
 * warnings. The first error becomes the reason of the AppError when opening fails, or of a warning
 * when the picture decodes only in part. The size is checked against Raster::kMaxPictureBytes
 * before any pixels are allocated. decodeFile ignores its orientation argument. orientation opens
 * the file on its own and reads only that tag.
 */
#include "picture/TiffReader.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "picture/CieLab.h"
#include "picture/PictureFile.h"
#include "picture/Raster.h"

#include <QFile>

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <memory>

#include <tiffio.h>

namespace TiffReader {

namespace {

// What libtiff said while reading one file.
struct Messages {
    // Kept in order of arrival; firstOf reports only the first.
    QStringList errors;
};

// libtiff's "module" is a function's or the file's name: the text alone says what is wrong.
int collectError(TIFF *, void *userData, const char *, const char *format, va_list arguments)
{
    // vsnprintf cuts longer messages to 511 characters and always ends the text.
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    static_cast<Messages *>(userData)->errors << QString::fromLocal8Bit(text);
    return 1; // handled: nothing printed
}

int ignoreWarning(TIFF *, void *, const char *, const char *, va_list)
{
    // Warnings are swallowed, so libtiff prints nothing for them either.
    return 1;
}

struct TiffClose {
    // unique_ptr calls this only for a non-null handle, so a failed open needs no close.
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};
using Tiff = std::unique_ptr<TIFF, TiffClose>;

Tiff open(const QString &path, Messages &messages)
{
    // The options are freed straight after the open. The error handler, bound to &messages, lives
    // on with the handle, so `messages` must outlive the returned Tiff. In decodeFile it is
    // declared first and is therefore destroyed last.
    TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, collectError, &messages);
    TIFFOpenOptionsSetWarningHandlerExtR(options, ignoreWarning, nullptr);
    // libtiff refuses any single allocation above the limit the picture size is checked against.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(Raster::kMaxPictureBytes));
    Tiff tiff(TIFFOpenExt(QFile::encodeName(path).constData(), "r", options));
    TIFFOpenOptionsFree(options);
    return tiff;
}

QString firstOf(const Messages &messages)
{
    // Used when libtiff failed without reporting an error.
    return messages.errors.value(0, QStringLiteral("unknown fault"));
}

uint16_t field16(TIFF *tiff, uint32_t tag)
{
    uint16_t value = 0;
    // For a tag the file lacks, libtiff's default is returned. When the tag has no default, the
    // value stays 0.
    TIFFGetFieldDefaulted(tiff, tag, &value);
    return value;
}

// Every sample of the picture, pixel after pixel, from strips or tiles stored pixel by pixel.
// Parts that cannot be decoded stay zero; false when any could not.
bool readInterleaved(TIFF *tiff, int width, int height, qsizetype pixelBytes, QByteArray &samples)
{
    // Zero-filled, so tiles or strips that fail to decode stay zero.
    samples = QByteArray(qsizetype(width) * height * pixelBytes, '\0');
    const qsizetype rowBytes = qsizetype(width) * pixelBytes;
    bool complete = true;
    if (TIFFIsTiled(tiff)) {
        uint32_t tileWidth = 0, tileHeight = 0;
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight);
        const tmsize_t tileBytes = TIFFTileSize(tiff);
        // A tile smaller than its own pixels would make the copies below read past its end, so
        // such a file is given up as incomplete.
        if (tileWidth == 0 || tileHeight == 0 || tileBytes < tmsize_t(tileWidth * tileHeight * pixelBytes))
            return false;
        QByteArray tile(qsizetype(tileBytes), '\0');
        for (uint32_t top = 0; top < uint32_t(height); top += tileHeight) {
            for (uint32_t left = 0; left < uint32_t(width); left += tileWidth) {
                // A failed tile is skipped; the rest are still read.
                if (TIFFReadEncodedTile(tiff, TIFFComputeTile(tiff, left, top, 0, 0), tile.data(), tileBytes) < 0) {
                    complete = false;
                    continue;
                }
                // Tiles at the right and bottom edges overhang the picture; only the part inside
                // it is copied.
                const uint32_t columns = std::min(tileWidth, uint32_t(width) - left);
                for (uint32_t y = 0; y < tileHeight && top + y < uint32_t(height); ++y)
                    std::memcpy(samples.data() + (top + y) * rowBytes + left * pixelBytes,
                                tile.constData() + qsizetype(y) * tileWidth * pixelBytes, columns * pixelBytes);
            }
        }
        return complete;
    }
    uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    // A missing or zero value becomes 1; a value beyond the height reads the picture as one strip.
    rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, uint32_t(height));
    for (uint32_t top = 0; top < uint32_t(height); top += rowsPerStrip) {
        // The last strip may hold fewer rows than the others.
        const uint32_t rows = std::min(rowsPerStrip, uint32_t(height) - top);
        // Each strip is decoded straight into its place in `samples`.
        if (TIFFReadEncodedStrip(tiff, TIFFComputeStrip(tiff, top, 0), samples.data() + top * rowBytes,
                                 tmsize_t(rows * rowBytes)) < 0)
            complete = false;
    }
    return complete;
}

qint32 sampleAt(const uchar *p, int bits, bool isSigned)
{
    // Callers pass only 8 or 16 bits.
    if (bits == 8)
        return isSigned ? qint32(qint8(*p)) : qint32(*p);
    uint16_t value;
    std::memcpy(&value, p, 2); // libtiff gives samples in the machine's byte order
    return isSigned ? qint32(qint16(value)) : qint32(value);
}

// Pixels of 8- or 16-bit samples stored pixel by pixel, each made an sRGB colour by
// `toRgb(samples, bits)`: `kind` names them in the message that refuses other layouts.
template <typename ToRgb>
QImage convertPixels(TIFF *tiff, int width, int height, const char *kind, int samplesNeeded, bool &complete,
                     ToRgb toRgb)
{
    const uint16_t bits = field16(tiff, TIFFTAG_BITSPERSAMPLE);
    const uint16_t samplesPerPixel = field16(tiff, TIFFTAG_SAMPLESPERPIXEL);
    // Planar layouts, other depths and too few samples are refused, with `kind` and the depth in
    // the reason.
    if ((bits != 8 && bits != 16) || samplesPerPixel < samplesNeeded ||
        field16(tiff, TIFFTAG_PLANARCONFIG) != PLANARCONFIG_CONTIG)
        throw AppError(
            Reasons::text("ReasonCannotReadKind")
                .arg(QStringLiteral("TIFF"), Reasons::text("ReasonBitsIn").arg(QLatin1String(kind)).arg(bits)));
    // Extra samples, such as alpha after CMYK, are skipped by stepping a whole pixel. Example:
    // 16-bit CMYK with 5 samples steps 10 bytes.
    const qsizetype pixelBytes = qsizetype(samplesPerPixel) * (bits / 8);
    QByteArray samples;
    complete = readInterleaved(tiff, width, height, pixelBytes, samples);
    // The picture is allocated after the samples are read, so both are held at once.
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        throw AppError(Reasons::text("ReasonOutOfMemory"));
    const auto *p = reinterpret_cast<const uchar *>(samples.constData());
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x, p += pixelBytes)
            row[x] = toRgb(p, bits);
    }
    return picture;
}

QImage readLab(TIFF *tiff, int width, int height, uint16_t photometric, bool &complete)
{
    float *white = nullptr;
    // The white point tag's first two values are used only when the tag is present with a positive
    // second value; otherwise D50.
    const CieLab lab = TIFFGetField(tiff, TIFFTAG_WHITEPOINT, &white) && white && white[1] > 0
                           ? CieLab(white[0], white[1])
                           : CieLab::d50();
    // CIELAB stores a* and b* signed; ICCLAB offsets them by half the range.
    const bool icc = photometric == PHOTOMETRIC_ICCLAB;
    return convertPixels(tiff, width, height, "L*a*b*", 3, complete, [&](const uchar *p, int bits) {
        const int sampleBytes = bits / 8;
        // 16-bit a* and b* are scaled down to the 8-bit range. Examples: 16-bit L* 65535 gives
        // 100; 8-bit ICCLAB a* 128 gives 0; 16-bit CIELAB a* -2560 gives -10.
        const double chromaScale = bits == 8 ? 1.0 : 1.0 / 256;
        const qint32 offset = icc ? (bits == 8 ? 128 : 32768) : 0;
        const double lightness = sampleAt(p, bits, false) * 100.0 / (bits == 8 ? 255.0 : 65535.0);
        const double a = (sampleAt(p + sampleBytes, bits, !icc) - offset) * chromaScale;
        const double b = (sampleAt(p + 2 * sampleBytes, bits, !icc) - offset) * chromaScale;
        return lab.toSrgb(lightness, a, b);
    });
}

// Ink amounts of cyan, magenta, yellow and black on white paper without a colour profile, as
// other readers show them: each ink takes away its share of the light.
QImage readCmyk(TIFF *tiff, int width, int height, bool &complete)
{
    return convertPixels(tiff, width, height, "CMYK", 4, complete, [](const uchar *p, int bits) {
        const int sampleBytes = bits / 8;
        const double full = bits == 8 ? 255.0 : 65535.0;
        // Black is applied first as the light left, then each of C, M and Y takes its share of
        // that. Example 8-bit: C 0, M 255, Y 0, K 0 gives 255, 0, 255. With K 128 the light is
        // 127, so red is 127.
        const double white = 255 * (1 - sampleAt(p + 3 * sampleBytes, bits, false) / full);
        int rgb[3];
        for (int i = 0; i < 3; ++i)
            rgb[i] = int(std::lround(white * (1 - sampleAt(p + i * sampleBytes, bits, false) / full)));
        return qRgb(rgb[0], rgb[1], rgb[2]);
    });
}

// Signed 16-bit grey, -32768 black to 32767 white (white to black for min-is-white).
QImage readSignedGrey(TIFF *tiff, int width, int height, uint16_t photometric, bool &complete)
{
    QByteArray samples;
    complete = readInterleaved(tiff, width, height, 2, samples);
    // This path returns Format_Grayscale8, not RGB32.
    QImage picture(width, height, QImage::Format_Grayscale8);
    if (picture.isNull())
        throw AppError(Reasons::text("ReasonOutOfMemory"));
    const auto *p = reinterpret_cast<const uchar *>(samples.constData());
    for (int y = 0; y < height; ++y) {
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < width; ++x, p += 2) {
            // Shifts to 0..65535, then divides by 257 with rounding. Examples: -32768 gives 0, 0
            // gives 128, 32767 gives 255.
            const int level = (sampleAt(p, 16, true) + 32768 + 128) / 257;
            row[x] = uchar(photometric == PHOTOMETRIC_MINISWHITE ? 255 - level : level);
        }
    }
    return picture;
}

// Everything else libtiff's RGBA reader knows, with the rows as stored.
QImage readRgba(TIFF *tiff, int width, int height, bool &complete)
{
    char reason[1024] = {};
    // TIFFRGBAImageOK checks that libtiff can convert this combination of photometric, depth and
    // samples; its reason text becomes the message.
    if (!TIFFRGBAImageOK(tiff, reason))
        throw AppError(
            Reasons::text("ReasonCannotReadKind").arg(QStringLiteral("TIFF"), QString::fromLocal8Bit(reason)));
    TIFFRGBAImage image;
    if (!TIFFRGBAImageBegin(&image, tiff, 0, reason))
        throw AppError(Reasons::text("ReasonDamagedWhy").arg(QStringLiteral("TIFF"), QString::fromLocal8Bit(reason)));
    // With the requested orientation equal to the stored one, TIFFRGBAImageGet flips nothing;
    // orientation is read separately through orientation().
    image.req_orientation = image.orientation;
    // The reader's packed ABGR words are RGBA bytes in memory, its alpha premultiplied.
    QImage picture(width, height, QImage::Format_RGBA8888_Premultiplied);
    if (picture.isNull()) {
        TIFFRGBAImageEnd(&image);
        throw AppError(Reasons::text("ReasonOutOfMemory"));
    }
    // Pixels the reader does not write stay transparent.
    picture.fill(Qt::transparent);
    complete =
        TIFFRGBAImageGet(&image, reinterpret_cast<uint32_t *>(picture.bits()), uint32_t(width), uint32_t(height)) != 0;
    // Pictures without an alpha channel are returned as RGB32.
    const bool alpha = image.alpha != 0;
    TIFFRGBAImageEnd(&image);
    return alpha ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage decodeFile(const QString &path, PictureLoader::Orientation, QStringList &warnings)
{
    QFile file(path);
    // The file is first opened through PictureFile and closed at once; libtiff then opens it again
    // by name.
    PictureFile::openForReading(file);
    file.close();

    Messages messages;
    const Tiff tiff = open(path, messages);
    // libtiff's first error is appended to the reason in parentheses.
    if (!tiff)
        throw AppError(Reasons::text("ReasonDamagedOrNot").arg(QStringLiteral("TIFF")) +
                       QStringLiteral(" (%1)").arg(firstOf(messages)));
    uint32_t width = 0, height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    // A missing size tag leaves 0 here.
    if (width == 0 || height == 0)
        throw AppError(Reasons::text("ReasonDamagedWhy").arg(QStringLiteral("TIFF"), Reasons::text("ReasonNoSize")));
    // Checked before any allocation. Example: 20000 x 15000 is 1.2e9 bytes, over 2^30, so it is
    // refused; 16384 x 16384 is exactly 2^30 and is accepted.
    if (qint64(width) * height * 4 > Raster::kMaxPictureBytes)
        throw AppError(Reasons::text("ReasonTooLarge").arg(width).arg(height));

    const uint16_t photometric = field16(tiff.get(), TIFFTAG_PHOTOMETRIC);
    const bool signedGrey = field16(tiff.get(), TIFFTAG_SAMPLEFORMAT) == SAMPLEFORMAT_INT &&
                            field16(tiff.get(), TIFFTAG_BITSPERSAMPLE) == 16 &&
                            field16(tiff.get(), TIFFTAG_SAMPLESPERPIXEL) == 1 &&
                            (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE);
    bool complete = true;
    QImage picture;
    // Lab is tried first, then CMYK by ink set, then signed grey; libtiff's RGBA reader takes the
    // rest.
    if (photometric == PHOTOMETRIC_CIELAB || photometric == PHOTOMETRIC_ICCLAB)
        picture = readLab(tiff.get(), int(width), int(height), photometric, complete);
    else if (photometric == PHOTOMETRIC_SEPARATED && field16(tiff.get(), TIFFTAG_INKSET) == INKSET_CMYK)
        picture = readCmyk(tiff.get(), int(width), int(height), complete);
    else if (signedGrey)
        picture = readSignedGrey(tiff.get(), int(width), int(height), photometric, complete);
    else
        picture = readRgba(tiff.get(), int(width), int(height), complete);
    // libtiff's RGBA reader goes on past a strip it cannot decode: its errors tell.
    if (!complete || !messages.errors.isEmpty())
        warnings << Reasons::text("ReasonTiffPartsWhite").arg(firstOf(messages));
    return picture;
}

// Opens the file again. Its errors are collected and then dropped, and a failed open counts as the
// default.
int orientation(const QString &path)
{
    Messages messages;
    const Tiff tiff = open(path, messages);
    if (!tiff)
        return 1;
    const uint16_t value = field16(tiff.get(), TIFFTAG_ORIENTATION);
    // Values outside 1..8, the range TIFF defines, fall back to 1.
    return value >= 1 && value <= 8 ? value : 1;
}

} // namespace TiffReader
