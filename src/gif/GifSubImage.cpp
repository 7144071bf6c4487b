#include "gif/GifSubImage.h"

#include "base/Reasons.h"
#include "gif/ColorReduction.h"
#include "gif/GifException.h"
#include "gif/GifImage.h"
#include "gif/LzwEncoder.h"

#include <cstring>
#include <utility>

void TGIFItem::warning(GIFSeverity severity, const QString &message) const
{
    if (m_image)
        m_image->warning(this, severity, message);
}

void TGIFItem::warning(GifQuirk quirk) const
{
    if (const char *message = gifQuirkWarning(quirk))
        warning(GIFSeverity::Warning, QString::fromUtf8(message));
}

TGIFSubImage::TGIFSubImage(TGIFImage *image) : TGIFItem(image), m_colorMap(this)
{
}

TGIFSubImage::~TGIFSubImage()
{
    // The extensions still reach back to the frame while they are released.
    m_extensions.clear();
}

void TGIFSubImage::setImageDescriptor(const TGIFImageDescriptor &descriptor)
{
    m_descriptor = descriptor;
    changed();
}

const TGIFColorMap *TGIFSubImage::activeColorMap() const
{
    if (m_colorMap.count() > 0)
        return &m_colorMap;
    if (image()->globalColorMap().count() > 0)
        return &image()->globalColorMap();
    if (image()->count() > 0 && image()->frame(0)->colorMap().count() > 0)
        return &image()->frame(0)->colorMap();
    return &greyRamp();
}

const TGIFColorMap &TGIFSubImage::greyRamp()
{
    static const TGIFColorMap ramp = [] {
        TGIFColorMap colours;
        for (int level = 0; level < 256; ++level)
            colours.add(TGIFColor{quint8(level), quint8(level), quint8(level)});
        return colours;
    }();
    return ramp;
}

void TGIFSubImage::allocateData(quint8 fill)
{
    m_data.reset();
    m_imageData.clear();
    m_decodesOnDemand = false;
    changed();
    m_data = newPixels(fill);
}

std::unique_ptr<quint8[]> TGIFSubImage::newPixels(quint8 fill) const
{
    const qsizetype size = qsizetype(width()) * height();
    if (size == 0)
        return nullptr;
    std::unique_ptr<quint8[]> pixels(new (std::nothrow) quint8[size_t(size)]);
    if (!pixels)
        throw GIFException(Reasons::text("ReasonFrameMemory").arg(width()).arg(height()));
    std::memset(pixels.get(), fill, size_t(size));
    return pixels;
}

quint8 *TGIFSubImage::data()
{
    std::as_const(*this).data();
    m_imageData.clear();
    m_decodesOnDemand = false;
    return m_data.get();
}

void TGIFSubImage::setTransparent(bool transparent)
{
    m_transparent = transparent;
    changed();
}

int TGIFSubImage::transparentColorIndex() const
{
    return m_transparent && m_graphicControlExtension ? m_graphicControlExtension->transparentColorIndex() : -1;
}

void TGIFSubImage::changed()
{
    m_bitmap = QImage();
    m_mask = QImage();
    m_maskMade = false;
    if (image())
        image()->bitmapChanged();
}

void TGIFSubImage::assign(const QImage &bitmap)
{
    if (bitmap.isNull() || bitmap.width() == 0 || bitmap.height() == 0)
        return;
    if (bitmap.width() > 0xFFFF || bitmap.height() > 0xFFFF)
        throw GIFException(QStringLiteral("A GIF frame cannot hold a picture of %1 × %2 pixels")
                               .arg(bitmap.width())
                               .arg(bitmap.height()));
    TGIFImageDescriptor descriptor;
    descriptor.width = quint16(bitmap.width());
    descriptor.height = quint16(bitmap.height());
    setImageDescriptor(descriptor);
    image()->growScreen(*this);

    // A picture with a palette keeps it; any other is reduced to one.
    QImage indexed;
    switch (bitmap.format()) {
    case QImage::Format_Indexed8:
        indexed = bitmap;
        break;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        indexed = bitmap.convertToFormat(QImage::Format_Indexed8);
        break;
    default:
        indexed = reduceColors(bitmap, image()->paletteMethod(), image()->ditherKernel());
        m_displayBitmap = indexed;
        break;
    }
    if (indexed.isNull())
        throw GIFException(Reasons::text("ReasonPictureMemory").arg(width()).arg(height()));

    const QList<QRgb> table = indexed.colorTable();
    std::array<TGIFColor, 256> colors{};
    const int colorCount = int(qMin<qsizetype>(table.size(), 256));
    for (int i = 0; i < colorCount; ++i)
        colors[size_t(i)] = {quint8(qRed(table[i])), quint8(qGreen(table[i])), quint8(qBlue(table[i]))};
    m_colorMap.setColors(colors.data(), colorCount);

    allocateData(0);
    for (int y = 0; y < height(); ++y)
        std::memcpy(m_data.get() + qsizetype(y) * width(), indexed.constScanLine(y), size_t(width()));
}

GIFVersion TGIFSubImage::version() const
{
    return m_colorMap.sorted() || !m_extensions.isEmpty() ? GIFVersion::GIF89a : GIFVersion::GIF87a;
}

void TGIFSubImage::saveToStream(GifOutput &out) const
{
    for (const auto &extension : m_extensions)
        extension->saveToStream(out);
    if (empty())
        return;

    quint8 packed = m_descriptor.packedFields;
    int bitsPerPixel;
    int colorCount;
    if (m_colorMap.count() > 0) {
        // Frames written with a local table are never interlaced.
        bitsPerPixel = m_colorMap.bitsPerPixel();
        colorCount = m_colorMap.count();
        packed = quint8(0x80 | (m_colorMap.sorted() ? 0x20 : 0) | (bitsPerPixel - 1));
    } else {
        bitsPerPixel = image()->bitsPerPixel();
        colorCount = 1 << bitsPerPixel;
        packed &= ~(0x80 | 0x20 | 0x07);
    }
    out.writeByte(0x2C);
    out.writeWord(m_descriptor.left);
    out.writeWord(m_descriptor.top);
    out.writeWord(m_descriptor.width);
    out.writeWord(m_descriptor.height);
    out.writeByte(packed);
    m_colorMap.saveToStream(out);
    TLZWEncoder encoder;
    encoder.compress(out, bitsPerPixel, colorCount, data(), packed & 0x40, height(), width());
}
