// JPEG through libjpeg: decoding at full size with the floating-point inverse DCT and block
// smoothing, or at a reduced size for a picture that is going to be made smaller; encoding with
// libjpeg's defaults for an RGB source, the floating-point forward DCT and baseline
// quantisation tables. libjpeg's errors become AppError with libjpeg's message; its warnings (a
// truncated file, say) are ignored and the picture decodes as far as its data goes.
#pragma once

#include "picture/Pipeline.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace JpegCodec {

// A picture in Format_RGB32. Greyscale, RGB, YCbCr, CMYK and YCCK (Adobe-inverted or plain)
// inputs all give 24-bit colour. Raises AppError saying what is wrong ("not a JPEG picture",
// "the file is empty", "damaged JPEG data (libjpeg's text)", "the file cannot be opened (the
// system's reason)"), without the file's name. A file that ends early or holds damaged data
// decodes as far as it can and adds a warning to `warnings`.
QImage decodeFile(const QString &path, QStringList *warnings = nullptr);
QImage decode(const QByteArray &data, QStringList *warnings = nullptr);

// A picture decoded at 1/`reduction` of its size in each direction.
struct ReducedPicture {
    QImage picture;       // Format_RGB32, ceil(stored size / reduction)
    QSize storedSize;     // the full size the file holds
    int reduction = 1;    // 1, 2, 4 or 8
    QStringList warnings; // as decodeFile's
};
// Reads the header, asks `reductionFor` with the stored size how much smaller the picture may
// be decoded (1, 2, 4 or 8; see reductionFor below) and decodes it so, with the accurate integer
// inverse DCT. Raises as decodeFile does.
ReducedPicture decodeFileReduced(const QString &path, const std::function<int(QSize stored)> &reductionFor);

// The largest reduction, 8, 4, 2 or else 1, at which a picture of the `stored` size still holds
// at least twice the pixels of the `drawn` size in each direction: shrinking by at least two
// is left to the resampling filter, which a block average of the DCT cannot replace.
int reductionFor(QSize stored, QSize drawn);

// How much colour resolution an encoding keeps: halved in both directions (4:2:0), or all of
// it (4:4:4).
enum class Chroma { Halved, Full };
// The smooth pipeline keeps full colour from quality 90 up, as the best tools do; the classic
// one halves it at every quality.
Chroma chromaFor(int quality, Pipeline pipeline);

// A baseline, never progressive, colour JFIF file of the picture at quality 1..100.
QByteArray encode(const QImage &picture, int quality, Chroma chroma = Chroma::Halved);

// Encodes and writes the file as an OutputFile: complete or not at all, a failure raising
// "Cannot create file <path>: <the system's reason>".
void writeFile(const QImage &picture, int quality, Chroma chroma, const QString &path);
// The same for a picture already encoded.
void writeEncoded(const QByteArray &bytes, const QString &path);

} // namespace JpegCodec
