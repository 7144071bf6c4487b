// One frame of a GIF image: its descriptor, local colour table, pixel indices and
// extensions, the 8-bit picture and transparency mask made from them, and drawing it.
#pragma once

#include "gif/GifColorMap.h"
#include "gif/GifExtensions.h"
#include "gif/GifItem.h"

#include <QImage>
#include <QRect>

#include <memory>

struct TGIFImageDescriptor {
    quint8 separator = 0x2C;
    quint16 left = 0;
    quint16 top = 0;
    quint16 width = 0;
    quint16 height = 0;
    quint8 packedFields = 0;
};

class TGIFSubImage : public TGIFItem {
public:
    explicit TGIFSubImage(TGIFImage *image);
    ~TGIFSubImage() override;

    const TGIFImageDescriptor &imageDescriptor() const { return m_descriptor; }
    void setImageDescriptor(const TGIFImageDescriptor &descriptor);
    int left() const { return m_descriptor.left; }
    int top() const { return m_descriptor.top; }
    int width() const { return m_descriptor.width; }
    int height() const { return m_descriptor.height; }
    QRect boundsRect() const { return QRect(left(), top(), width(), height()); }
    bool interlaced() const { return m_descriptor.packedFields & 0x40; }
    // No pixels, or no width or height.
    bool empty() const { return (!m_data && !m_decodesOnDemand) || width() == 0 || height() == 0; }

    TGIFLocalColorMap &colorMap() { return m_colorMap; }
    const TGIFLocalColorMap &colorMap() const { return m_colorMap; }
    // The local table if it has colours; else the global table; else frame 0's local table;
    // else, as other readers show a file without any table, greyRamp().
    const TGIFColorMap *activeColorMap() const;
    // 256 greys, index i the grey of level i.
    static const TGIFColorMap &greyRamp();

    // width × height colour indices, rows top to bottom; nullptr for a frame without pixels.
    // A frame read by an image that decodes on demand decodes them here, the first time they
    // are asked for since loading or since releasePixels; the decoder's errors come from here then.
    const quint8 *data() const;
    // The pixels to change: a frame that decoded on demand keeps them from now on.
    quint8 *data();
    qsizetype dataSize() const { return empty() ? 0 : qsizetype(width()) * height(); }
    // Allocates width × height pixels of the given value; a size that cannot be had raises an error.
    void allocateData(quint8 fill = 0);
    // A frame that decodes on demand gives up its pixels and the pictures made from them, until
    // they are asked for again; other frames keep theirs.
    void releasePixels();
    // Whether the pixels are in memory now.
    bool pixelsDecoded() const { return m_data != nullptr; }

    TGIFExtensionList &extensions() { return m_extensions; }
    const TGIFExtensionList &extensions() const { return m_extensions; }
    TGIFGraphicControlExtension *graphicControlExtension() const { return m_graphicControlExtension; }
    void setGraphicControlExtension(TGIFGraphicControlExtension *extension) { m_graphicControlExtension = extension; }

    // Drawn with a transparent colour: the transparent index of the graphic control extension.
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    // The index that is transparent, or -1.
    int transparentColorIndex() const;

    // Takes the frame from a picture: an 8-bit (or 1-bit) picture brings its palette and
    // indices; any other is reduced to 256 colours with the image's palette method and dither.
    void assign(const QImage &bitmap);
    // The picture made when the frame was added from a true-colour picture, or null.
    const QImage &displayBitmap() const { return m_displayBitmap; }
    void setDisplayBitmap(const QImage &bitmap) { m_displayBitmap = bitmap; }

    // An 8-bit picture of the frame's indices with its active colour table (256 entries,
    // padded with black).
    const QImage &bitmap() const;
    // A 1-bit picture, bit set at transparent pixels; null when no pixel is transparent.
    const QImage &mask() const;
    // Stretches the frame into rect of the surface (an RGB32 picture), nearest pixel;
    // transparent pixels leave the surface as it is when drawTransparent is set.
    void draw(QImage &surface, const QRect &rect, bool drawTransparent) const;

    GIFVersion version() const override;
    // Extensions, descriptor, local table and data.
    void saveToStream(GifOutput &out) const override;
    // Reads extension blocks up to the image descriptor; the byte that ended the run is put back.
    void loadExtensions(GifInput &in);

    // Drops the pictures made from the frame; called after its pixels or palette change.
    void changed();

private:
    friend class TGIFImage;
    friend class GifReadingContext;
    // width × height pixels of the given value; a size that cannot be had raises an error.
    std::unique_ptr<quint8[]> newPixels(quint8 fill) const;
    // The pixels decoded from image data (minimum code size and sub-blocks) at the stream's position.
    std::unique_ptr<quint8[]> decodePixels(GifInput &in) const;

    TGIFImageDescriptor m_descriptor;
    TGIFLocalColorMap m_colorMap;
    mutable std::unique_ptr<quint8[]> m_data;
    // With decoding on demand: the image data as read, from which the pixels are decoded.
    QByteArray m_imageData;
    bool m_decodesOnDemand = false;
    TGIFExtensionList m_extensions;
    TGIFGraphicControlExtension *m_graphicControlExtension = nullptr;
    bool m_transparent = false;
    QImage m_displayBitmap;
    mutable QImage m_bitmap;
    mutable QImage m_mask;
    mutable bool m_maskMade = false;
};

using TGIFImageList = TGIFList<TGIFSubImage>;
