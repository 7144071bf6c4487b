#include "gif/NearestColour.h"

#include <algorithm>

NearestColour::NearestColour(const std::vector<TGIFColor> &palette) : m_palette(palette)
{
    m_sorted.reserve(palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const TGIFColor &c = palette[i];
        m_sorted.push_back({c.red, c.green, c.blue, int(i), c.red + c.green + c.blue, -1});
    }
    std::sort(m_sorted.begin(), m_sorted.end(), [](const Entry &a, const Entry &b) {
        return a.brightness != b.brightness ? a.brightness < b.brightness : a.index < b.index;
    });
    m_place.resize(palette.size());
    for (std::size_t i = 0; i < m_sorted.size(); ++i)
        m_place[std::size_t(m_sorted[i].index)] = int(i);
    std::size_t entry = 0;
    for (std::size_t brightness = 0; brightness < m_firstAtLeast.size(); ++brightness) {
        while (entry < m_sorted.size() && m_sorted[entry].brightness < int(brightness))
            ++entry;
        m_firstAtLeast[brightness] = std::uint16_t(entry);
    }
}

int NearestColour::nearest(int red, int green, int blue, int guess) const
{
    if (m_sorted.empty())
        return 0;
    const auto distance = [&](const Entry &e) {
        const int dr = red - e.red;
        const int dg = green - e.green;
        const int db = blue - e.blue;
        return dr * dr + dg * dg + db * db;
    };
    const Entry *best = guess >= 0 && guess < int(m_place.size()) ? &m_sorted[std::size_t(m_place[std::size_t(guess)])]
                                                                  : &m_sorted.front();
    int bestDistance = distance(*best);
    // Every other entry is at least twice as far from the guess as the colour is: none is nearer.
    // (Equal to a quarter of the gap, another entry may be as near, with a lower index.)
    if (guess >= 0 && bestDistance < quarterGapOf(*best))
        return best->index;
    const int brightness = red + green + blue;
    const std::ptrdiff_t start = m_firstAtLeast[std::size_t(brightness)];
    const std::ptrdiff_t count = std::ptrdiff_t(m_sorted.size());
    // Ties go to the lower palette index, as everywhere in the codec.
    const auto consider = [&](const Entry &e) {
        const int d = distance(e);
        if (d < bestDistance || (d == bestDistance && e.index < best->index)) {
            bestDistance = d;
            best = &e;
        }
    };
    for (std::ptrdiff_t i = start; i < count; ++i) {
        const int d = m_sorted[std::size_t(i)].brightness - brightness;
        if (d * d > 3 * bestDistance)
            break;
        consider(m_sorted[std::size_t(i)]);
    }
    for (std::ptrdiff_t i = start - 1; i >= 0; --i) {
        const int d = brightness - m_sorted[std::size_t(i)].brightness;
        if (d * d > 3 * bestDistance)
            break;
        consider(m_sorted[std::size_t(i)]);
    }
    return best->index;
}

// The nearest other entry lies among the entries of similar brightness, as in nearest().
int NearestColour::quarterGapOf(const Entry &e) const
{
    if (e.quarterGap >= 0)
        return e.quarterGap;
    int gap = 0x7FFFFFFF;
    const auto closer = [&](const Entry &other) {
        const int d = other.brightness - e.brightness;
        if (qint64(d) * d > 3 * qint64(gap))
            return false;
        const int dr = e.red - other.red;
        const int dg = e.green - other.green;
        const int db = e.blue - other.blue;
        gap = std::min(gap, dr * dr + dg * dg + db * db);
        return true;
    };
    const std::size_t place = std::size_t(&e - m_sorted.data());
    for (std::size_t j = place + 1; j < m_sorted.size(); ++j)
        if (!closer(m_sorted[j]))
            break;
    for (std::size_t j = place; j > 0; --j)
        if (!closer(m_sorted[j - 1]))
            break;
    e.quarterGap = gap / 4;
    return e.quarterGap;
}
