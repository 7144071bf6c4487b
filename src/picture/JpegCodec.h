// JPEG through libjpeg: decoding at full size with the floating-point inverse DCT and block
// smoothing, encoding with libjpeg's defaults for an RGB source, the floating-point forward DCT
// and baseline quantisation tables. libjpeg's errors become AppError with
// libjpeg's message; its warnings (a truncated file, say) are ignored and the picture decodes
// as far as its data goes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace JpegCodec {

// A picture in Format_RGB32. Greyscale, RGB, YCbCr, CMYK and YCCK (Adobe-inverted or plain)
// inputs all give 24-bit colour. Raises "Cannot open file <path>" or "JPEG error #<n>: <text>".
QImage decodeFile(const QString &path);
QImage decode(const QByteArray &data);

// A baseline, never progressive, colour JFIF file of the picture at quality 1..100.
QByteArray encode(const QImage &picture, int quality);

// Encodes into a temporary file beside `path` and renames it over `path` only when complete,
// so a failure neither leaves a truncated file nor destroys the one there before. Raises
// "Cannot create file <path>: <the system's reason>" when the file cannot be written.
void writeFile(const QImage &picture, int quality, const QString &path);
// The same for a picture already encoded.
void writeEncoded(const QByteArray &bytes, const QString &path);

} // namespace JpegCodec
