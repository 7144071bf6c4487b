#include "gif/GifExtensions.h"

#include "base/Reasons.h"
#include "gif/GifException.h"
#include "gif/GifSubImage.h"

namespace {

constexpr int kExtensionIntroducer = 0x21;

// Data sub-blocks up to a zero length byte or the end of the stream, one entry per sub-block.
QList<QByteArray> readSubBlocks(GifInput &in)
{
    QList<QByteArray> blocks;
    for (int length = in.readByte(); length > 0; length = in.readByte()) {
        QByteArray block(length, '\0');
        in.readExact(block.data(), length);
        blocks.append(block);
    }
    return blocks;
}

// Each entry on its own, cut into sub-blocks of at most 255 bytes; an empty entry writes nothing.
void writeSubBlocks(GifOutput &out, const QList<QByteArray> &blocks)
{
    for (const QByteArray &block : blocks) {
        for (qsizetype offset = 0; offset < block.size(); offset += 255) {
            const qsizetype length = qMin<qsizetype>(255, block.size() - offset);
            out.writeByte(int(length));
            out.write(block.constData() + offset, length);
        }
    }
}

bool isLoopingIdentification(const QByteArray &identification)
{
    return identification == "NETSCAPE2.0" || identification == "ANIMEXTS1.0";
}

} // namespace

TGIFExtension::TGIFExtension(TGIFSubImage *subImage) : TGIFItem(subImage->image()), m_subImage(subImage)
{
}

void TGIFExtension::saveToStream(GifOutput &out) const
{
    out.writeByte(kExtensionIntroducer);
    out.writeByte(extensionType());
    saveBody(out);
}

void TGIFExtension::loadFromStream(GifInput &in)
{
    quint8 introducerAndLabel[2];
    in.readExact(introducerAndLabel, 2);
    loadBody(in);
}

std::unique_ptr<TGIFExtension> TGIFExtension::create(GifInput &in, TGIFSubImage *subImage)
{
    const qsizetype start = in.position();
    in.readByte(); // the introducer
    const int label = in.readByte();
    std::unique_ptr<TGIFExtension> extension;
    switch (label) {
    case TGIFGraphicControlExtension::kLabel:
        extension = std::make_unique<TGIFGraphicControlExtension>(subImage);
        break;
    case TGIFCommentExtension::kLabel:
        extension = std::make_unique<TGIFCommentExtension>(subImage);
        break;
    case TGIFTextExtension::kLabel:
        extension = std::make_unique<TGIFTextExtension>(subImage);
        break;
    case TGIFApplicationExtension::kLabel: {
        const int blockSize = in.readByte();
        if (blockSize < 0 || (blockSize == 10 && in.bytesLeft() < 10))
            throw GIFException(QStringLiteral("Unknown extension type"));
        QByteArray identification(11, '\0');
        if (blockSize == 10)
            extension = std::make_unique<TGIFUnknownAppExtension>(subImage);
        else if (blockSize == 11 && in.read(identification.data(), 11) == 11)
            extension = isLoopingIdentification(identification)
                            ? std::unique_ptr<TGIFExtension>(std::make_unique<TGIFAppExtNSLoop>(subImage))
                            : std::make_unique<TGIFUnknownAppExtension>(subImage);
        else
            extension = std::make_unique<TGIFApplicationExtension>(subImage);
        break;
    }
    default:
        throw GIFException(QStringLiteral("Unknown extension type"));
    }
    in.seek(start);
    return extension;
}

// --- graphic control

TGIFGraphicControlExtension::TGIFGraphicControlExtension(TGIFSubImage *subImage) : TGIFExtension(subImage)
{
    if (!subImage->graphicControlExtension())
        subImage->setGraphicControlExtension(this);
}

TGIFGraphicControlExtension::~TGIFGraphicControlExtension()
{
    TGIFSubImage *frame = subImage();
    if (transparent())
        frame->setTransparent(false);
    if (frame->graphicControlExtension() == this)
        frame->setGraphicControlExtension(nullptr);
    // Leave the list without being released a second time.
    (void)frame->extensions().take(this).release();
}

void TGIFGraphicControlExtension::setDisposal(int method)
{
    m_packedFields = quint8((m_packedFields & ~0x1C) | ((method & 7) << 2));
}

void TGIFGraphicControlExtension::setUserInput(bool on)
{
    m_packedFields = quint8(on ? m_packedFields | 0x02 : m_packedFields & ~0x02);
}

void TGIFGraphicControlExtension::setTransparent(bool on)
{
    m_packedFields = quint8(on ? m_packedFields | 0x01 : m_packedFields & ~0x01);
    subImage()->setTransparent(on);
}

void TGIFGraphicControlExtension::saveBody(GifOutput &out) const
{
    out.writeByte(4);
    out.writeByte(m_packedFields);
    out.writeWord(m_delay);
    out.writeByte(m_transparentColorIndex);
    out.writeByte(0);
}

void TGIFGraphicControlExtension::loadBody(GifInput &in)
{
    quint8 bytes[6] = {};
    if (in.read(bytes, 6) < 6)
        warning(GifQuirk::ShortGraphicControl);
    m_blockSize = bytes[0];
    m_packedFields = bytes[1];
    m_delay = quint16(bytes[2] | bytes[3] << 8);
    m_transparentColorIndex = bytes[4];
    m_terminator = bytes[5];
    if (transparent())
        subImage()->setTransparent(true);
}

// --- comment and plain text

void TGIFCommentExtension::saveBody(GifOutput &out) const
{
    writeSubBlocks(out, m_text);
    out.writeByte(0);
}

void TGIFCommentExtension::loadBody(GifInput &in)
{
    m_text = readSubBlocks(in);
}

void TGIFTextExtension::saveBody(GifOutput &out) const
{
    out.writeByte(12);
    out.writeWord(m_grid.left);
    out.writeWord(m_grid.top);
    out.writeWord(m_grid.width);
    out.writeWord(m_grid.height);
    out.writeByte(m_grid.cellWidth);
    out.writeByte(m_grid.cellHeight);
    out.writeByte(m_grid.foregroundColorIndex);
    out.writeByte(m_grid.backgroundColorIndex);
    writeSubBlocks(out, m_text);
    out.writeByte(0);
}

void TGIFTextExtension::loadBody(GifInput &in)
{
    quint8 b[13];
    in.readExact(b, 13);
    m_blockSize = b[0];
    m_grid = {quint16(b[1] | b[2] << 8),
              quint16(b[3] | b[4] << 8),
              quint16(b[5] | b[6] << 8),
              quint16(b[7] | b[8] << 8),
              b[9],
              b[10],
              b[11],
              b[12]};
    m_text = readSubBlocks(in);
}

// --- application extensions

void TGIFApplicationExtension::setIdentification(const QByteArray &identifier, const QByteArray &authentication)
{
    m_identifier.fill(0);
    m_authentication.fill(0);
    std::copy_n(identifier.constData(), qMin<qsizetype>(8, identifier.size()), m_identifier.begin());
    std::copy_n(authentication.constData(), qMin<qsizetype>(3, authentication.size()), m_authentication.begin());
}

void TGIFApplicationExtension::saveBody(GifOutput &out) const
{
    out.writeByte(11);
    out.write(m_identifier.data(), 8);
    out.write(m_authentication.data(), 3);
    saveData(out);
    out.writeByte(0);
}

void TGIFApplicationExtension::loadBody(GifInput &in)
{
    const int blockSize = in.readByte();
    if (blockSize < 0)
        throw GIFException(Reasons::text("ReasonGifEndsEarly"));
    if (blockSize < 10)
        throw GIFException(QStringLiteral("Unsupported Application Extension block size"));
    char identification[11];
    in.readExact(identification, 11);
    if (blockSize == 10)
        in.seek(in.position() - 1); // a 10-byte block: the 11th byte belongs to the data
    else
        in.skip(blockSize - 11);
    std::copy_n(identification, 8, m_identifier.begin());
    std::copy_n(identification + 8, 3, m_authentication.begin());
    loadData(in);
}

void TGIFApplicationExtension::saveData(GifOutput &) const
{
}

void TGIFApplicationExtension::loadData(GifInput &in)
{
    in.skipSubBlocks();
}

TGIFAppExtNSLoop::TGIFAppExtNSLoop(TGIFSubImage *subImage) : TGIFApplicationExtension(subImage)
{
    setIdentification("NETSCAPE", "2.0");
}

void TGIFAppExtNSLoop::saveData(GifOutput &out) const
{
    out.writeByte(3);
    out.writeByte(1);
    out.writeWord(m_loops);
    if (m_bufferSize != 0) {
        out.writeByte(5);
        out.writeByte(2);
        out.writeWord(int(m_bufferSize & 0xFFFF));
        out.writeWord(int(m_bufferSize >> 16));
    }
}

void TGIFAppExtNSLoop::loadData(GifInput &in)
{
    for (;;) {
        const int length = in.readByte();
        const int id = length > 0 ? in.readByte() : -1;
        if (id < 0) // a zero length, or the end of the stream, ends the extension
            return;
        int left = length - 1;
        quint8 b[4];
        switch (id & 7) {
        case 1:
            if (left < 2)
                throw GIFException(Reasons::text("ReasonGifInvalid"));
            in.readExact(b, 2);
            m_loops = quint16(b[0] | b[1] << 8);
            left -= 2;
            break;
        case 2:
            if (left < 4)
                throw GIFException(Reasons::text("ReasonGifInvalid"));
            in.readExact(b, 4);
            m_bufferSize = quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
            left -= 4;
            break;
        default:
            break;
        }
        in.skip(left);
    }
}

void TGIFUnknownAppExtension::saveData(GifOutput &out) const
{
    writeSubBlocks(out, m_blocks);
}

void TGIFUnknownAppExtension::loadData(GifInput &in)
{
    m_blocks = readSubBlocks(in);
}
