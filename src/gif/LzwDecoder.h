// The LZW decoder of one frame's image data: reads the minimum code size and the data
// sub-blocks, writes the pixels in display order and leaves the stream after the data.
#pragma once

#include "gif/GifStream.h"

#include <array>

class TGIFItem;

class LzwDecoder {
public:
    static constexpr int kTableSize = 4096;
    static constexpr int kStackSize = 8192;
    // The largest minimum code size whose clear and end codes fit the 12-bit tables.
    static constexpr int kMaxMinimumCodeSize = 11;

    // Warnings go to the frame being decoded.
    LzwDecoder(GifInput &in, const TGIFItem &frame) : m_in(in), m_frame(frame) {}

    // Raises "Unsupported LZW minimum code size N" above kMaxMinimumCodeSize: every reading of a
    // frame refuses such data alike, whether it decodes it now or later.
    static void checkMinimumCodeSize(int minimumCodeSize);

    // Pixels the data does not reach keep their value; only the low 8 bits of each decoded
    // value are stored.
    void decode(quint8 *pixels, int width, int height, bool interlaced);

private:
    int readCode();
    bool refill();
    int nextValue();
    int decodeCode(int code);
    void addEntry();
    void reset();
    void skipToTerminator();

    GifInput &m_in;
    const TGIFItem &m_frame;

    // Table and stack, fixed for the whole frame.
    std::array<quint16, kTableSize> m_prefix{};
    std::array<quint16, kTableSize> m_suffix{};
    std::array<quint16, kStackSize> m_stack{};
    int m_stackSize = 0;

    int m_minimumCodeSize = 0;
    int m_clearCode = 0;
    int m_endCode = 0;
    int m_codeSize = 0;
    int m_codeLimit = 0;
    int m_nextCode = 0;
    int m_firstPixel = 0;
    int m_prevCode = 0;
    // Once negative, the data has ended and every further value is this one.
    int m_finished = 0;

    // Bit reader: pending bits, least significant first, and the bytes left in the current sub-block.
    quint64 m_bits = 0;
    int m_bitCount = 0;
    int m_blockLeft = 0;
    bool m_firstCall = true;
    bool m_terminatorRead = false;
};
