// The LZW coder's exact output: code widths, clear codes, sub-block packaging.
#include "gif/LzwEncoder.h"
#include "GifTestSupport.h"
#include "gif/GifException.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray compress(int bitsPerPixel, int colorCount, const std::vector<quint8> &pixels, int width, int height)
{
    QByteArray bytes;
    GifOutput out(bytes);
    TLZWEncoder encoder;
    // The encoder takes height before width. Empty pixels are passed as null to reach the
    // missing-data path.
    encoder.compress(out, bitsPerPixel, colorCount, pixels.empty() ? nullptr : pixels.data(), false, height, width);
    return bytes;
}

// The data bytes of the sub-blocks, checking that every sub-block but the last is full.
QByteArray unpackSubBlocks(const QByteArray &imageData)
{
    QByteArray data;
    // Offset 0 holds the minimum code size, not a sub-block.
    qsizetype pos = 1;
    for (;;) {
        const int length = quint8(imageData[pos]);
        if (length == 0) {
            EXPECT_EQ(pos + 1, imageData.size()) << "the terminator ends the data";
            break;
        }
        data.append(imageData.mid(pos + 1, length));
        pos += 1 + length;
        // Peeks at the next length byte, where a non-zero value means the block just read was not
        // the last.
        if (quint8(imageData[pos]) != 0) {
            EXPECT_EQ(length, 255) << "only the last sub-block may be short";
        }
    }
    return data;
}

struct Code {
    int value;
    int width;
};

// Reads the codes back with the widths a decoder uses, stopping at the end code.
std::vector<Code> readCodes(const QByteArray &imageData)
{
    const int minimumCodeSize = imageData[0];
    const QByteArray data = unpackSubBlocks(imageData);
    const int clearCode = 1 << minimumCodeSize;
    std::vector<Code> codes;
    int width = minimumCodeSize + 1;
    int nextCode = clearCode + 2;
    bool first = true;
    qint64 bitPos = 0;
    // Stops once a full code no longer fits, so padding bits at the end are ignored.
    while (bitPos + width <= data.size() * 8) {
        int value = 0;
        for (int i = 0; i < width; ++i, ++bitPos)
            value |= ((quint8(data[bitPos / 8]) >> (bitPos % 8)) & 1) << i;
        codes.push_back({value, width});
        if (value == clearCode + 1)
            break;
        if (value == clearCode) {
            width = minimumCodeSize + 1;
            nextCode = clearCode + 2;
            first = true;
            continue;
        }
        // A code may equal nextCode, the entry still being formed, but never go above it.
        EXPECT_LE(value, nextCode) << "a code the decoder cannot know yet";
        if (first) {
            first = false;
            continue;
        }
        // Same width rule as literalLzw: the width grows when nextCode reaches 1 << width, up to
        // 12.
        if (nextCode < 4096 && ++nextCode >= (1 << width) && width < 12)
            ++width;
    }
    return codes;
}

} // namespace

TEST(LzwEncoder, OnePixelFrameIsExact)
{
    const QByteArray bytes = compress(8, 256, {0}, 1, 1);
    // The exact stream for one pixel, which the writer test also expects after its colour table.
    EXPECT_EQ(bytes, QByteArray("\x08\x04\x00\x01\x04\x04\x00", 7));
}

TEST(LzwEncoder, SmallTablesUseMinimumCodeSizeTwo)
{
    // One bit per pixel still gets minimum code size 2, so codes are 3 bits wide with clear 4 and
    // end 5.
    const QByteArray bytes = compress(1, 2, {1, 0, 1}, 3, 1);
    ASSERT_EQ(bytes[0], 2);
    const std::vector<Code> codes = readCodes(bytes);
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes.front().value, 4);
    EXPECT_EQ(codes.front().width, 3);
    EXPECT_EQ(codes.back().value, 5);
    std::vector<int> values;
    for (const Code &c : codes)
        values.push_back(c.value);
    EXPECT_EQ(values, (std::vector<int>{4, 1, 0, 1, 5}));
}

TEST(LzwEncoder, MissingDataWritesOnlyTheEndCode)
{
    // Zero width, zero height and null data each produce the end code alone.
    for (auto [width, height, withData] : {std::tuple{0, 5, true}, {5, 0, true}, {3, 3, false}}) {
        std::vector<quint8> pixels(size_t(width * height), 0);
        const QByteArray bytes = compress(8, 256, withData ? pixels : std::vector<quint8>{}, width, height);
        // 257 in 9 bits, then the terminator.
        EXPECT_EQ(bytes, QByteArray("\x08\x02\x01\x01\x00", 5)) << width << "x" << height;
    }
}

TEST(LzwEncoder, CodeWidthGrowsToTwelveAndClearsAfterCode4094)
{
    // Fixed-seed random bytes seldom repeat, so the dictionary fills up and a clear becomes
    // necessary.
    std::mt19937 random(7);
    std::vector<quint8> pixels(300 * 200);
    for (quint8 &p : pixels)
        p = quint8(random());
    const QByteArray bytes = compress(8, 256, pixels, 300, 200);
    const std::vector<Code> codes = readCodes(bytes);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front().value, 256);
    EXPECT_EQ(codes.back().value, 257);

    // Widths in the order they appear, and where the second clear code stands.
    std::vector<int> widths;
    size_t secondClear = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (widths.empty() || widths.back() != codes[i].width)
            widths.push_back(codes[i].width);
        // Index 0 holds the opening clear, so the second clear is the first 256 found after it.
        if (i > 0 && codes[i].value == 256 && secondClear == 0)
            secondClear = i;
    }
    ASSERT_GT(secondClear, 0u);
    // The clear is sent at width 12, and codes drop back to 9 bits right after it.
    EXPECT_EQ(codes[secondClear].width, 12);
    EXPECT_EQ(codes[secondClear + 1].width, 9);
    // Codes 258..4094 are assigned, one after every code but the last before the clear.
    EXPECT_EQ(secondClear - 1, size_t(4094 - 258 + 2));
    // Widths rise 9, 10, 11, 12, then return to 9 after the clear.
    EXPECT_EQ(std::vector<int>(widths.begin(), widths.begin() + 5), (std::vector<int>{9, 10, 11, 12, 9}));

    // The decoded codes give back the pixels (giflib as the independent decoder).
    const QByteArray file = QByteArray("GIF89a", 6) + QByteArray("\x2C\x01\xC8\x00\xF7\x00\x00", 7) +
                            QByteArray(768, '\0') + QByteArray("\x2C\0\0\0\0\x2C\x01\xC8\x00\x00", 10) + bytes + ";";
    // Wraps the stream in a minimal file with an all-black 256-entry table so giflib can decode
    // it. The pixels must come back unchanged.
    const GiflibImage decoded = giflibRead(file);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    ASSERT_EQ(decoded.frames.size(), 1u);
    EXPECT_EQ(decoded.frames[0].pixels, pixels);
}

TEST(LzwEncoder, PixelOutsideTheTableIsRefused)
{
    try {
        // Index 3 lies outside a 3-colour table, so compression throws.
        compress(2, 3, {0, 1, 3, 0}, 4, 1);
        FAIL() << "no error";
    } catch (const GIFException &e) {
        EXPECT_EQ(e.message(), "Color not in color table");
    }
}

TEST(HashTable, ProbesDoubleTheSlotModuloTheSize)
{
    // Doubling leaves slot 0 at 0, so next(0) is expected to return kSize - 1 instead.
    EXPECT_EQ(THashTable::next(0), THashTable::kSize - 1);
    EXPECT_EQ(THashTable::next(100), 200);
    // Doubling 5000 runs past the end, so kSize is subtracted once.
    EXPECT_EQ(THashTable::next(5000), 2 * 5000 - THashTable::kSize);
    THashTable table;
    // Keys that share a hash still find their own codes.
    const quint32 a = 1;
    quint32 b = 2;
    // Searches for a key that shares a's hash, to show that lookup compares whole keys.
    while (THashTable::hash(b) != THashTable::hash(a))
        ++b;
    table.insert(a, 300);
    table.insert(b, 301);
    EXPECT_EQ(table.lookup(a), 300);
    EXPECT_EQ(table.lookup(b), 301);
    // A key that was never inserted gives -1.
    EXPECT_EQ(table.lookup(b + 1), -1);
}
