// A whole GIF image in memory: the logical screen and global colour table, the frames with
// their extensions, the settings for adding frames from pictures, and the draw settings.
// Loads GIF87a and GIF89a from files and bytes, and saves them.
#pragma once

#include "gif/ColorReduction.h"
#include "gif/GifColorMap.h"
#include "gif/GifException.h"
#include "gif/GifItem.h"
#include "gif/GifSubImage.h"

#include <QFlags>
#include <QImage>
#include <QRect>

#include <functional>

enum class TGIFDrawOption {
    PlayFrames = 0x01,       // show all frames in turn
    DrawTransparent = 0x02,  // leave transparent pixels undrawn
    Loop = 0x10,             // obey the looping extension
    LoopContinuously = 0x20, // loop for ever whatever it says
    ClearOnLoop = 0x40,      // restore the background before each pass
};
Q_DECLARE_FLAGS(TGIFDrawOptions, TGIFDrawOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGIFDrawOptions)

// Receives the warnings of an image, its frames and extensions.
using TGIFWarningHandler = std::function<void(const void *sender, GIFSeverity severity, const QString &message)>;

// The logical screen descriptor, as its 7 bytes lie in the file, and the global colour table.
class TGIFHeader : public TGIFItem {
public:
    explicit TGIFHeader(TGIFImage *image) : TGIFItem(image), m_colorMap(image) {}

    quint16 width = 0;
    quint16 height = 0;
    quint8 packedFields = 0;
    quint8 backgroundColorIndex = 0;
    quint8 aspectRatio = 0;
    // The three version bytes of a file that was read ("87a", "89a" or whatever it said).
    QByteArray fileVersion;

    TGIFGlobalColorMap &colorMap() { return m_colorMap; }
    const TGIFGlobalColorMap &colorMap() const { return m_colorMap; }

    // Signature, version, logical screen descriptor and global colour table.
    void saveToStream(GifOutput &out) const override;
    void clear();

private:
    TGIFGlobalColorMap m_colorMap;
};

class TGIFImage {
public:
    // Bytes of pixels that loading one image may allocate, unless changed by setMemoryLimit.
    static constexpr qint64 kDefaultMemoryLimit = qint64(2) << 30;
    // The most pixels one frame may have: 64 Mi (8192 × 8192). Its colour indices take as many
    // bytes, and drawing it takes four times that. A larger frame is refused while loading,
    // before anything is allocated for it, with "Not enough memory for a frame of W × H pixels".
    static constexpr qint64 kMaxFramePixels = qint64(1) << 26;

    TGIFImage();
    ~TGIFImage();
    TGIFImage(const TGIFImage &) = delete;
    TGIFImage &operator=(const TGIFImage &) = delete;

    TGIFHeader &header() { return m_header; }
    const TGIFHeader &header() const { return m_header; }
    TGIFGlobalColorMap &globalColorMap() { return m_header.colorMap(); }
    const TGIFGlobalColorMap &globalColorMap() const { return m_header.colorMap(); }

    // The logical screen. Setting it below the right or bottom edge of a frame raises
    // "Image width too small for contained frames" (or height).
    int width() const { return m_header.width; }
    int height() const { return m_header.height; }
    void setWidth(int width);
    void setHeight(int height);

    TGIFImageList &images() { return m_images; }
    const TGIFImageList &images() const { return m_images; }
    int count() const { return m_images.count(); }
    bool empty() const { return m_images.isEmpty(); }
    TGIFSubImage *frame(int index) const { return m_images.at(index); }

    // Adds a frame made from a picture (see TGIFSubImage::assign) and returns its index; a null
    // picture gives an empty frame. The logical screen grows to hold the frame.
    int add(const QImage &bitmap);
    // Appends a frame made for this image and returns its index; anything else raises
    // "Object type not supported for operation".
    int add(std::unique_ptr<TGIFSubImage> frame);

    TPaletteMethod paletteMethod() const { return m_paletteMethod; }
    void setPaletteMethod(TPaletteMethod method) { m_paletteMethod = method; }
    TDitherKernel ditherKernel() const { return m_ditherKernel; }
    void setDitherKernel(TDitherKernel kernel) { m_ditherKernel = kernel; }

    TGIFDrawOptions drawOptions() const { return m_drawOptions; }
    void setDrawOptions(TGIFDrawOptions options);
    int shownFrame() const { return m_shownFrame; }
    void setShownFrame(int index) { m_shownFrame = index; }
    // Animation speed in percent.
    int animationSpeed() const { return m_animationSpeed; }
    void setAnimationSpeed(int percent) { m_animationSpeed = percent; }

    void setWarningHandler(TGIFWarningHandler handler) { m_warningHandler = std::move(handler); }
    void warning(const void *sender, GIFSeverity severity, const QString &message) const;
    // The warning of a tolerated defect of the image as a whole, if it has one.
    void warning(GifQuirk quirk) const;

    // Loading refuses frames whose pixels would take more bytes than this, all frames together
    // (with decoding on demand, any one frame), and pictures larger than this are not made.
    qint64 memoryLimit() const { return m_memoryLimit; }
    void setMemoryLimit(qint64 bytes) { m_memoryLimit = bytes; }

    // Off in a new image. When on, loading keeps each frame's compressed image data and decodes
    // its pixels only when they are asked for (TGIFSubImage::data), so that a long animation can
    // be worked on one frame at a time (TGIFSubImage::releasePixels). Errors in the image data
    // then come when the frame is decoded rather than while loading.
    bool decodeOnDemand() const { return m_decodeOnDemand; }
    void setDecodeOnDemand(bool onDemand) { m_decodeOnDemand = onDemand; }

    // Frames, global colour table and logical screen.
    void clear();
    // Becomes an equal copy of the source.
    void assign(const TGIFImage &source);

    // The version the frames need; Unknown without frames.
    GIFVersion version() const;
    // The largest bits per pixel of the global and every local colour table.
    int bitsPerPixel() const;

    // Raises "Unsupported GIF version" before writing anything when there are no frames.
    void saveToStream(GifOutput &out) const;
    QByteArray saveToBytes() const;
    // Writes the file as an OutputFile: complete or not at all. Its failure is an AppError, not
    // a GIFException, so it reads as a JPEG file's does.
    void saveToFile(const QString &path) const;

    // Replaces the content. On an error the stream goes back to where it was, the frames read
    // so far stay, and the error is raised.
    void loadFromStream(GifInput &in);
    void loadFromBytes(const QByteArray &bytes);
    void loadFromFile(const QString &path);

    // The first frame on the logical screen, as an RGB32 picture; null without frames.
    const QImage &bitmap() const;
    // Draws the shown frame (ShownFrame when it is a valid index, else frame 0) into rect of an
    // RGB32 surface, the frame's place mapped from the logical screen into rect.
    void draw(QImage &surface, const QRect &rect) const;
    int shownFrameIndex() const;
    // Draws one frame alone, the same way.
    void drawFrame(QImage &surface, const QRect &rect, int index, bool drawTransparent) const;

    // Drops every picture made from the frames.
    void paletteChanged();
    void bitmapChanged() { m_bitmap = QImage(); }

    // Checks that a picture of this size and depth may be made, else raises an error.
    void checkPictureSize(qint64 width, qint64 height, int bytesPerPixel) const;

private:
    friend class TGIFSubImage;
    friend class GifReadingContext;
    // Grows the logical screen to hold a frame added from a picture, with warnings.
    void growScreen(const TGIFSubImage &frame);

    TGIFHeader m_header;
    TGIFImageList m_images;
    TPaletteMethod m_paletteMethod = TPaletteMethod::OctreeWithStaticColours;
    TDitherKernel m_ditherKernel = TDitherKernel::FloydSteinberg;
    TGIFDrawOptions m_drawOptions = TGIFDrawOption::PlayFrames | TGIFDrawOption::DrawTransparent | TGIFDrawOption::Loop;
    int m_shownFrame = -1;
    int m_animationSpeed = 100;
    TGIFWarningHandler m_warningHandler;
    qint64 m_memoryLimit = kDefaultMemoryLimit;
    bool m_decodeOnDemand = false;
    mutable QImage m_bitmap;
};
