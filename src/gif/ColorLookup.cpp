#include "gif/ColorLookup.h"

#include <algorithm>

TSlowColorLookup::TSlowColorLookup(const TGIFColor *palette, int count, Search search)
    : m_count(qBound(1, count, 256)), m_search(search)
{
    std::copy(palette, palette + qBound(0, count, 256), m_palette.begin());
    for (int i = 0; i < 256; ++i)
        m_allEntries[size_t(i)] = quint8(i);
    if (search == Search::Grid) {
        m_cellStart.assign(kCells, -1);
        m_cellCount.assign(kCells, 0);
    }
}

// The candidates of a cell are the entries whose nearest possible distance to the cell is no
// more than the smallest farthest distance of any entry: the nearest entry of every colour in
// the cell is among them, and keeping index order keeps the lowest index on ties.
void TSlowColorLookup::buildCell(int cell)
{
    const int size = 1 << kCellShift;
    const int lo[3] = {(cell >> (2 * kCellBits)) << kCellShift,
                       ((cell >> kCellBits) & ((1 << kCellBits) - 1)) << kCellShift,
                       (cell & ((1 << kCellBits) - 1)) << kCellShift};
    std::array<int, 256> nearest{};
    int bound = 0x7FFFFFFF;
    for (int i = 0; i < m_count; ++i) {
        const int channel[3] = {m_palette[size_t(i)].red, m_palette[size_t(i)].green, m_palette[size_t(i)].blue};
        int dmin = 0;
        int dmax = 0;
        for (int k = 0; k < 3; ++k) {
            const int low = lo[k];
            const int high = lo[k] + size - 1;
            const int v = channel[k];
            const int near = v < low ? low - v : (v > high ? v - high : 0);
            const int far = std::max(std::abs(v - low), std::abs(v - high));
            dmin += near * near;
            dmax += far * far;
        }
        nearest[size_t(i)] = dmin;
        bound = std::min(bound, dmax);
    }
    m_cellStart[size_t(cell)] = int(m_candidates.size());
    int n = 0;
    for (int i = 0; i < m_count; ++i) {
        if (nearest[size_t(i)] <= bound) {
            m_candidates.push_back(quint8(i));
            ++n;
        }
    }
    m_cellCount[size_t(cell)] = quint16(n);
}
