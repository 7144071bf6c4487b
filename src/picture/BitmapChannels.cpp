#include "picture/BitmapChannels.h"

#include <array>
#include <bit>
#include <cstdint>

namespace BitmapChannels {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kBitCountOffset = kFileHeaderSize + 14;
constexpr int kCompressionOffset = kFileHeaderSize + 16;
// Colour masks follow a 40-byte info header, and sit at the same place inside the longer ones.
constexpr int kMasksOffset = kFileHeaderSize + 40;

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

std::uint32_t readUint(const QByteArray &bytes, int offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[offset + i]);
    return value;
}

// For one channel: the value Qt produced (channel value times 256 / (maximum + 1)) mapped to
// the channel value scaled to 0..255. Channels of 8 bits or more come out of Qt unchanged.
using Widening = std::array<std::uint8_t, 256>;

Widening wideningFor(std::uint32_t mask)
{
    Widening table;
    for (int v = 0; v < 256; ++v)
        table[std::size_t(v)] = std::uint8_t(v);
    if (mask == 0)
        return table;
    const int bits = std::popcount(mask >> std::countr_zero(mask));
    if (bits >= 8)
        return table;
    const int maximum = (1 << bits) - 1;
    const int step = 256 / (maximum + 1);
    for (int value = 0; value <= maximum; ++value)
        table[std::size_t(value * step)] = std::uint8_t((value * 255 + maximum / 2) / maximum);
    return table;
}

} // namespace

void widenToFullRange(QImage &picture, const QByteArray &header)
{
    if (header.size() < kCompressionOffset + 4 || readUint(header, kBitCountOffset, 2) != 16)
        return;
    const std::uint32_t compression = readUint(header, kCompressionOffset, 4);
    std::uint32_t masks[3] = {0x7c00, 0x03e0, 0x001f};
    if (compression == kBitFields || compression == kAlphaBitFields) {
        if (header.size() < kMasksOffset + 12)
            return;
        for (int i = 0; i < 3; ++i)
            masks[i] = readUint(header, kMasksOffset + 4 * i, 4);
    } else if (compression != kRgb) {
        return;
    }
    const Widening red = wideningFor(masks[0]);
    const Widening green = wideningFor(masks[1]);
    const Widening blue = wideningFor(masks[2]);
    picture = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = row[x];
            row[x] = qRgb(red[std::size_t(qRed(c))], green[std::size_t(qGreen(c))], blue[std::size_t(qBlue(c))]);
        }
    }
}

} // namespace BitmapChannels
