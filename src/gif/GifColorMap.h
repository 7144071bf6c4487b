// Colour tables of a GIF image: the global table of the header and a frame's local table.
#pragma once

#include "gif/GifStream.h"

#include <QList>
#include <QRgb>

#include <array>

class TGIFImage;
class TGIFSubImage;

struct TGIFColor {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;

    bool operator==(const TGIFColor &) const = default;
    QRgb rgb() const { return qRgb(red, green, blue); }
};

static_assert(sizeof(TGIFColor) == 3, "colour tables are read and written as RGB triples");

class TGIFColorMap {
public:
    static constexpr int kMaxColors = 256;

    virtual ~TGIFColorMap() = default;

    int count() const { return m_count; }
    int capacity() const { return m_capacity; }
    bool sorted() const { return m_sorted; }
    void setSorted(bool sorted);

    const TGIFColor *colors() const { return m_colors.data(); }
    TGIFColor color(int index) const { return m_colors[size_t(index)]; }
    void setColor(int index, TGIFColor color);
    // Appends a colour and returns its index; a 257th raises "Color table overflow".
    int add(TGIFColor color);
    void setColors(const TGIFColor *colors, int count);
    void clear();
    // Entries, count and sort flag.
    void assign(const TGIFColorMap &other);

    // 0 for no colours, else the smallest n >= 1 with 2^n >= count.
    int bitsPerPixel() const { return bitsPerPixel(m_count); }
    static int bitsPerPixel(int count);

    // The entries followed by black ones up to 2^bitsPerPixel; nothing for an empty table.
    void saveToStream(GifOutput &out) const;
    // Replaces the table with count entries read from the stream.
    void loadFromStream(GifInput &in, int count);

    // The colours padded with black to 256 entries, for an 8-bit picture.
    QList<QRgb> colorTable() const;

protected:
    // Raised after every change, so that pictures made from the table are made again.
    virtual void changed() {}

private:
    void grow(int count);

    std::array<TGIFColor, kMaxColors> m_colors{};
    int m_count = 0;
    int m_capacity = 0;
    bool m_sorted = false;
};

class TGIFGlobalColorMap : public TGIFColorMap {
public:
    explicit TGIFGlobalColorMap(TGIFImage *image) : m_image(image) {}

protected:
    void changed() override;

private:
    TGIFImage *m_image;
};

class TGIFLocalColorMap : public TGIFColorMap {
public:
    explicit TGIFLocalColorMap(TGIFSubImage *subImage) : m_subImage(subImage) {}

protected:
    void changed() override;

private:
    TGIFSubImage *m_subImage;
};
