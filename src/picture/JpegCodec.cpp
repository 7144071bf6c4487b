#include "picture/JpegCodec.h"

#include "base/Error.h"
#include "base/OutputFile.h"
#include "base/Reasons.h"
#include "picture/Raster.h"

#include <QFile>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

// libjpeg reports a fatal error by calling error_exit, which must not return. We leave it by
// longjmp back into one of the small "regions" below. Each region is a function whose frame
// and whose callees (libjpeg's C code) hold no object with a destructor, so the jump skips no
// C++ cleanup; everything that owns memory (the libjpeg objects, the file, the picture) lives
// in the caller and is released by its owner whether the region succeeded or not.

namespace {

// One owner per C resource: a unique_ptr whose stateless deleter calls the library's release.
struct DecompressDestroy {
    void operator()(jpeg_decompress_struct *cinfo) const { jpeg_destroy_decompress(cinfo); }
};
struct CompressDestroy {
    void operator()(jpeg_compress_struct *cinfo) const { jpeg_destroy_compress(cinfo); }
};
struct MallocFree {
    void operator()(unsigned char *memory) const { std::free(memory); }
};
// Owns a libjpeg object from jpeg_create_… on; it points at the object, which lives beside it.
using DecompressLifetime = std::unique_ptr<jpeg_decompress_struct, DecompressDestroy>;
using CompressLifetime = std::unique_ptr<jpeg_compress_struct, CompressDestroy>;
// A buffer libjpeg's memory destination allocated with malloc.
using JpegBuffer = std::unique_ptr<unsigned char, MallocFree>;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    int code;
    int warning; // the code of the first warning, 0 for none
};

extern "C" void errorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    err->code = cinfo->err->msg_code;
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Nothing is printed: a damaged but readable file decodes what it has, and its first warning
// is kept for the user.
extern "C" void emitMessage(j_common_ptr cinfo, int level)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    if (level < 0 && err->warning == 0)
        err->warning = cinfo->err->msg_code;
}
extern "C" void outputMessage(j_common_ptr)
{
}

void initErrorManager(ErrorManager &err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.emit_message = emitMessage;
    err.pub.output_message = outputMessage;
    err.message[0] = '\0';
    err.code = 0;
    err.warning = 0;
}

// What went wrong in words a person can act on, with libjpeg's own text for the rarer faults.
[[noreturn]] void raise(const ErrorManager &err)
{
    switch (err.code) {
    case JERR_NO_SOI:
        throw AppError(Reasons::text("ReasonNotFormat").arg(QStringLiteral("JPEG")));
    case JERR_INPUT_EMPTY:
        throw AppError(Reasons::text("ReasonEmpty"));
    default:
        throw AppError(
            Reasons::text("ReasonDamagedData").arg(QStringLiteral("JPEG"), QString::fromLocal8Bit(err.message)));
    }
}

// The warning a decode left, if any.
void addWarning(const ErrorManager &err, QStringList *warnings)
{
    if (!warnings || err.warning == 0)
        return;
    *warnings << (err.warning == JWRN_JPEG_EOF ? Reasons::text("ReasonJpegRestGrey")
                                               : Reasons::text("ReasonJpegFaults"));
}

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_BGRX; // 0xffRRGGBB in memory order
#else
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_XRGB;
#endif

// ---- Decoding ----------------------------------------------------------------------------

struct Decoder {
    const unsigned char *data = nullptr;
    unsigned long size = 0;
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    DecompressLifetime lifetime;
    bool cmyk = false;

    Decoder() { initErrorManager(err); }
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;
};

// Region: the header; afterwards image_width/height are known.
bool readHeader(Decoder *d)
{
    if (setjmp(d->err.jump))
        return false;
    d->cinfo.err = &d->err.pub;
    jpeg_create_decompress(&d->cinfo);
    d->lifetime.reset(&d->cinfo);
    jpeg_mem_src(&d->cinfo, d->data, d->size);
    jpeg_read_header(&d->cinfo, TRUE);
    return true;
}

// How the pixels are decoded: the inverse DCT and the reduction.
struct DecodeSettings {
    J_DCT_METHOD method = JDCT_FLOAT;
    unsigned reduction = 1;
};

// Region: decompression parameters; afterwards output_width/height are known.
bool startDecompress(Decoder *d, DecodeSettings settings)
{
    if (setjmp(d->err.jump))
        return false;
    d->cinfo.dct_method = settings.method;
    d->cinfo.do_block_smoothing = TRUE;
    d->cinfo.do_fancy_upsampling = TRUE;
    d->cinfo.scale_num = 1;
    d->cinfo.scale_denom = settings.reduction;
    // libjpeg converts everything but CMYK/YCCK to RGB itself; those come out as CMYK and
    // are converted below.
    d->cmyk = d->cinfo.jpeg_color_space == JCS_CMYK || d->cinfo.jpeg_color_space == JCS_YCCK;
    d->cinfo.out_color_space = d->cmyk ? JCS_CMYK : kRgb32Space;
    jpeg_start_decompress(&d->cinfo);
    return true;
}

// Plain CMYK to RGB. Adobe applications write CMYK inverted (0 = full ink), which is what a
// file with an Adobe marker holds.
void cmykToRgb32(const unsigned char *cmyk, unsigned width, bool inverted, quint32 *out)
{
    for (unsigned x = 0; x < width; ++x, cmyk += 4) {
        unsigned c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        const unsigned r = (c * k + 127) / 255, g = (m * k + 127) / 255, b = (y * k + 127) / 255;
        out[x] = 0xff000000u | (r << 16) | (g << 8) | b;
    }
}

// Region: every scanline straight into the picture's rows (through `cmykRow` for CMYK).
bool readScanlines(Decoder *d, unsigned char *bits, qsizetype stride, unsigned char *cmykRow)
{
    if (setjmp(d->err.jump))
        return false;
    jpeg_decompress_struct *cinfo = &d->cinfo;
    const bool inverted = cinfo->saw_Adobe_marker;
    while (cinfo->output_scanline < cinfo->output_height) {
        unsigned char *row = bits + qsizetype(cinfo->output_scanline) * stride;
        if (d->cmyk) {
            JSAMPROW rows[1] = {cmykRow};
            if (jpeg_read_scanlines(cinfo, rows, 1) != 1)
                break;
            cmykToRgb32(cmykRow, cinfo->output_width, inverted, reinterpret_cast<quint32 *>(row));
        } else {
            JSAMPROW rows[16];
            const JDIMENSION count = std::min<JDIMENSION>(16, cinfo->output_height - cinfo->output_scanline);
            for (JDIMENSION i = 0; i < count; ++i)
                rows[i] = row + qsizetype(i) * stride;
            if (jpeg_read_scanlines(cinfo, rows, count) == 0)
                break;
        }
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

QImage runDecoder(Decoder &d, DecodeSettings settings, QStringList *warnings)
{
    if (!startDecompress(&d, settings))
        raise(d.err);
    const qint64 width = d.cinfo.output_width;
    const qint64 height = d.cinfo.output_height;
    if (width * height * 4 > Raster::kMaxPictureBytes)
        throw AppError(Reasons::text("ReasonTooLarge").arg(width).arg(height));
    QImage picture = Raster::uninitialisedPicture(int(width), int(height));
    std::vector<unsigned char> cmykRow(d.cmyk ? std::size_t(width) * 4 : 0);
    if (!readScanlines(&d, picture.bits(), picture.bytesPerLine(), cmykRow.data()))
        raise(d.err);
    addWarning(d.err, warnings);
    return picture;
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw AppError(Reasons::text("ReasonCannotOpen").arg(file.errorString()));
    return file.readAll();
}

// ---- Encoding ----------------------------------------------------------------------------

// The memory destination writes the buffer's address into `buffer` (libjpeg's C code needs a
// plain pointer to write to); `written` takes it over once the region is left.
struct Encoder {
    JpegBuffer written;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    CompressLifetime lifetime;

    Encoder() { initErrorManager(err); }
    Encoder(const Encoder &) = delete;
    Encoder &operator=(const Encoder &) = delete;
};

// Region: the whole compression. The rows are read straight from the RGB32 picture; libjpeg
// takes the same defaults for it as for a three-component RGB source (JFIF, YCbCr, 2x2
// subsampled chroma, standard Huffman tables); full chroma samples every component alike.
bool compress(Encoder *e, const unsigned char *bits, qsizetype stride, int width, int height, int quality,
              bool fullChroma)
{
    if (setjmp(e->err.jump))
        return false;
    jpeg_compress_struct *cinfo = &e->cinfo;
    cinfo->err = &e->err.pub;
    jpeg_create_compress(cinfo);
    e->lifetime.reset(cinfo);
    jpeg_mem_dest(cinfo, &e->buffer, &e->size);
    cinfo->image_width = JDIMENSION(width);
    cinfo->image_height = JDIMENSION(height);
    cinfo->input_components = 4;
    cinfo->in_color_space = kRgb32Space;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    cinfo->dct_method = JDCT_FLOAT;
    if (fullChroma) { // every component sampled alike: 4:4:4
        for (int i = 0; i < cinfo->num_components; ++i) {
            cinfo->comp_info[i].h_samp_factor = 1;
            cinfo->comp_info[i].v_samp_factor = 1;
        }
    }
    jpeg_start_compress(cinfo, TRUE);
    while (cinfo->next_scanline < cinfo->image_height) {
        JSAMPROW row[1] = {const_cast<unsigned char *>(bits + qsizetype(cinfo->next_scanline) * stride)};
        jpeg_write_scanlines(cinfo, row, 1);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

} // namespace

namespace JpegCodec {

// The file is read whole and decoded from memory: at the end of a damaged file the decoder
// asks for more data again and again (tens of thousands of times for a marker declaring more
// bytes than there are), which from memory costs nothing and from a file a system call each.
QImage decodeFile(const QString &path, QStringList *warnings)
{
    return decode(readWhole(path), warnings);
}

QImage decode(const QByteArray &data, QStringList *warnings)
{
    Decoder d;
    d.data = reinterpret_cast<const unsigned char *>(data.constData());
    d.size = static_cast<unsigned long>(data.size());
    if (!readHeader(&d))
        raise(d.err);
    return runDecoder(d, {}, warnings);
}

ReducedPicture decodeFileReduced(const QString &path, const std::function<int(QSize stored)> &reductionFor)
{
    const QByteArray data = readWhole(path);
    Decoder d;
    d.data = reinterpret_cast<const unsigned char *>(data.constData());
    d.size = static_cast<unsigned long>(data.size());
    if (!readHeader(&d))
        raise(d.err);
    ReducedPicture result;
    result.storedSize = QSize(int(d.cinfo.image_width), int(d.cinfo.image_height));
    const int wanted = reductionFor(result.storedSize);
    result.reduction = wanted == 8 || wanted == 4 || wanted == 2 ? wanted : 1;
    result.picture = runDecoder(d, {JDCT_ISLOW, unsigned(result.reduction)}, &result.warnings);
    return result;
}

int reductionFor(QSize stored, QSize drawn)
{
    for (const qint64 reduction : {8, 4, 2}) {
        if (qint64(stored.width()) >= 2 * reduction * drawn.width() &&
            qint64(stored.height()) >= 2 * reduction * drawn.height())
            return int(reduction);
    }
    return 1;
}

Chroma chromaFor(int quality, Pipeline pipeline)
{
    return pipeline == Pipeline::Smooth && quality >= 90 ? Chroma::Full : Chroma::Halved;
}

QByteArray encode(const QImage &picture, int quality, Chroma chroma)
{
    const QImage source = Raster::toRgb32(picture);
    Encoder e;
    const bool compressed = compress(&e, source.constBits(), source.bytesPerLine(), source.width(), source.height(),
                                     std::clamp(quality, 1, 100), chroma == Chroma::Full);
    e.written.reset(e.buffer);
    if (!compressed)
        throw AppError(Reasons::text("ReasonCannotEncode").arg(QString::fromLocal8Bit(e.err.message)));
    return QByteArray(reinterpret_cast<const char *>(e.written.get()), qsizetype(e.size));
}

void writeFile(const QImage &picture, int quality, Chroma chroma, const QString &path)
{
    writeEncoded(encode(picture, quality, chroma), path);
}

void writeEncoded(const QByteArray &bytes, const QString &path)
{
    writeOutputFile(path, bytes);
}

} // namespace JpegCodec
