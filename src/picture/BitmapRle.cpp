#include "picture/BitmapRle.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace BitmapRle {

namespace {

// The cursor of the decoding: the row being filled and the next pixel in it.
class Rows {
public:
    Rows(int width, int height, bool fourBits, const RowSink &sink)
        : m_width(width), m_paddedWidth(paddedWidth(width, fourBits)), m_height(height), m_sink(sink),
          m_indices(std::size_t(width), 0)
    {
    }

    bool done() const { return m_row >= m_height; }
    bool lastRowFull() const { return m_row == m_height - 1 && m_x >= m_width; }
    bool cutOff() const { return m_cutOff; }

    // The next pixel; past the row's end it is dropped.
    void put(std::uint8_t index)
    {
        if (m_x < m_width)
            m_indices[std::size_t(m_x)] = index;
        else if (m_x >= m_paddedWidth)
            m_cutOff = true;
        m_x = std::min(m_x + 1, m_paddedWidth);
    }

    void nextRow()
    {
        m_sink(m_row, m_indices.data(), m_width);
        std::fill(m_indices.begin(), m_indices.end(), std::uint8_t(0));
        ++m_row;
        m_x = 0;
    }

    void moveBy(int right, int up)
    {
        for (int i = 0; i < up && !done(); ++i) {
            const int x = m_x;
            nextRow();
            m_x = x;
        }
        if (up > 0 && done())
            m_cutOff = true;
        m_x += right;
        if (m_x > m_paddedWidth) {
            m_x = m_paddedWidth;
            m_cutOff = true;
        }
    }

    void finish()
    {
        while (!done())
            nextRow();
    }

    // The data ended at the cursor: the row so far is given, the rest of the picture is missing.
    void endEarly()
    {
        m_sink(m_row, m_indices.data(), std::min(m_x, m_width));
        m_row = m_height;
    }

private:
    // Writers such as ImageMagick code the padding of each row as pixels, so runs reaching into
    // it are no damage: only what reaches past it is noted.
    static int paddedWidth(int width, bool fourBits)
    {
        const qint64 bytes = (qint64(width) * (fourBits ? 4 : 8) + 31) / 32 * 4;
        return int(std::min(bytes * (fourBits ? 2 : 1), qint64(std::numeric_limits<int>::max())));
    }

    int m_width;
    int m_paddedWidth;
    int m_height;
    const RowSink &m_sink;
    std::vector<std::uint8_t> m_indices;
    int m_row = 0;
    int m_x = 0;
    bool m_cutOff = false;
};

} // namespace

Outcome decode(const std::uint8_t *data, qsizetype size, bool fourBits, int width, int height, const RowSink &row)
{
    Rows rows(width, height, fourBits, row);
    qsizetype at = 0;
    Outcome outcome;
    while (!rows.done()) {
        if (size - at < 2) {
            // A stream without its end-of-picture escape is complete once the last row is full.
            if (rows.lastRowFull()) {
                rows.finish();
                break;
            }
            rows.endEarly();
            outcome.endedEarly = true;
            break;
        }
        const int count = data[at];
        const std::uint8_t value = data[at + 1];
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                rows.put(fourBits ? std::uint8_t(i % 2 == 0 ? value >> 4 : value & 15) : value);
        } else if (value == 0) {
            rows.nextRow();
        } else if (value == 1) {
            rows.finish();
        } else if (value == 2) {
            if (size - at < 2) {
                rows.endEarly();
                outcome.endedEarly = true;
                break;
            }
            rows.moveBy(data[at], data[at + 1]);
            at += 2;
        } else {
            // Indices as they are, padded to a whole number of 16-bit words.
            const qsizetype bytes = fourBits ? (value + 1) / 2 : value;
            const qsizetype present = std::min(bytes, size - at);
            for (int i = 0; i < value && i / (fourBits ? 2 : 1) < present; ++i) {
                const std::uint8_t byte = data[at + (fourBits ? i / 2 : i)];
                rows.put(fourBits ? std::uint8_t(i % 2 == 0 ? byte >> 4 : byte & 15) : byte);
            }
            if (present < bytes) {
                rows.endEarly();
                outcome.endedEarly = true;
                break;
            }
            at += bytes + bytes % 2;
        }
    }
    outcome.cutOff = rows.cutOff();
    return outcome;
}

} // namespace BitmapRle
