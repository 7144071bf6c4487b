// The order in which an interlaced frame stores its rows: every 8th row from row 0, every
// 8th from row 4, every 4th from row 2, then every 2nd from row 1.
#pragma once

#include <vector>

inline std::vector<int> interlacedRowOrder(int height)
{
    static constexpr int kStart[4] = {0, 4, 2, 1};
    static constexpr int kStep[4] = {8, 8, 4, 2};
    std::vector<int> rows;
    rows.reserve(size_t(height > 0 ? height : 0));
    for (int pass = 0; pass < 4; ++pass)
        for (int row = kStart[pass]; row < height; row += kStep[pass])
            rows.push_back(row);
    return rows;
}
