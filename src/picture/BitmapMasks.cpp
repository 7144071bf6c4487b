#include "picture/BitmapMasks.h"

#include <bit>

BitmapMasks::Channel::Channel(std::uint32_t mask) : m_mask(mask)
{
    if (mask == 0)
        return; // a channel the pixels lack is 0
    m_shift = std::countr_zero(mask);
    m_largest = mask >> m_shift;
    if (m_largest <= 0xffff) {
        m_table.resize(std::size_t(m_largest) + 1);
        for (std::uint32_t raw = 0; raw <= m_largest; ++raw)
            m_table[raw] = std::uint8_t(scaled(raw));
    }
}

int BitmapMasks::Channel::scaled(std::uint32_t raw) const
{
    if (m_largest == 0)
        return 0;
    // A mask with gaps (0b1010) still gives values up to its own: the result stays within 0..255.
    return int((std::uint64_t(raw) * 255 + m_largest / 2) / m_largest);
}

BitmapMasks::BitmapMasks(const BitmapHeader::Masks &masks)
    : m_red(masks.red), m_green(masks.green), m_blue(masks.blue), m_alpha(masks.alpha), m_hasAlpha(masks.alpha != 0)
{
}
