#include "gif/PaletteChooser.h"

#include "gif/NearestColour.h"

#include <algorithm>

namespace {

// A group of histogram cells: how many pixels and the sums of their channels, and one of its
// cells, whose coordinates name the octree node the group belongs to at any level.
struct Group {
    std::uint64_t count = 0;
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
    int cell = 0;
};

constexpr int kBits = 5;

// The octree node of a cell at `level` (0 is the root): the top `level` bits of each channel.
int nodeOf(int cell, int level)
{
    const int drop = kBits - level;
    const int mask = (1 << kBits) - 1;
    const int red = (cell >> (2 * kBits)) >> drop;
    const int green = ((cell >> kBits) & mask) >> drop;
    const int blue = (cell & mask) >> drop;
    return (red << (2 * level)) | (green << level) | blue;
}

struct Point {
    int red;
    int green;
    int blue;
};

std::vector<TGIFColor> paletteOf(const std::vector<Point> &points)
{
    std::vector<TGIFColor> palette;
    palette.reserve(points.size());
    for (const Point &p : points)
        palette.push_back({quint8(p.red), quint8(p.green), quint8(p.blue)});
    return palette;
}

Point meanOf(const Group &g)
{
    const auto mean = [&](std::uint64_t sum) { return int((sum + g.count / 2) / g.count); };
    return {mean(g.red), mean(g.green), mean(g.blue)};
}

// The groups side by side by their node at `level`, by counting: the nodes of a level number
// fewer than 8^level.
void orderByNode(std::vector<Group> &groups, int level, std::vector<Group> &scratch)
{
    std::vector<std::size_t> starts((std::size_t(1) << (3 * level)) + 1, 0);
    for (const Group &g : groups)
        ++starts[std::size_t(nodeOf(g.cell, level)) + 1];
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    scratch.resize(groups.size());
    for (const Group &g : groups)
        scratch[starts[std::size_t(nodeOf(g.cell, level))]++] = g;
    groups.swap(scratch);
}

// The octree's reduction, least used first: at the deepest level that still has nodes of two or
// more groups, the groups of the node with the fewest pixels are merged, until no more than
// `maxGroups` remain.
void mergeSmallest(std::vector<Group> &groups, std::size_t maxGroups)
{
    std::vector<Group> scratch;
    for (int level = kBits - 1; level >= 0 && groups.size() > maxGroups; --level) {
        orderByNode(groups, level, scratch);
        struct Node {
            std::size_t first;
            std::size_t size;
            std::uint64_t count;
        };
        std::vector<Node> nodes;
        for (std::size_t i = 0; i < groups.size();) {
            std::size_t j = i;
            std::uint64_t count = 0;
            const int node = nodeOf(groups[i].cell, level);
            while (j < groups.size() && nodeOf(groups[j].cell, level) == node)
                count += groups[j++].count;
            if (j - i >= 2)
                nodes.push_back({i, j - i, count});
            i = j;
        }
        std::stable_sort(nodes.begin(), nodes.end(), [](const Node &a, const Node &b) { return a.count < b.count; });
        std::size_t remaining = groups.size();
        std::vector<bool> merged(groups.size(), false);
        for (const Node &node : nodes) {
            if (remaining <= maxGroups)
                break;
            // The last node merged gives up only as many of its least used groups as needed.
            std::size_t take = node.size;
            if (take - 1 > remaining - maxGroups) {
                take = remaining - maxGroups + 1;
                const auto first = groups.begin() + std::ptrdiff_t(node.first);
                std::sort(first, first + std::ptrdiff_t(node.size),
                          [](const Group &a, const Group &b) { return a.count < b.count; });
            }
            Group &into = groups[node.first];
            for (std::size_t k = node.first + 1; k < node.first + take; ++k) {
                into.count += groups[k].count;
                into.red += groups[k].red;
                into.green += groups[k].green;
                into.blue += groups[k].blue;
                merged[k] = true;
            }
            remaining -= take - 1;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (!merged[i])
                groups[kept++] = groups[i];
        groups.resize(kept);
    }
}

} // namespace

PaletteChooser::PaletteChooser() : m_cells(std::size_t(1) << (3 * kCellBits))
{
}

void PaletteChooser::addExact(QRgb colour)
{
    if (m_tooManyExact)
        return;
    const std::uint32_t key = (colour & 0xFFFFFFu) + 1; // never 0, which marks a free slot
    std::uint32_t slot = (key * 2654435761u) >> 22;
    while (m_exact[slot] != 0) {
        if (m_exact[slot] == key)
            return;
        slot = (slot + 1) & (m_exact.size() - 1);
    }
    if (m_exactUsed.size() >= 256) {
        m_tooManyExact = true;
        return;
    }
    m_exact[slot] = key;
    m_exactUsed.push_back(int(slot));
}

std::vector<TGIFColor> PaletteChooser::choose(int maxColors) const
{
    maxColors = std::clamp(maxColors, 1, 256);
    std::vector<TGIFColor> palette;
    if (!m_tooManyExact && int(m_exactUsed.size()) <= maxColors) {
        for (int slot : m_exactUsed) {
            const std::uint32_t colour = m_exact[std::size_t(slot)] - 1;
            palette.push_back({quint8(colour >> 16), quint8(colour >> 8), quint8(colour)});
        }
    } else {
        palette = octreeAndMeans(maxColors);
    }
    return palette;
}

double PaletteChooser::meanError(const NearestColour &palette) const
{
    double error = 0;
    std::uint64_t pixels = 0;
    for (int cell : m_usedCells) {
        const Cell &c = m_cells[std::size_t(cell)];
        const Point mean = meanOf({c.count, c.red, c.green, c.blue, cell});
        const TGIFColor nearest = palette.colour(palette.nearest(mean.red, mean.green, mean.blue));
        const int dr = mean.red - nearest.red;
        const int dg = mean.green - nearest.green;
        const int db = mean.blue - nearest.blue;
        error += double(c.count) * (dr * dr + dg * dg + db * db);
        pixels += c.count;
    }
    return pixels ? error / double(pixels) : 0;
}

void PaletteChooser::forget()
{
    for (int cell : m_usedCells)
        m_cells[std::size_t(cell)] = Cell{};
    m_usedCells.clear();
    for (int slot : m_exactUsed)
        m_exact[std::size_t(slot)] = 0;
    m_exactUsed.clear();
    m_tooManyExact = false;
}

std::vector<TGIFColor> PaletteChooser::octreeAndMeans(int maxColors) const
{
    // The cells, each a sample of k-means at the mean of its pixels, weighted by their number.
    std::vector<Group> cells;
    cells.reserve(m_usedCells.size());
    for (int cell : m_usedCells) {
        const Cell &c = m_cells[std::size_t(cell)];
        cells.push_back({c.count, c.red, c.green, c.blue, cell});
    }
    std::vector<Point> samples;
    samples.reserve(cells.size());
    for (const Group &cell : cells)
        samples.push_back(meanOf(cell));

    std::vector<Group> groups = cells;
    mergeSmallest(groups, std::size_t(maxColors));
    std::vector<Point> centres;
    for (const Group &g : groups)
        centres.push_back(meanOf(g));

    std::vector<int> nearest(cells.size(), -1);
    for (int round = 0; round < kRounds; ++round) {
        const NearestColour search(paletteOf(centres));
        bool moved = false;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const int n = search.nearest(samples[i].red, samples[i].green, samples[i].blue, nearest[i]);
            moved |= n != nearest[i];
            nearest[i] = n;
        }
        if (!moved)
            break;
        std::vector<Group> sums(centres.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Group &s = sums[std::size_t(nearest[i])];
            s.count += cells[i].count;
            s.red += cells[i].red;
            s.green += cells[i].green;
            s.blue += cells[i].blue;
        }
        for (std::size_t k = 0; k < centres.size(); ++k)
            if (sums[k].count > 0) // a colour no sample chose stays where it was
                centres[k] = meanOf(sums[k]);
    }

    return paletteOf(centres);
}
