// Reading GIF files into the image model: tolerant of many defects, which become warnings,
// and stopped only by those that leave nothing sensible to read.
#include "gif/GifImage.h"
#include "gif/LzwDecoder.h"

#include <algorithm>

namespace {
constexpr int kExtensionIntroducer = '!';
constexpr int kImageSeparator = ',';
constexpr int kTrailer = ';';

bool isGifSignature(const char *bytes)
{
    return QByteArray(bytes, 3).toUpper() == "GIF";
}
} // namespace

void TGIFHeader::loadFromStream(GifInput &in)
{
    // Some files carry 4 bytes before the signature.
    const qsizetype start = in.position();
    char signature[6];
    in.readExact(signature, 6);
    if (!isGifSignature(signature)) {
        in.seek(start);
        in.skip(4);
        in.readExact(signature, 6);
        if (!isGifSignature(signature))
            throw GIFException(QStringLiteral("Invalid GIF signature"));
    }
    fileVersion = QByteArray(signature + 3, 3);
    quint8 b[7];
    in.readExact(b, 7);
    width = quint16(b[0] | b[1] << 8);
    height = quint16(b[2] | b[3] << 8);
    packedFields = b[4];
    backgroundColorIndex = b[5];
    aspectRatio = b[6];
    if (packedFields & 0x80)
        m_colorMap.loadFromStream(in, 2 << (packedFields & 7));
    else
        m_colorMap.clear();
}

void TGIFImage::loadFromStream(GifInput &in)
{
    const qsizetype start = in.position();
    clear();
    try {
        m_header.loadFromStream(in);
        for (;;) {
            const int b = in.readByte();
            if (b < 0)
                break;
            if (b == 0)
                continue;
            if (b == kTrailer) {
                in.seek(in.position() - 1);
                break;
            }
            if (b != kExtensionIntroducer && b != kImageSeparator) {
                warning(GifQuirk::UnknownBlockType);
                break;
            }
            in.seek(in.position() - 1);
            auto frame = std::make_unique<TGIFSubImage>(this);
            frame->loadFromStream(in);
            m_images.add(std::move(frame));
        }
        const int trailer = in.readByte();
        if (trailer >= 0 && trailer != kTrailer)
            warning(GifQuirk::InvalidTrailer);
    } catch (...) {
        in.seek(start);
        throw;
    }
    bitmapChanged();
}

void TGIFImage::reserveFramePixels(int width, int height)
{
    const qint64 pixels = qint64(width) * height;
    const qint64 available = std::min(kMaxFramePixels, m_decodeOnDemand ? m_memoryLimit : m_memoryLimit - m_memoryUsed);
    if (pixels > available)
        throw GIFException(QStringLiteral("Not enough memory for a frame of %1 × %2 pixels").arg(width).arg(height));
    if (!m_decodeOnDemand)
        m_memoryUsed += pixels;
}

void TGIFSubImage::loadFromStream(GifInput &in)
{
    loadExtensions(in);
    const int next = in.readByte();
    if (next < 0 || next == kTrailer || next == 0) {
        if (next >= 0)
            in.seek(in.position() - 1);
        return; // a frame with extensions only
    }
    in.seek(in.position() - 1);
    loadImage(in);
}

void TGIFSubImage::loadExtensions(GifInput &in)
{
    int b = in.readByte();
    while (b >= 0 && b != kImageSeparator && b != kTrailer) {
        if (b != kExtensionIntroducer) {
            warning(GifQuirk::InvalidExtensionIntroducer);
            break;
        }
        in.seek(in.position() - 1);
        std::unique_ptr<TGIFExtension> extension = TGIFExtension::create(in, this);
        extension->loadFromStream(in);
        m_extensions.add(std::move(extension));
        b = in.readByte();
    }
    if (b >= 0)
        in.seek(in.position() - 1);
}

void TGIFSubImage::loadImage(GifInput &in)
{
    quint8 b[10];
    in.readExact(b, 10); // the first byte is taken as the separator whatever it is
    TGIFImageDescriptor descriptor{b[0],
                                   quint16(b[1] | b[2] << 8),
                                   quint16(b[3] | b[4] << 8),
                                   quint16(b[5] | b[6] << 8),
                                   quint16(b[7] | b[8] << 8),
                                   b[9]};
    if (descriptor.width == 0 || descriptor.height == 0) {
        descriptor.width = quint16(image()->width());
        descriptor.height = quint16(image()->height());
        warning(GifQuirk::ZeroFrameSize);
    }
    m_descriptor = descriptor;
    if (descriptor.packedFields & 0x80)
        m_colorMap.loadFromStream(in, 2 << (descriptor.packedFields & 7));

    image()->reserveFramePixels(width(), height());
    m_data.reset();
    if (image()->decodeOnDemand()) {
        // The minimum code size and the data sub-blocks, kept as they are.
        const uchar *imageData = in.current();
        const qsizetype start = in.position();
        if (in.readByte() >= 0)
            in.skipSubBlocks();
        m_imageData = QByteArray(reinterpret_cast<const char *>(imageData), in.position() - start);
        m_decodesOnDemand = true;
    } else {
        m_data = decodePixels(in);
    }
    changed();
}

std::unique_ptr<quint8[]> TGIFSubImage::decodePixels(GifInput &in) const
{
    const int transparentIndex = transparentColorIndex();
    std::unique_ptr<quint8[]> pixels = newPixels(quint8(transparentIndex < 0 ? 0 : transparentIndex));
    LzwDecoder decoder(in, *this);
    decoder.decode(pixels.get(), width(), height(), interlaced());
    return pixels;
}

const quint8 *TGIFSubImage::data() const
{
    if (!m_data && m_decodesOnDemand) {
        GifInput in(m_imageData);
        m_data = decodePixels(in);
    }
    return m_data.get();
}

void TGIFSubImage::releasePixels()
{
    if (!m_decodesOnDemand)
        return;
    m_data.reset();
    m_bitmap = QImage();
    m_mask = QImage();
    m_maskMade = false;
}
