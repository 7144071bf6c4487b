#include "picture/PngReader.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "picture/PictureFile.h"
#include "picture/Raster.h"

#include <QFile>

#include <csetjmp>
#include <vector>

#include <png.h>

namespace PngReader {

namespace {

// What one read has come to: libpng jumps back here on an error, with its text kept.
struct ReadState {
    QFile *file = nullptr;
    QString error;
    std::jmp_buf failed;
};

ReadState &stateOf(png_structp png)
{
    return *static_cast<ReadState *>(png_get_error_ptr(png));
}

[[noreturn]] void onError(png_structp png, png_const_charp message)
{
    ReadState &state = stateOf(png);
    state.error = QString::fromLatin1(message);
    std::longjmp(state.failed, 1);
}

void onWarning(png_structp, png_const_charp)
{
    // Warnings (a known wrong colour profile, a damaged ancillary chunk) leave the picture as
    // it should show.
}

void readBytes(png_structp png, png_bytep data, size_t length)
{
    QFile &file = *static_cast<ReadState *>(png_get_io_ptr(png))->file;
    if (file.read(reinterpret_cast<char *>(data), qint64(length)) != qint64(length))
        png_error(png, "the file ends early");
}

struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStructs() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

} // namespace

QImage decodeFile(const QString &path, PictureLoader::Orientation, QStringList &warnings)
{
    QFile file(path);
    PictureFile::openForReading(file);
    png_byte signature[8];
    if (file.read(reinterpret_cast<char *>(signature), 8) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        throw AppError(Reasons::text("ReasonNotFormat").arg(QStringLiteral("PNG")));

    ReadState state;
    state.file = &file;
    ReadStructs structs;
    structs.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, onError, onWarning);
    if (!structs.png || !(structs.info = png_create_info_struct(structs.png)))
        throw AppError(Reasons::text("ReasonOutOfMemory"));
    png_set_read_fn(structs.png, &state, readBytes);
    png_set_sig_bytes(structs.png, 8);

    // Everything libpng touches after a jump is volatile or set before it; the picture and the
    // rows read so far are kept for a damaged file.
    QImage picture;
    std::vector<png_bytep> rows;
    volatile bool rowsRead = false;
    if (setjmp(state.failed)) {
        if (picture.isNull())
            throw AppError(Reasons::text("ReasonDamagedWhy").arg(QStringLiteral("PNG"), state.error));
        // A fault after the last row (a damaged chunk at the end, no end chunk) costs nothing.
        if (!rowsRead)
            warnings << Reasons::text("ReasonPngRowsWhite").arg(state.error);
        return picture;
    }
    png_set_user_limits(structs.png, 1 << 20, 1 << 20);
    png_read_info(structs.png, structs.info);
    const png_uint_32 width = png_get_image_width(structs.png, structs.info);
    const png_uint_32 height = png_get_image_height(structs.png, structs.info);
    if (qint64(width) * height * 4 > Raster::kMaxPictureBytes)
        throw AppError(Reasons::text("ReasonTooLarge").arg(width).arg(height));

    const int colourType = png_get_color_type(structs.png, structs.info);
    const bool alpha =
        (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(structs.png, structs.info, PNG_INFO_tRNS) != 0;
    // Every kind to 8-bit BGRA in memory, which is QImage's ARGB32 on this little-endian machine.
    png_set_expand(structs.png);
    png_set_scale_16(structs.png);
    png_set_gray_to_rgb(structs.png);
    png_set_bgr(structs.png);
    png_set_filler(structs.png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(structs.png);
    png_read_update_info(structs.png, structs.info);

    picture = QImage(int(width), int(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.isNull())
        throw AppError(Reasons::text("ReasonOutOfMemory"));
    picture.fill(Qt::white);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = picture.scanLine(int(y));
    for (int pass = 0; pass < passes; ++pass)
        png_read_rows(structs.png, rows.data(), nullptr, height);
    rowsRead = true;
    png_read_end(structs.png, nullptr);
    return picture;
}

} // namespace PngReader
