/*
 * Decodes HEIF and AVIF files through libheif, whose functions are looked up once and kept for the
 * process. decodeFile reads the whole file, builds a context over those bytes, then takes the
 * primary image handle. It checks the size, decodes to interleaved 8-bit RGB or RGBA, and copies
 * the rows into a QImage of the matching format. Each libheif object is held by a unique_ptr whose
 * deleter calls back through library(). Every libheif error passes through check, which turns it
 * into an AppError with a reason.
 */
#include "picture/HeifCodec.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "base/SharedLibrary.h"
#include "picture/PictureFile.h"
#include "picture/Raster.h"

#include <QFile>

#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

#include <libheif/heif.h>

namespace HeifCodec {

namespace {

// The libheif functions a decode calls.
struct Library {
    decltype(&::heif_context_alloc) context_alloc;
    decltype(&::heif_context_free) context_free;
    decltype(&::heif_context_read_from_memory_without_copy) context_read_from_memory_without_copy;
    decltype(&::heif_context_get_primary_image_handle) context_get_primary_image_handle;
    decltype(&::heif_image_handle_release) image_handle_release;
    decltype(&::heif_image_handle_get_width) image_handle_get_width;
    decltype(&::heif_image_handle_get_height) image_handle_get_height;
    decltype(&::heif_image_handle_has_alpha_channel) image_handle_has_alpha_channel;
    decltype(&::heif_decoding_options_alloc) decoding_options_alloc;
    decltype(&::heif_decoding_options_free) decoding_options_free;
    decltype(&::heif_decode_image) decode_image;
    decltype(&::heif_image_get_plane_readonly) image_get_plane_readonly;
    decltype(&::heif_image_get_width) image_get_width;
    decltype(&::heif_image_get_height) image_get_height;
    decltype(&::heif_image_release) image_release;
};

const Library &library()
{
    // The lock makes concurrent first decodes load the functions only once. Later calls return the
    // cached table under the same lock.
    static std::mutex loading;
    static std::optional<Library> loaded;
    const std::lock_guard lock(loading);
    if (!loaded) {
        const SharedLibrary heif("libheif.so.1", Reasons::text("ReasonHeifLibrary"));
        Library l{};
        heif.find("heif_context_alloc", l.context_alloc);
        heif.find("heif_context_free", l.context_free);
        heif.find("heif_context_read_from_memory_without_copy", l.context_read_from_memory_without_copy);
        heif.find("heif_context_get_primary_image_handle", l.context_get_primary_image_handle);
        heif.find("heif_image_handle_release", l.image_handle_release);
        heif.find("heif_image_handle_get_width", l.image_handle_get_width);
        heif.find("heif_image_handle_get_height", l.image_handle_get_height);
        heif.find("heif_image_handle_has_alpha_channel", l.image_handle_has_alpha_channel);
        heif.find("heif_decoding_options_alloc", l.decoding_options_alloc);
        heif.find("heif_decoding_options_free", l.decoding_options_free);
        heif.find("heif_decode_image", l.decode_image);
        heif.find("heif_image_get_plane_readonly", l.image_get_plane_readonly);
        heif.find("heif_image_get_width", l.image_get_width);
        heif.find("heif_image_get_height", l.image_get_height);
        heif.find("heif_image_release", l.image_release);
        loaded = l;
    }
    return *loaded;
}

// One owner per libheif object.
struct ContextRelease {
    // These deleters run only after library() has already returned once during that decode, so
    // each call here finds the table loaded.
    void operator()(heif_context *context) const { library().context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle *handle) const { library().image_handle_release(handle); }
};
struct OptionsRelease {
    void operator()(heif_decoding_options *options) const { library().decoding_options_free(options); }
};
struct ImageRelease {
    void operator()(heif_image *image) const { library().image_release(image); }
};

// libheif's error as a reason a person can act on.
void check(const heif_error &error)
{
    if (error.code == heif_error_Ok)
        return;
    const QString detail = QString::fromUtf8(error.message).trimmed();
    // The order of tests decides the reason. A missing ftyp box counts as "not HEIF" even when it
    // comes with a different code. End of data is tested before the feature and plugin codes, and
    // everything else counts as damage.
    if (error.code == heif_error_Unsupported_filetype || error.subcode == heif_suberror_No_ftyp_box)
        throw AppError(Reasons::text("ReasonNotHeif"));
    if (error.subcode == heif_suberror_End_of_data)
        throw AppError(Reasons::text("ReasonEndsEarly").arg(detail));
    if (error.code == heif_error_Unsupported_feature || error.code == heif_error_Decoder_plugin_error)
        throw AppError(Reasons::text("ReasonCannotReadKind").arg(QStringLiteral("HEIF"), detail));
    throw AppError(Reasons::text("ReasonDamagedWhy").arg(QStringLiteral("HEIF"), detail));
}

} // namespace

QImage decodeFile(const QString &path, PictureLoader::Orientation orientation, QStringList &)
{
    QFile file(path);
    PictureFile::openForReading(file);
    // libheif reads these bytes without copying them. `data` is declared before the context, so it
    // is destroyed after the context is freed. Likewise the handle, options and image, declared
    // later, are released earlier.
    const QByteArray data = file.readAll();
    const Library &heif = library();

    const std::unique_ptr<heif_context, ContextRelease> context(heif.context_alloc());
    if (!context)
        throw AppError(Reasons::text("ReasonOutOfMemory"));
    check(
        heif.context_read_from_memory_without_copy(context.get(), data.constData(), std::size_t(data.size()), nullptr));
    heif_image_handle *primary = nullptr;
    check(heif.context_get_primary_image_handle(context.get(), &primary));
    const std::unique_ptr<heif_image_handle, HandleRelease> handle(primary);
    const qint64 width = heif.image_handle_get_width(handle.get());
    const qint64 height = heif.image_handle_get_height(handle.get());
    // Computed in 64 bits and tested before decoding, so an oversized picture is refused without
    // being decoded. For example, 20000 × 20000 needs 1.6e9 bytes.
    if (width * height * 4 > Raster::kMaxPictureBytes)
        throw AppError(Reasons::text("ReasonTooLarge").arg(width).arg(height));

    const bool alpha = heif.image_handle_has_alpha_channel(handle.get()) != 0;
    const std::unique_ptr<heif_decoding_options, OptionsRelease> options(heif.decoding_options_alloc());
    if (!options)
        throw AppError(Reasons::text("ReasonOutOfMemory"));
    // Only when the picture is wanted as stored does libheif skip the file's rotation and
    // mirroring.
    options->ignore_transformations = orientation == PictureLoader::Orientation::AsStored;
    options->convert_hdr_to_8bit = 1;
    heif_image *decoded = nullptr;
    check(heif.decode_image(handle.get(), &decoded, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()));
    const std::unique_ptr<heif_image, ImageRelease> image(decoded);

    int stride = 0;
    const uint8_t *pixels = heif.image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    // Sides are taken from the decoded image, not the handle, because an applied quarter turn
    // swaps them.
    const int w = heif.image_get_width(image.get(), heif_channel_interleaved);
    const int h = heif.image_get_height(image.get(), heif_channel_interleaved);
    if (!pixels || w <= 0 || h <= 0)
        throw AppError(Reasons::text("ReasonDamaged").arg(QStringLiteral("HEIF")));
    QImage picture(w, h, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (picture.isNull())
        throw AppError(Reasons::text("ReasonOutOfMemory"));
    // The copy goes row by row because libheif's stride and QImage's 4-byte-aligned lines may both
    // exceed the pixel bytes. A 3-wide RGB row has 9 bytes but a 12-byte QImage line. The offset
    // is computed in qsizetype so large pictures do not overflow int.
    const std::size_t rowBytes = std::size_t(w) * (alpha ? 4 : 3);
    for (int y = 0; y < h; ++y)
        std::memcpy(picture.scanLine(y), pixels + qsizetype(y) * stride, rowBytes);
    return picture;
}

} // namespace HeifCodec
