#include "gif/Ditherer.h"

#include <algorithm>

TFloydSteinbergDitherer::TFloydSteinbergDitherer(int width, TSlowColorLookup &lookup) : TDitherEngine(width, lookup)
{
    for (std::vector<int> &row : m_errors)
        row.assign(size_t(width) + 2, 0);
}

int TFloydSteinbergDitherer::dither(int red, int green, int blue)
{
    const int input[3] = {red, green, blue};
    int value[3];
    for (int c = 0; c < 3; ++c) {
        // Integer division truncates towards zero, as the error arithmetic requires.
        const int v = input[c] + (m_errors[c][size_t(m_pointer)] + m_current[c] + 8) / 16;
        value[c] = std::clamp(v, 0, 255);
        m_current[c] = value[c];
    }
    const int index = m_lookup.lookup(value[0], value[1], value[2]);
    const TGIFColor &chosen = m_lookup.color(index);
    const int palette[3] = {chosen.red, chosen.green, chosen.blue};
    m_column += m_direction;
    for (int c = 0; c < 3; ++c) {
        const int error = value[c] - palette[c];
        m_current[c] = error;
        if (error != 0) {
            m_errors[c][size_t(m_pointer)] = m_belowPrevious[c] + 3 * error;
            m_belowPrevious[c] = m_below[c] + 5 * error;
            m_below[c] = error;
            m_current[c] = 7 * error;
        }
    }
    m_pointer += m_direction;
    return index;
}

void TFloydSteinbergDitherer::nextLine()
{
    for (int c = 0; c < 3; ++c) {
        m_errors[c][size_t(m_pointer)] = m_belowPrevious[c];
        m_current[c] = 0;
        m_below[c] = 0;
        m_belowPrevious[c] = 0;
    }
    m_direction = -m_direction;
    m_column = m_direction > 0 ? 0 : m_width - 1;
    m_pointer = m_direction > 0 ? 0 : m_width + 1;
}
