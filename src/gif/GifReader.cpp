// Reading GIF files into the image model: tolerant of many defects (the list in GifQuirks.h),
// which become warnings, and stopped only by those that leave nothing sensible to read. The
// state of a reading lives in GifReadingContext, never in the model.
#include "base/Reasons.h"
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

// One reading of a GIF stream into an image: the stream and its position, the memory the
// frames decoded so far take against the image's limit, and the image whose warning handler
// hears of every tolerated defect (GifQuirks.h). It lives only while the stream is read; the
// image keeps none of it.
class GifReadingContext {
public:
    GifReadingContext(TGIFImage &image, GifInput &in) : m_image(image), m_in(in) {}

    // The header, then frames up to the trailer; see TGIFImage::loadFromStream.
    void read();

private:
    void readHeader(TGIFHeader &header);
    // Reads a frame's extensions and its image; false when the extensions are followed by no
    // image.
    bool readFrame(TGIFSubImage &frame);
    void readFrameImage(TGIFSubImage &frame);
    // Refuses a frame above the frame limit or the memory limit; counts the pixels of one
    // decoded while reading against the memory limit.
    void reserveFramePixels(int width, int height);
    void warn(GifQuirk quirk) const { m_image.warning(quirk); }

    TGIFImage &m_image;
    GifInput &m_in;
    qint64 m_memoryUsed = 0;
};

void GifReadingContext::readHeader(TGIFHeader &header)
{
    // Some files carry 4 bytes before the signature.
    const qsizetype start = m_in.position();
    char signature[6];
    m_in.readExact(signature, 6);
    if (!isGifSignature(signature)) {
        m_in.seek(start);
        m_in.skip(4);
        m_in.readExact(signature, 6);
        if (!isGifSignature(signature))
            throw GIFException(Reasons::text("ReasonGifSignature"));
    }
    header.fileVersion = QByteArray(signature + 3, 3);
    quint8 b[7];
    m_in.readExact(b, 7);
    header.width = quint16(b[0] | b[1] << 8);
    header.height = quint16(b[2] | b[3] << 8);
    header.packedFields = b[4];
    header.backgroundColorIndex = b[5];
    header.aspectRatio = b[6];
    if (header.width == 0 || header.height == 0)
        throw GIFException(Reasons::text("ReasonGifNoScreen").arg(header.width).arg(header.height));
    if (header.packedFields & 0x80)
        header.colorMap().loadFromStream(m_in, 2 << (header.packedFields & 7));
    else
        header.colorMap().clear();
}

void GifReadingContext::read()
{
    readHeader(m_image.header());
    bool afterJunk = false;
    for (;;) {
        const int b = m_in.readByte();
        if (b < 0 || b == kTrailer)
            break;
        if (b == 0)
            continue;
        if (b != kExtensionIntroducer && b != kImageSeparator) {
            if (!afterJunk)
                warn(GifQuirk::JunkBetweenBlocks);
            afterJunk = true;
            continue;
        }
        m_in.seek(m_in.position() - 1);
        auto frame = std::make_unique<TGIFSubImage>(&m_image);
        try {
            if (!readFrame(*frame) && !m_image.m_images.isEmpty())
                continue; // extensions after the last image
        } catch (const GIFException &) {
            if (!afterJunk)
                throw;
            break; // what looked like a block in the junk was none
        }
        afterJunk = false;
        m_image.m_images.add(std::move(frame));
    }
}

void TGIFImage::loadFromStream(GifInput &in)
{
    const qsizetype start = in.position();
    clear();
    try {
        GifReadingContext(*this, in).read();
    } catch (...) {
        in.seek(start);
        throw;
    }
    bitmapChanged();
}

void GifReadingContext::reserveFramePixels(int width, int height)
{
    const qint64 pixels = qint64(width) * height;
    const bool onDemand = m_image.decodeOnDemand();
    const qint64 limit = m_image.memoryLimit();
    const qint64 available = std::min(TGIFImage::kMaxFramePixels, onDemand ? limit : limit - m_memoryUsed);
    if (pixels > available)
        throw GIFException(Reasons::text("ReasonFrameMemory").arg(width).arg(height));
    if (!onDemand)
        m_memoryUsed += pixels;
}

bool GifReadingContext::readFrame(TGIFSubImage &frame)
{
    frame.loadExtensions(m_in);
    const int next = m_in.readByte();
    if (next < 0 || next == kTrailer || next == 0) {
        if (next >= 0)
            m_in.seek(m_in.position() - 1);
        return false; // extensions only
    }
    m_in.seek(m_in.position() - 1);
    readFrameImage(frame);
    return true;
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

void GifReadingContext::readFrameImage(TGIFSubImage &frame)
{
    quint8 b[10];
    m_in.readExact(b, 10); // the first byte is taken as the separator whatever it is
    TGIFImageDescriptor descriptor{b[0],
                                   quint16(b[1] | b[2] << 8),
                                   quint16(b[3] | b[4] << 8),
                                   quint16(b[5] | b[6] << 8),
                                   quint16(b[7] | b[8] << 8),
                                   b[9]};
    if (descriptor.width == 0 || descriptor.height == 0) {
        descriptor.width = quint16(m_image.width());
        descriptor.height = quint16(m_image.height());
        warn(GifQuirk::ZeroFrameSize);
    }
    frame.m_descriptor = descriptor;
    if (descriptor.packedFields & 0x80)
        frame.m_colorMap.loadFromStream(m_in, 2 << (descriptor.packedFields & 7));

    reserveFramePixels(frame.width(), frame.height());
    frame.m_data.reset();
    if (m_image.decodeOnDemand()) {
        // The minimum code size and the data sub-blocks, kept as they are.
        const uchar *imageData = m_in.current();
        const qsizetype start = m_in.position();
        const int minimumCodeSize = m_in.readByte();
        LzwDecoder::checkMinimumCodeSize(minimumCodeSize);
        if (minimumCodeSize >= 0)
            m_in.skipSubBlocks();
        frame.m_imageData = QByteArray(reinterpret_cast<const char *>(imageData), m_in.position() - start);
        frame.m_decodesOnDemand = true;
    } else {
        frame.m_data = frame.decodePixels(m_in);
    }
    frame.changed();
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
