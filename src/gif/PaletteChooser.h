// Chooses the colours of one GIF frame: up to 256 colours for the pixels given, so that each
// pixel's nearest colour is as close to it as can be. A picture with that few colours keeps them
// exactly. Otherwise the colours are counted in a histogram of 32 levels a channel (with the
// exact sum of every cell), an octree merges the least used neighbouring cells until few enough
// groups are left, and rounds of k-means then move every colour to the mean of the pixels
// nearest to it, which is where the error of a palette is smallest.
#pragma once

#include "gif/GifColorMap.h"

class NearestColour;

#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

class PaletteChooser {
public:
    PaletteChooser();

    void add(QRgb colour)
    {
        addExact(colour);
        const int cell = cellOf(colour);
        Cell &c = m_cells[std::size_t(cell)];
        if (c.count == 0)
            m_usedCells.push_back(cell);
        ++c.count;
        c.red += qRed(colour);
        c.green += qGreen(colour);
        c.blue += qBlue(colour);
    }

    // At most `maxColors` (1..256) colours for the pixels added since the last forget() (none:
    // an empty list).
    std::vector<TGIFColor> choose(int maxColors) const;

    // How far the pixels added since the last forget() lie from their nearest colour of a palette:
    // the mean over the pixels of the squared distance (red, green and blue together), each
    // pixel taken at the mean of its cell of the histogram.
    double meanError(const NearestColour &palette) const;
    // Forgets the pixels added.
    void forget();

    // Rounds of k-means at most; they stop earlier when no pixel changes its colour.
    static constexpr int kRounds = 2;

private:
    static constexpr int kCellBits = 5;
    struct Cell {
        std::uint32_t count = 0;
        std::uint64_t red = 0;
        std::uint64_t green = 0;
        std::uint64_t blue = 0;
    };
    static int cellOf(QRgb colour)
    {
        constexpr int shift = 8 - kCellBits;
        return (qRed(colour) >> shift) << (2 * kCellBits) | (qGreen(colour) >> shift) << kCellBits |
               (qBlue(colour) >> shift);
    }
    // Counts the distinct colours while there are no more than a palette can hold.
    void addExact(QRgb colour);
    std::vector<TGIFColor> octreeAndMeans(int maxColors) const;

    std::vector<Cell> m_cells;
    std::vector<int> m_usedCells;
    // An open-addressed set of the distinct colours, given up once it holds more than 256.
    std::array<std::uint32_t, 1024> m_exact{};
    std::vector<int> m_exactUsed;
    bool m_tooManyExact = false;
};
