#include "gif/GifImage.h"

#include "base/OutputFile.h"
#include "base/Reasons.h"

#include <QFile>
#include <cstring>

TGIFImage::TGIFImage() : m_header(this)
{
}

TGIFImage::~TGIFImage()
{
    m_images.clear();
}

void TGIFImage::warning(const void *sender, GIFSeverity severity, const QString &message) const
{
    if (m_warningHandler)
        m_warningHandler(sender, severity, message);
}

void TGIFImage::warning(GifQuirk quirk) const
{
    if (const char *message = gifQuirkWarning(quirk))
        warning(this, GIFSeverity::Warning, QString::fromUtf8(message));
}

void TGIFImage::setWidth(int width)
{
    for (const auto &frame : m_images)
        if (width < frame->left() + frame->width())
            throw GIFException(QStringLiteral("Image width too small for contained frames"));
    m_header.width = quint16(width);
    bitmapChanged();
}

void TGIFImage::setHeight(int height)
{
    for (const auto &frame : m_images)
        if (height < frame->top() + frame->height())
            throw GIFException(QStringLiteral("Image height too small for contained frames"));
    m_header.height = quint16(height);
    bitmapChanged();
}

void TGIFImage::growScreen(const TGIFSubImage &frame)
{
    const bool hadSize = m_header.width != 0 || m_header.height != 0;
    bool grew = false;
    if (m_header.width < frame.left() + frame.width()) {
        if (hadSize)
            warning(this, GIFSeverity::Warning, QStringLiteral("Image width too small for contained frames"));
        m_header.width = quint16(frame.left() + frame.width());
        grew = true;
    }
    if (m_header.height < frame.top() + frame.height()) {
        if (hadSize)
            warning(this, GIFSeverity::Warning, QStringLiteral("Image height too small for contained frames"));
        m_header.height = quint16(frame.top() + frame.height());
        grew = true;
    }
    if (grew && hadSize)
        warning(this, GIFSeverity::Warning, QStringLiteral("Image exceeds Logical Screen size"));
    if (grew)
        bitmapChanged();
}

int TGIFImage::add(const QImage &bitmap)
{
    auto frame = std::make_unique<TGIFSubImage>(this);
    frame->assign(bitmap);
    return add(std::move(frame));
}

int TGIFImage::add(std::unique_ptr<TGIFSubImage> frame)
{
    if (!frame || frame->image() != this)
        throw GIFException(QStringLiteral("Object type not supported for operation"));
    bitmapChanged();
    return m_images.add(std::move(frame));
}

void TGIFImage::setDrawOptions(TGIFDrawOptions options)
{
    m_drawOptions = options;
    bitmapChanged();
}

void TGIFImage::clear()
{
    m_images.clear();
    m_header.clear();
    bitmapChanged();
}

void TGIFImage::paletteChanged()
{
    for (const auto &frame : m_images)
        frame->changed();
    bitmapChanged();
}

void TGIFImage::assign(const TGIFImage &source)
{
    if (&source == this)
        return;
    clear();
    m_header.colorMap().assign(source.globalColorMap());
    m_header.width = source.m_header.width;
    m_header.height = source.m_header.height;
    m_header.packedFields = source.m_header.packedFields;
    m_header.backgroundColorIndex = source.m_header.backgroundColorIndex;
    m_header.aspectRatio = source.m_header.aspectRatio;
    m_drawOptions = source.m_drawOptions;
    m_shownFrame = source.m_shownFrame;
    m_animationSpeed = source.m_animationSpeed;
    m_paletteMethod = source.m_paletteMethod;
    m_ditherKernel = source.m_ditherKernel;

    for (const auto &from : source.m_images) {
        auto frame = std::make_unique<TGIFSubImage>(this);
        frame->m_descriptor = from->m_descriptor;
        frame->m_transparent = from->m_transparent;
        if (!from->empty()) {
            frame->allocateData();
            std::memcpy(frame->m_data.get(), from->data(), size_t(from->dataSize()));
        }
        frame->m_colorMap.assign(from->m_colorMap);
        // Extensions are copied by writing them and reading them back, so that a graphic
        // control extension read back becomes the new frame's own.
        QByteArray bytes;
        GifOutput out(bytes);
        for (const auto &extension : from->m_extensions)
            extension->saveToStream(out);
        GifInput in(bytes);
        frame->loadExtensions(in);
        frame->m_displayBitmap = from->m_displayBitmap;
        m_images.add(std::move(frame));
    }
}

GIFVersion TGIFImage::version() const
{
    GIFVersion version = GIFVersion::Unknown;
    for (const auto &frame : m_images)
        version = std::max(version, frame->version());
    return version;
}

int TGIFImage::bitsPerPixel() const
{
    int bits = globalColorMap().bitsPerPixel();
    for (const auto &frame : m_images)
        bits = std::max(bits, frame->colorMap().bitsPerPixel());
    return bits;
}

void TGIFHeader::clear()
{
    width = 0;
    height = 0;
    packedFields = 0;
    backgroundColorIndex = 0;
    aspectRatio = 0;
    fileVersion.clear();
    m_colorMap.clear();
}

void TGIFHeader::saveToStream(GifOutput &out) const
{
    out.write(image()->version() == GIFVersion::GIF89a ? "GIF89a" : "GIF87a", 6);
    const int bits = image()->bitsPerPixel();
    const unsigned resolution = unsigned(bits - 1);
    // With a global table, the size field describes the table that is written.
    const int sizeBits = m_colorMap.count() > 0 ? m_colorMap.bitsPerPixel() - 1 : bits - 1;
    const int packed = (m_colorMap.count() > 0 ? 0x80 | (m_colorMap.sorted() ? 0x08 : 0) : 0) |
                       int((resolution << 4) & 0x70) | (sizeBits & 7);
    out.writeWord(width);
    out.writeWord(height);
    out.writeByte(packed);
    out.writeByte(backgroundColorIndex);
    out.writeByte(aspectRatio);
    if (packed & 0x80)
        m_colorMap.saveToStream(out);
}

void TGIFImage::saveToStream(GifOutput &out) const
{
    if (version() == GIFVersion::Unknown)
        throw GIFException(Reasons::text("ReasonGifVersion"));
    m_header.saveToStream(out);
    for (const auto &frame : m_images)
        frame->saveToStream(out);
    out.writeByte(0x3B);
}

QByteArray TGIFImage::saveToBytes() const
{
    QByteArray bytes;
    GifOutput out(bytes);
    saveToStream(out);
    return bytes;
}

void TGIFImage::saveToFile(const QString &path) const
{
    writeOutputFile(path, saveToBytes());
}

void TGIFImage::loadFromBytes(const QByteArray &bytes)
{
    GifInput in(bytes);
    loadFromStream(in);
}

void TGIFImage::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GIFException(Reasons::text("ReasonCannotOpen").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    loadFromBytes(bytes);
}
