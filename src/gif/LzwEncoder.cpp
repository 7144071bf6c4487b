#include "gif/LzwEncoder.h"

#include "gif/GifException.h"
#include "gif/GifInterlace.h"

#include <span>

int THashTable::lookup(quint32 key) const
{
    const quint32 found = m_slots[size_t(find(key))];
    return isEmpty(found) ? -1 : int(found & 0xFFF);
}

void THashTable::insert(quint32 key, int code)
{
    int h = hash(key);
    while (!isEmpty(m_slots[size_t(h)]))
        h = next(h);
    store(h, key, code);
}

void TGIFWriter::flush()
{
    m_buffer[0] = quint8(m_fill - 1);
    m_out.write(m_buffer.data(), m_fill);
    m_fill = 1;
    m_dirty = false;
}

void TLZWEncoder::colorNotInTable()
{
    throw GIFException(QStringLiteral("Color not in color table"));
}

void TLZWEncoder::compress(GifOutput &out, int bitsPerPixel, int colorCount, const quint8 *data, bool interlace,
                           int height, int width)
{
    m_colorCount = colorCount;
    m_bitsPerPixel = qMax(2, bitsPerPixel);
    m_data = data;
    m_interlace = interlace;
    m_height = height;
    m_width = width;
    m_initialCodeWidth = m_bitsPerPixel + 1;
    out.writeByte(m_bitsPerPixel);
    m_codeWidth = m_initialCodeWidth;
    m_maxCode = (1 << m_codeWidth) - 1;
    m_clearCode = 1 << m_bitsPerPixel;
    m_endCode = m_clearCode + 1;
    m_nextCode = 0;
    m_clearFlag = false;
    m_bucket = 0;
    m_bucketBits = 0;
    m_pixelsLeft = qint64(width) * height;

    TGIFWriter writer(out); // on an error it still writes what it holds
    m_writer = &writer;
    if (data && width > 0 && height > 0)
        compressBody();
    output(m_endCode);
    writer.release();
    m_writer = nullptr;
    out.writeByte(0);
}

void TLZWEncoder::clear()
{
    m_clearFlag = true;
    output(m_clearCode);
    m_hashTable.clear();
    m_nextCode = m_clearCode + 2;
}

void TLZWEncoder::compressBody()
{
    // The pixels as runs of consecutive bytes: the whole frame, or its rows in interlaced order.
    std::vector<std::span<const quint8>> runs;
    if (m_interlace) {
        for (int row : interlacedRowOrder(m_height))
            runs.emplace_back(m_data + qsizetype(row) * m_width, size_t(m_width));
    } else {
        runs.emplace_back(m_data, size_t(qsizetype(m_width) * m_height));
    }

    m_hashTable.clear();
    clear();
    const int colorCount = m_colorCount;
    int prefix = runs.front()[0];
    if (prefix >= colorCount)
        colorNotInTable();

    // The coder's state lives in locals here, so that writing bytes cannot make the compiler
    // reload it; it is handed back for the last codes.
    quint32 bucket = m_bucket;
    int bucketBits = m_bucketBits;
    int codeWidth = m_codeWidth;
    int maxCode = m_maxCode;
    int nextCode = m_nextCode;
    TGIFWriter &writer = *m_writer;
    auto put = [&](int code) {
        bucket |= quint32(code) << bucketBits;
        bucketBits += codeWidth;
        while (bucketBits >= 8) {
            writer.writeByte(quint8(bucket));
            bucket >>= 8;
            bucketBits -= 8;
        }
    };

    bool first = true;
    for (const std::span<const quint8> &run : runs) {
        const quint8 *pixel = run.data() + (first ? 1 : 0);
        const quint8 *const end = run.data() + run.size();
        first = false;
        for (; pixel < end; ++pixel) {
            const int c = *pixel;
            if (c >= colorCount)
                colorNotInTable();
            const quint32 key = (quint32(prefix) << 8) | quint32(c);
            const int slot = m_hashTable.find(key);
            const quint32 entry = m_hashTable.slot(slot);
            if (!THashTable::isEmpty(entry)) {
                prefix = int(entry & 0xFFF);
                continue;
            }
            put(prefix);
            prefix = c;
            if (nextCode >= 4095) {
                // A clear code at the current width; the next code is back at the initial width.
                put(m_clearCode);
                codeWidth = m_initialCodeWidth;
                maxCode = (1 << codeWidth) - 1;
                m_hashTable.clear();
                nextCode = m_clearCode + 2;
                continue;
            }
            if (nextCode > maxCode) {
                ++codeWidth;
                maxCode = codeWidth == 12 ? 4096 : (1 << codeWidth) - 1;
            }
            // The empty slot the search ended on is where an insertion would go.
            m_hashTable.store(slot, key, nextCode);
            ++nextCode;
        }
    }
    m_bucket = bucket;
    m_bucketBits = bucketBits;
    m_codeWidth = codeWidth;
    m_maxCode = maxCode;
    m_nextCode = nextCode;
    m_pixelsLeft = 0;
    output(prefix);
}
