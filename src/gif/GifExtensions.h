// The extension blocks a frame carries: graphic control (delay, disposal, transparency),
// comment, plain text, and application extensions (looping, or any other held as raw data).
#pragma once

#include "gif/GifItem.h"

#include <QByteArray>
#include <QList>

#include <array>

class TGIFSubImage;

class TGIFExtension : public TGIFItem {
public:
    explicit TGIFExtension(TGIFSubImage *subImage);

    TGIFSubImage *subImage() const { return m_subImage; }
    // The label byte that follows the extension introducer.
    virtual quint8 extensionType() const = 0;
    GIFVersion version() const override { return GIFVersion::GIF89a; }

    // Introducer, label and body.
    void saveToStream(GifOutput &out) const override;
    // Reads the introducer and label again, then the body.
    void loadFromStream(GifInput &in);

    // The extension a block at the stream's position holds, created for the frame and not yet
    // loaded; the position is left unchanged. Raises "Unknown extension type" for a label no
    // class reads.
    static std::unique_ptr<TGIFExtension> create(GifInput &in, TGIFSubImage *subImage);

protected:
    virtual void saveBody(GifOutput &out) const = 0;
    virtual void loadBody(GifInput &in) = 0;

private:
    TGIFSubImage *m_subImage;
};

class TGIFGraphicControlExtension : public TGIFExtension {
public:
    static constexpr quint8 kLabel = 0xF9;

    // Becomes the frame's graphic control extension if the frame has none yet; it is not
    // added to the frame's extension list.
    explicit TGIFGraphicControlExtension(TGIFSubImage *subImage);
    ~TGIFGraphicControlExtension() override;

    quint8 extensionType() const override { return kLabel; }

    quint8 blockSize() const { return m_blockSize; }
    quint8 packedFields() const { return m_packedFields; }
    int disposal() const { return (m_packedFields >> 2) & 7; }
    void setDisposal(int method);
    bool userInput() const { return m_packedFields & 0x02; }
    void setUserInput(bool on);
    bool transparent() const { return m_packedFields & 0x01; }
    // Also marks the frame as drawn with a transparent colour.
    void setTransparent(bool on);
    int delay() const { return m_delay; }
    void setDelay(int hundredths) { m_delay = quint16(hundredths); }
    int transparentColorIndex() const { return m_transparentColorIndex; }
    void setTransparentColorIndex(int index) { m_transparentColorIndex = quint8(index); }

protected:
    void saveBody(GifOutput &out) const override;
    void loadBody(GifInput &in) override;

private:
    quint8 m_blockSize = 4;
    quint8 m_packedFields = 0;
    quint16 m_delay = 0;
    quint8 m_transparentColorIndex = 0;
    quint8 m_terminator = 0;
};

// Lines of text, one per data sub-block when read; a line longer than 255 bytes is written
// as several sub-blocks.
class TGIFCommentExtension : public TGIFExtension {
public:
    static constexpr quint8 kLabel = 0xFE;
    using TGIFExtension::TGIFExtension;

    quint8 extensionType() const override { return kLabel; }
    QList<QByteArray> &text() { return m_text; }
    const QList<QByteArray> &text() const { return m_text; }

protected:
    void saveBody(GifOutput &out) const override;
    void loadBody(GifInput &in) override;

private:
    QList<QByteArray> m_text;
};

class TGIFTextExtension : public TGIFExtension {
public:
    static constexpr quint8 kLabel = 0x01;
    using TGIFExtension::TGIFExtension;

    // The text grid: left, top, width, height, cell width, cell height, foreground and
    // background colour index, as they lie in the file.
    struct Grid {
        quint16 left = 0;
        quint16 top = 0;
        quint16 width = 0;
        quint16 height = 0;
        quint8 cellWidth = 0;
        quint8 cellHeight = 0;
        quint8 foregroundColorIndex = 0;
        quint8 backgroundColorIndex = 0;
    };

    quint8 extensionType() const override { return kLabel; }
    quint8 blockSize() const { return m_blockSize; }
    Grid &grid() { return m_grid; }
    const Grid &grid() const { return m_grid; }
    QList<QByteArray> &text() { return m_text; }
    const QList<QByteArray> &text() const { return m_text; }

protected:
    void saveBody(GifOutput &out) const override;
    void loadBody(GifInput &in) override;

private:
    quint8 m_blockSize = 12;
    Grid m_grid;
    QList<QByteArray> m_text;
};

// An application extension of a block size this codec does not know: its identification is
// kept and its data sub-blocks are skipped.
class TGIFApplicationExtension : public TGIFExtension {
public:
    static constexpr quint8 kLabel = 0xFF;
    using TGIFExtension::TGIFExtension;

    quint8 extensionType() const override { return kLabel; }
    // 8 bytes.
    QByteArray identifier() const { return QByteArray(m_identifier.data(), 8); }
    // 3 bytes.
    QByteArray authentication() const { return QByteArray(m_authentication.data(), 3); }
    void setIdentification(const QByteArray &identifier, const QByteArray &authentication);

protected:
    void saveBody(GifOutput &out) const override;
    void loadBody(GifInput &in) override;
    virtual void saveData(GifOutput &out) const;
    virtual void loadData(GifInput &in);

private:
    std::array<char, 8> m_identifier{};
    std::array<char, 3> m_authentication{};
};

// "NETSCAPE2.0" (also read from "ANIMEXTS1.0"): how often the animation plays.
class TGIFAppExtNSLoop : public TGIFApplicationExtension {
public:
    explicit TGIFAppExtNSLoop(TGIFSubImage *subImage);

    // 0 plays for ever.
    int loops() const { return m_loops; }
    void setLoops(int loops) { m_loops = quint16(loops); }
    quint32 bufferSize() const { return m_bufferSize; }
    void setBufferSize(quint32 size) { m_bufferSize = size; }

protected:
    void saveData(GifOutput &out) const override;
    void loadData(GifInput &in) override;

private:
    quint16 m_loops = 0;
    quint32 m_bufferSize = 0;
};

class TGIFUnknownAppExtension : public TGIFApplicationExtension {
public:
    using TGIFApplicationExtension::TGIFApplicationExtension;

    // The data sub-blocks as they were read.
    QList<QByteArray> &blocks() { return m_blocks; }
    const QList<QByteArray> &blocks() const { return m_blocks; }

protected:
    void saveData(GifOutput &out) const override;
    void loadData(GifInput &in) override;

private:
    QList<QByteArray> m_blocks;
};

using TGIFExtensionList = TGIFList<TGIFExtension>;
