#include "gif/LzwDecoder.h"

#include "base/Reasons.h"
#include "gif/GifException.h"
#include "gif/GifInterlace.h"
#include "gif/GifItem.h"

#include <cstring>

namespace {
constexpr int kNoMoreData = -1;
constexpr int kEndOfData = -2;

[[noreturn]] void circularEntry()
{
    throw GIFException(Reasons::text("ReasonGifCircular"));
}
} // namespace

inline int LzwDecoder::readCode()
{
    // Data that does not begin with a clear code decodes as if it did.
    if (m_firstCall) {
        m_firstCall = false;
        return m_clearCode;
    }
    if (m_bitCount < m_codeSize && !refill())
        return kNoMoreData;
    const int code = int(m_bits & ((1u << m_codeSize) - 1));
    m_bits >>= m_codeSize;
    m_bitCount -= m_codeSize;
    return code;
}

// Takes bytes of the current sub-block, and the next sub-blocks as needed, until a whole code
// is pending; false when the data ends first.
bool LzwDecoder::refill()
{
    while (m_bitCount < m_codeSize) {
        if (m_blockLeft > 0) {
            // Whole bytes of this sub-block, as many as the bit buffer holds. The block length
            // was cut to the bytes left in the stream, so they are there.
            const int n = qMin(m_blockLeft, (64 - m_bitCount) / 8);
            const uchar *bytes = m_in.current();
            for (int i = 0; i < n; ++i, m_bitCount += 8)
                m_bits |= quint64(bytes[i]) << m_bitCount;
            m_in.skip(n);
            m_blockLeft -= n;
            continue;
        }
        if (m_terminatorRead)
            return false;
        int length = m_in.readByte();
        if (length < 0)
            return false;
        if (length == 0) {
            m_terminatorRead = true;
            continue;
        }
        if (length > m_in.bytesLeft()) {
            m_frame.warning(GifQuirk::SubBlockPastEnd);
            length = int(m_in.bytesLeft());
        }
        m_blockLeft = length;
    }
    return true;
}

void LzwDecoder::reset()
{
    for (int i = 0; i < m_clearCode; ++i) {
        m_suffix[size_t(i)] = quint16(i);
        m_prefix[size_t(i)] = 0;
    }
    std::fill(m_suffix.begin() + m_clearCode, m_suffix.end(), quint16(0));
    std::fill(m_prefix.begin() + m_clearCode, m_prefix.end(), quint16(0));
    m_codeSize = m_minimumCodeSize + 1;
    m_codeLimit = 2 * m_clearCode;
    m_nextCode = m_clearCode + 2;
    m_stackSize = 0;
}

void LzwDecoder::skipToTerminator()
{
    if (m_terminatorRead)
        return;
    m_in.skip(m_blockLeft);
    m_blockLeft = 0;
    for (int length = m_in.readByte(); length > 0; length = m_in.readByte())
        m_in.skip(length);
    m_terminatorRead = true;
}

// The next value of the output, or a negative number when the data has ended.
inline int LzwDecoder::nextValue()
{
    if (m_stackSize > 0)
        return m_stack[size_t(--m_stackSize)];
    if (m_finished < 0)
        return m_finished;
    int code = readCode();
    if (code == m_clearCode) {
        reset();
        do
            code = readCode();
        while (code == m_clearCode);
        if (code >= 0 && code < m_clearCode) {
            m_firstPixel = code;
            m_prevCode = code;
            return code;
        }
        // Only a single pixel can follow a clear code: the end code, or a code the table does
        // not hold yet, ends the data.
        if (code > m_endCode)
            return m_finished = kEndOfData;
    }
    if (code < 0)
        return m_finished = code;
    if (code == m_endCode) {
        skipToTerminator();
        return m_finished = kEndOfData;
    }
    return decodeCode(code);
}

int LzwDecoder::decodeCode(int code)
{
    const int thisCode = code;
    if (code < m_clearCode) {
        // A single pixel: no string to unwind.
        m_firstPixel = code;
        addEntry();
        m_prevCode = thisCode;
        return code;
    }
    if (code >= m_nextCode) {
        m_stack[size_t(m_stackSize++)] = quint16(m_firstPixel);
        code = m_prevCode;
    }
    // Damaged data can make entries point at each other; a chain longer than the stack is one.
    while (code >= m_clearCode) {
        if (m_stackSize >= kStackSize - 1)
            circularEntry();
        m_stack[size_t(m_stackSize++)] = m_suffix[size_t(code)];
        if (m_prefix[size_t(code)] == code)
            circularEntry();
        code = m_prefix[size_t(code)];
    }
    m_firstPixel = m_suffix[size_t(code)];
    m_stack[size_t(m_stackSize++)] = quint16(m_firstPixel);
    addEntry();
    m_prevCode = thisCode;
    return m_stack[size_t(--m_stackSize)];
}

// The previous code followed by the first pixel of this one; a full table takes no more.
inline void LzwDecoder::addEntry()
{
    if (m_nextCode < kTableSize) {
        m_prefix[size_t(m_nextCode)] = quint16(m_prevCode);
        m_suffix[size_t(m_nextCode)] = quint16(m_firstPixel);
        ++m_nextCode;
        if (m_nextCode >= m_codeLimit && m_codeLimit < kTableSize) {
            m_codeLimit *= 2;
            ++m_codeSize;
        }
    }
}

void LzwDecoder::checkMinimumCodeSize(int minimumCodeSize)
{
    if (minimumCodeSize > kMaxMinimumCodeSize)
        throw GIFException(Reasons::text("ReasonGifCodeSize").arg(minimumCodeSize));
}

void LzwDecoder::decode(quint8 *pixels, int width, int height, bool interlaced)
{
    const int minimumCodeSize = m_in.readByte();
    if (minimumCodeSize < 0)
        return;
    checkMinimumCodeSize(minimumCodeSize);
    m_minimumCodeSize = minimumCodeSize;
    m_clearCode = 1 << minimumCodeSize;
    m_endCode = m_clearCode + 1;
    reset();

    const std::vector<int> rowOrder = interlaced ? interlacedRowOrder(height) : std::vector<int>{};
    const int rowCount = interlaced ? int(rowOrder.size()) : (width > 0 ? 1 : 0);
    // A frame that is not interlaced is one run of width × height pixels.
    const qsizetype runLength = interlaced ? width : qsizetype(width) * height;
    bool ended = false;
    for (int r = 0; r < rowCount && !ended; ++r) {
        quint8 *out = pixels + (interlaced ? qsizetype(rowOrder[size_t(r)]) * width : 0);
        qsizetype left = runLength;
        while (left > 0) {
            if (m_stackSize > 0) {
                // Locals, since the pixel stores could otherwise alias the decoder's state.
                const quint16 *top = m_stack.data() + m_stackSize;
                const int n = int(qMin<qsizetype>(left, m_stackSize));
                for (int i = 0; i < n; ++i)
                    out[i] = quint8(*--top);
                m_stackSize -= n;
                out += n;
                left -= n;
                continue;
            }
            const int value = nextValue();
            if (value < 0) {
                if (value == kNoMoreData)
                    m_frame.warning(GifQuirk::DataRunsOut);
                ended = true;
                break;
            }
            *out++ = quint8(value);
            --left;
        }
    }
    // One more value: normally the end code, which moves the stream to the next block.
    if (!ended)
        nextValue();
    skipToTerminator();
}
