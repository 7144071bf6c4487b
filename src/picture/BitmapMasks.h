// The colours of masked BMP pixels (16, 24 and 32 bits): each channel's mask may have any
// width, and its value is scaled onto 0..255 (value * 255 / largest value, rounded), so that a
// 5-bit 31 is 255 and the 10 bits of 11-11-10 keep their range. Alpha comes from the alpha
// mask when there is one.
#pragma once

#include "picture/BitmapHeader.h"

#include <QRgb>

#include <cstdint>
#include <vector>

class BitmapMasks {
public:
    explicit BitmapMasks(const BitmapHeader::Masks &masks);

    bool hasAlpha() const { return m_hasAlpha; }
    QRgb colour(std::uint32_t pixel) const
    {
        return qRgba(m_red.value(pixel), m_green.value(pixel), m_blue.value(pixel),
                     m_hasAlpha ? m_alpha.value(pixel) : 255);
    }

private:
    class Channel {
    public:
        explicit Channel(std::uint32_t mask);
        int value(std::uint32_t pixel) const
        {
            const std::uint32_t raw = (pixel & m_mask) >> m_shift;
            return m_table.empty() ? scaled(raw) : m_table[raw];
        }

    private:
        int scaled(std::uint32_t raw) const;
        std::uint32_t m_mask = 0;
        int m_shift = 0;
        std::uint32_t m_largest = 0;
        std::vector<std::uint8_t> m_table; // every value's scaled one, for masks spanning up to 16 bits
    };

    Channel m_red;
    Channel m_green;
    Channel m_blue;
    Channel m_alpha;
    bool m_hasAlpha;
};
