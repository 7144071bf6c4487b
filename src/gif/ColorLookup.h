// The nearest palette entry of a colour: the smallest sum of squared red, green and blue
// differences, the lowest index winning ties.
#pragma once

#include "gif/GifColorMap.h"

#include <array>
#include <vector>

class TSlowColorLookup {
public:
    enum class Search {
        // Each colour cell keeps the few entries that can be nearest to any colour in it.
        Grid,
        // Every entry for every colour: the plain search the grid must agree with.
        Scan,
    };

    TSlowColorLookup(const TGIFColor *palette, int count, Search search = Search::Grid);

    int count() const { return m_count; }
    const TGIFColor &color(int index) const { return m_palette[size_t(index)]; }

    int lookup(int red, int green, int blue)
    {
        if (m_search == Search::Scan)
            return scan(red, green, blue, m_allEntries.data(), m_count);
        const int cell =
            (red >> kCellShift) << (2 * kCellBits) | (green >> kCellShift) << kCellBits | (blue >> kCellShift);
        if (m_cellStart[size_t(cell)] < 0)
            buildCell(cell);
        return scan(red, green, blue, m_candidates.data() + m_cellStart[size_t(cell)], m_cellCount[size_t(cell)]);
    }

private:
    static constexpr int kCellBits = 5;
    static constexpr int kCellShift = 8 - kCellBits;
    static constexpr int kCells = 1 << (3 * kCellBits);

    int scan(int red, int green, int blue, const quint8 *entries, int n) const
    {
        int best = entries[0];
        int bestDistance = 0x7FFFFFFF;
        for (int i = 0; i < n; ++i) {
            const TGIFColor &c = m_palette[entries[i]];
            const int dr = red - c.red;
            const int dg = green - c.green;
            const int db = blue - c.blue;
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = entries[i];
            }
        }
        return best;
    }
    void buildCell(int cell);

    std::array<TGIFColor, 256> m_palette{};
    int m_count;
    Search m_search;
    std::array<quint8, 256> m_allEntries{};
    std::vector<int> m_cellStart;
    std::vector<quint16> m_cellCount;
    std::vector<quint8> m_candidates;
};
