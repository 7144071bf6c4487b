// The nearest of up to 256 palette colours to any colour: the smallest sum of squared red,
// green and blue differences. The colours are kept sorted by brightness (red + green + blue)
// and searched outwards from the brightness asked for: the square of a brightness difference
// is at most three times the distance, so once it is more than three times the best distance
// found, no colour further along can be nearer. A guess closer to the colour than half the way
// to its own nearest neighbour in the palette is the answer without a search.
#pragma once

#include "gif/GifColorMap.h"

#include <array>
#include <cstdint>
#include <vector>

class NearestColour {
public:
    explicit NearestColour(const std::vector<TGIFColor> &palette);

    // The index in the palette of the colour nearest to (red, green, blue); `guess`, a colour
    // likely to be near (-1 for none), only makes the search shorter.
    int nearest(int red, int green, int blue, int guess = -1) const;
    TGIFColor colour(int index) const { return m_palette[std::size_t(index)]; }

private:
    struct Entry {
        int red;
        int green;
        int blue;
        int index; // in the palette
        int brightness;
        // A quarter of the squared distance to the nearest other entry; -1 until first needed.
        mutable int quarterGap;
    };
    int quarterGapOf(const Entry &entry) const;

    std::vector<TGIFColor> m_palette;
    std::vector<Entry> m_sorted;
    // For each brightness 0..765, the first entry of m_sorted at least that bright.
    std::array<std::uint16_t, 3 * 255 + 2> m_firstAtLeast{};
    std::vector<int> m_place; // where each palette index stands in m_sorted
};

// The same answers, remembered for the colours asked for most recently: a picture asks for many
// colours more than once.
class CachedNearestColour {
public:
    explicit CachedNearestColour(const std::vector<TGIFColor> &palette) : m_nearest(palette) {}

    int nearest(int red, int green, int blue, int guess = -1)
    {
        const std::uint32_t key = std::uint32_t(red << 16 | green << 8 | blue) + 1;
        const std::size_t slot = ((key * 2654435761u) >> 20) & (m_colour.size() - 1);
        if (m_colour[slot] != key) {
            m_colour[slot] = key;
            m_index[slot] = std::uint8_t(m_nearest.nearest(red, green, blue, guess));
        }
        return m_index[slot];
    }

private:
    NearestColour m_nearest;
    std::array<std::uint32_t, 4096> m_colour{}; // colour + 1; 0 marks an empty slot
    std::array<std::uint8_t, 4096> m_index{};
};
