#include "support/OrientedFiles.h"

#include "picture/JpegCodec.h"
#include "support/ExifJpeg.h"

#include <QBuffer>
#include <QImageWriter>
#include <QStringList>

#include <libheif/heif.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace OrientedFiles {

namespace {

// The EXIF data as PNG and WebP hold it: the TIFF structure without JPEG's "Exif" header.
QByteArray tiffStructure(int orientation)
{
    return ExifJpeg::exifBlock(orientation).mid(10);
}

QByteArray saved(const QImage &picture, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format, quality))
        throw std::runtime_error(std::string("Qt cannot write ") + format);
    return bytes;
}

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

QByteArray bigEndian32(quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}
QByteArray littleEndian(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char(value >> (8 * i)));
    return out;
}

// The eXIf chunk right after the header chunk.
QByteArray png(const QImage &picture, int orientation)
{
    const QByteArray plain = saved(picture, "PNG");
    const QByteArray body = "eXIf" + tiffStructure(orientation);
    const QByteArray chunk = bigEndian32(quint32(body.size() - 4)) + body + bigEndian32(crc32(body));
    constexpr int kAfterHeader = 8 + 25;
    return plain.left(kAfterHeader) + chunk + plain.mid(kAfterHeader);
}

// The extended layout: a VP8X chunk announcing EXIF, the picture's chunk, the EXIF chunk.
QByteArray webp(const QImage &picture, int orientation)
{
    const QByteArray plain = saved(picture, "WEBP", 100);
    const QByteArray header = "VP8X" + littleEndian(10, 4) + littleEndian(0x08, 4) +
                              littleEndian(quint32(picture.width() - 1), 3) +
                              littleEndian(quint32(picture.height() - 1), 3);
    QByteArray exif = tiffStructure(orientation);
    const quint32 exifSize = quint32(exif.size());
    if (exif.size() % 2)
        exif.append('\0');
    const QByteArray chunks = header + plain.mid(12) + "EXIF" + littleEndian(exifSize, 4) + exif;
    return "RIFF" + littleEndian(quint32(chunks.size() + 4), 4) + "WEBP" + chunks;
}

QByteArray tiff(const QImage &picture, int orientation)
{
    static const QImageIOHandler::Transformations kTransformations[9] = {
        QImageIOHandler::TransformationNone,      QImageIOHandler::TransformationNone,
        QImageIOHandler::TransformationMirror,    QImageIOHandler::TransformationRotate180,
        QImageIOHandler::TransformationFlip,      QImageIOHandler::TransformationFlipAndRotate90,
        QImageIOHandler::TransformationRotate90,  QImageIOHandler::TransformationMirrorAndRotate90,
        QImageIOHandler::TransformationRotate270,
    };
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "tiff");
    writer.setTransformation(kTransformations[orientation]);
    if (!writer.write(picture))
        throw std::runtime_error("Qt cannot write TIFF");
    return bytes;
}

void check(const heif_error &error)
{
    if (error.code != heif_error_Ok)
        throw std::runtime_error(error.message);
}

heif_error appendTo(heif_context *, const void *data, size_t size, void *userdata)
{
    static_cast<QByteArray *>(userdata)->append(static_cast<const char *>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

template <auto release> struct Release {
    template <typename T> void operator()(T *object) const { release(object); }
};
template <typename T, auto release> using Owned = std::unique_ptr<T, Release<release>>;

QByteArray heic(const QImage &source, int orientation)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGB888);
    const Owned<heif_context, heif_context_free> context(heif_context_alloc());
    heif_encoder *encoder = nullptr;
    check(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &encoder));
    const Owned<heif_encoder, heif_encoder_release> ownedEncoder(encoder);
    check(heif_encoder_set_lossy_quality(encoder, 95));
    heif_image *image = nullptr;
    check(
        heif_image_create(picture.width(), picture.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image));
    const Owned<heif_image, heif_image_release> ownedImage(image);
    check(heif_image_add_plane(image, heif_channel_interleaved, picture.width(), picture.height(), 8));
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < picture.height(); ++y)
        std::copy_n(picture.constScanLine(y), picture.width() * 3, plane + y * stride);
    const Owned<heif_encoding_options, heif_encoding_options_free> options(heif_encoding_options_alloc());
    options->image_orientation = heif_orientation(orientation);
    check(heif_context_encode_image(context.get(), image, encoder, options.get(), nullptr));
    QByteArray bytes;
    heif_writer writer{1, appendTo};
    check(heif_context_write(context.get(), &writer, &bytes));
    return bytes;
}

} // namespace

QStringList extensions()
{
    return {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("tif"),
            QStringLiteral("heic")};
}

QByteArray encode(const QString &extension, const QImage &picture, int orientation)
{
    if (extension == QLatin1String("jpg"))
        return ExifJpeg::withApp1(JpegCodec::encode(picture, 95), ExifJpeg::exifBlock(orientation));
    if (extension == QLatin1String("png"))
        return png(picture, orientation);
    if (extension == QLatin1String("webp"))
        return webp(picture, orientation);
    if (extension == QLatin1String("tif"))
        return tiff(picture, orientation);
    if (extension == QLatin1String("heic"))
        return heic(picture, orientation);
    throw std::invalid_argument("no such format");
}

} // namespace OrientedFiles
