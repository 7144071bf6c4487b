// The LZW coder of frame data: variable-width codes of up to 12 bits, a fixed hash table as
// the dictionary, and the code bytes packed into data sub-blocks of 255 bytes.
#pragma once

#include "gif/GifStream.h"

#include <array>

// The dictionary: 8009 slots of (key << 12 | code), probed from the key's hash.
class THashTable {
public:
    static constexpr int kSize = 8009;

    THashTable() { clear(); }
    void clear() { m_slots.fill(0xFFFFFFFFu); }

    static int hash(quint32 key) { return int(((key >> 4) ^ key) % kSize); }
    // The slot probed after h: 2h mod kSize.
    static int next(int h)
    {
        const int n = h != 0 ? h - (kSize - h) : -1;
        return n < 0 ? n + kSize : n;
    }
    static bool isEmpty(quint32 slot) { return (slot >> 12) == 0xFFFFFu; }

    // The key's code, or -1.
    int lookup(quint32 key) const;
    void insert(quint32 key, int code);

    // The slot holding the key, or the empty slot where it would go.
    int find(quint32 key) const
    {
        int h = hash(key);
        for (;;) {
            const quint32 slot = m_slots[size_t(h)];
            if (isEmpty(slot) || (slot >> 12) == key)
                return h;
            h = next(h);
        }
    }
    quint32 slot(int index) const { return m_slots[size_t(index)]; }
    void store(int index, quint32 key, int code) { m_slots[size_t(index)] = (key << 12) | quint32(code & 0xFFF); }

private:
    std::array<quint32, kSize> m_slots;
};

// A write-only stream that packs bytes into data sub-blocks: a length byte and up to 255 bytes.
class TGIFWriter {
public:
    explicit TGIFWriter(GifOutput &out) : m_out(out) {}
    ~TGIFWriter() { release(); }
    TGIFWriter(const TGIFWriter &) = delete;
    TGIFWriter &operator=(const TGIFWriter &) = delete;

    void writeByte(quint8 value)
    {
        m_dirty = true;
        m_buffer[size_t(m_fill++)] = value;
        if (m_fill == 256)
            flush();
    }
    void flush();
    // Writes the last, partly filled sub-block.
    void release()
    {
        if (m_dirty)
            flush();
    }

private:
    GifOutput &m_out;
    std::array<quint8, 256> m_buffer{};
    int m_fill = 1;
    bool m_dirty = false;
};

class TLZWEncoder {
public:
    // Writes the minimum code size byte, the coded pixels as data sub-blocks and the block
    // terminator. Every pixel must be below colorCount, else "Color not in color table".
    void compress(GifOutput &out, int bitsPerPixel, int colorCount, const quint8 *data, bool interlace, int height,
                  int width);

private:
    void compressBody();
    // Writes a clear code and resets the dictionary.
    void clear();

    void output(int code)
    {
        if (m_bucketBits > 0)
            m_bucket = (quint32(code) << m_bucketBits) | (m_bucket & ((1u << m_bucketBits) - 1));
        else
            m_bucket = quint32(code);
        m_bucketBits += m_codeWidth;
        while (m_bucketBits >= 8) {
            m_writer->writeByte(quint8(m_bucket));
            m_bucket >>= 8;
            m_bucketBits -= 8;
        }
        if (code == m_endCode) {
            while (m_bucketBits > 0) {
                m_writer->writeByte(quint8(m_bucket));
                m_bucket >>= 8;
                m_bucketBits -= 8;
            }
        }
        // The code went out at the old width; the next one may need a wider one.
        if (m_nextCode > m_maxCode || m_clearFlag) {
            if (m_clearFlag) {
                m_codeWidth = m_initialCodeWidth;
                m_maxCode = (1 << m_codeWidth) - 1;
                m_clearFlag = false;
            } else {
                ++m_codeWidth;
                m_maxCode = m_codeWidth == 12 ? 4096 : (1 << m_codeWidth) - 1;
            }
        }
    }
    [[noreturn]] static void colorNotInTable();

    int m_colorCount = 0;
    int m_bitsPerPixel = 2;
    int m_width = 0;
    int m_height = 0;
    bool m_interlace = false;
    const quint8 *m_data = nullptr;
    TGIFWriter *m_writer = nullptr;
    quint32 m_bucket = 0;
    int m_bucketBits = 0;
    bool m_clearFlag = false;
    int m_codeWidth = 0;
    int m_initialCodeWidth = 0;
    int m_maxCode = 0;
    int m_clearCode = 0;
    int m_endCode = 0;
    int m_nextCode = 0;
    qint64 m_pixelsLeft = 0;
    THashTable m_hashTable;
};
