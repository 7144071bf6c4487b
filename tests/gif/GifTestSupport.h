// Helpers for the codec tests: GIF files built byte by byte, hand-made LZW code streams, and
// giflib as an independent reader and writer.
#pragma once

#include "support/QStringPrinting.h"
#include "support/TestTools.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// The bytes of a string literal, embedded zero bytes included.
template <size_t N> QByteArray bin(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb &) const = default;
};

// Codes packed least significant bit first, then cut into data sub-blocks with a terminator.
class CodeWriter {
public:
    void put(int code, int width);
    QByteArray bytes() const;

private:
    QByteArray m_bytes;
    std::uint32_t m_bucket = 0;
    int m_bits = 0;
};

QByteArray subBlocks(const QByteArray &data, int blockSize = 255);

struct LiteralLzwOptions {
    bool startWithClear = true;
    bool endCode = true;
    // Send a clear code when the decoder's table is full; without it, codes stay 12 bits wide.
    bool clearWhenFull = true;
};
// Image data (minimum code size, sub-blocks, terminator) that codes every pixel as a literal,
// following the decoder's code widths: valid LZW that never refers to the dictionary.
QByteArray literalLzw(int minimumCodeSize, const std::vector<int> &pixels, LiteralLzwOptions options = {});

// A GIF file assembled block by block.
class GifBuilder {
public:
    GifBuilder &header(const char *signature = "GIF89a");
    GifBuilder &screen(int width, int height, const std::vector<Rgb> &globalTable = {}, int background = 0);
    GifBuilder &graphicControl(int packed, int delay, int transparentIndex);
    GifBuilder &image(int left, int top, int width, int height, const std::vector<Rgb> &localTable,
                      const QByteArray &imageData, bool interlaced = false);
    GifBuilder &raw(const QByteArray &bytes);
    GifBuilder &trailer();
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

std::vector<Rgb> greyTable(int count);

// What giflib reads from a file (DGifSlurp).
struct GiflibFrame {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    std::vector<Rgb> localTable;
    std::vector<std::uint8_t> pixels;
    int delay = -1;
    int transparentIndex = -1;
    int loopCount = -1; // of a NETSCAPE2.0 looping extension before the frame; -1 without one
};
struct GiflibImage {
    bool ok = false;
    int error = 0;
    int width = 0, height = 0;
    std::vector<Rgb> globalTable;
    std::vector<GiflibFrame> frames;
};
GiflibImage giflibRead(const QByteArray &file);

// A single-frame file written by giflib's encoder.
QByteArray giflibWrite(int width, int height, const std::vector<Rgb> &table, const std::vector<std::uint8_t> &pixels,
                       bool globalTable, bool interlaced);

using TestTools::readFile;
using TestTools::writeFile;

// ImageMagick's arguments for a 30x30 animation of three frames with delay 20, each restored to
// the background after it: red all over, a 10x10 blue square at (5, 7), and a green rectangle on
// transparency.
QStringList backgroundDisposalAnimation(const QString &outputPath);

// The frames of a GIF file as ImageMagick shows them (-coalesce), on white; empty when it fails.
QList<QImage> composedByImageMagick(const QString &gifPath);

// Runs a tool; false when it is not installed or fails.
bool runTool(const QString &program, const QStringList &arguments);
QString toolPath(const QString &name);
