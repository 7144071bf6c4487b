#include "gif/GifColorMap.h"

#include "base/Reasons.h"
#include "gif/GifException.h"
#include "gif/GifImage.h"

void GifInput::readExact(void *destination, qsizetype count)
{
    if (read(destination, count) != count)
        throw GIFException(Reasons::text("ReasonGifEndsEarly"));
}

int TGIFColorMap::bitsPerPixel(int count)
{
    if (count <= 0)
        return 0;
    int bits = 1;
    while ((1 << bits) < count)
        ++bits;
    return bits;
}

void TGIFColorMap::grow(int count)
{
    // At least 16 entries, then whole multiples of 32, never more than the 256 a GIF allows.
    if (count > m_capacity)
        m_capacity = qMin(kMaxColors, qMax(16, (count + 31) / 32 * 32));
}

void TGIFColorMap::setSorted(bool sorted)
{
    m_sorted = sorted;
    changed();
}

void TGIFColorMap::setColor(int index, TGIFColor color)
{
    m_colors[size_t(index)] = color;
    m_sorted = false;
    changed();
}

int TGIFColorMap::add(TGIFColor color)
{
    if (m_count >= kMaxColors)
        throw GIFException(QStringLiteral("Color table overflow"));
    grow(m_count + 1);
    m_colors[size_t(m_count)] = color;
    m_sorted = false;
    changed();
    return m_count++;
}

void TGIFColorMap::setColors(const TGIFColor *colors, int count)
{
    if (count > kMaxColors)
        throw GIFException(QStringLiteral("Color table overflow"));
    grow(count);
    std::copy(colors, colors + count, m_colors.begin());
    std::fill(m_colors.begin() + count, m_colors.end(), TGIFColor{});
    m_count = count;
    m_sorted = false;
    changed();
}

void TGIFColorMap::clear()
{
    m_colors.fill(TGIFColor{});
    m_count = 0;
    m_capacity = 0;
    m_sorted = false;
    changed();
}

void TGIFColorMap::assign(const TGIFColorMap &other)
{
    m_colors = other.m_colors;
    m_count = other.m_count;
    m_capacity = other.m_capacity;
    m_sorted = other.m_sorted;
    changed();
}

void TGIFColorMap::saveToStream(GifOutput &out) const
{
    if (m_count == 0)
        return;
    out.write(m_colors.data(), qsizetype(m_count) * 3);
    static const char black[3 * kMaxColors] = {};
    out.write(black, qsizetype((1 << bitsPerPixel()) - m_count) * 3);
}

void TGIFColorMap::loadFromStream(GifInput &in, int count)
{
    std::array<TGIFColor, kMaxColors> colors{};
    in.readExact(colors.data(), qsizetype(count) * 3);
    setColors(colors.data(), count);
}

QList<QRgb> TGIFColorMap::colorTable() const
{
    QList<QRgb> table(kMaxColors, qRgb(0, 0, 0));
    for (int i = 0; i < m_count; ++i)
        table[i] = m_colors[size_t(i)].rgb();
    return table;
}

void TGIFGlobalColorMap::changed()
{
    m_image->paletteChanged();
}

void TGIFLocalColorMap::changed()
{
    m_subImage->changed();
}
