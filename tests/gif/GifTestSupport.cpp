/*
 * Builds GIF byte streams by hand for the tests and links them to independent decoders. CodeWriter
 * packs variable-width codes least significant bit first. literalLzw drives it with the same
 * code-width schedule a decoder follows, and subBlocks wraps the packed bytes into length-prefixed
 * sub-blocks, which GifBuilder::image appends after a descriptor and optional colour table.
 * giflibRead and giflibWrite run giflib over in-memory buffers through callbacks whose UserData
 * points at the caller's data. toolPath, runTool and composedByImageMagick launch convert and read
 * its per-frame PPM files back.
 */
#include "GifTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gif_lib.h>

#include <cstring>

// Places the code's low bits above the bits already pending, then flushes each whole byte.
// Example: after a 3-bit code 4 (3 bits pending), a 3-bit code 1 lands at bit 3, making the bucket
// 0b001100 with 6 bits pending, so no byte is written yet. With fewer than 8 bits left pending and
// widths of at most 12, the 32-bit bucket never overflows.
void CodeWriter::put(int code, int width)
{
    m_bucket |= std::uint32_t(code) << m_bits;
    m_bits += width;
    while (m_bits >= 8) {
        m_bytes.append(char(m_bucket & 0xFF));
        m_bucket >>= 8;
        m_bits -= 8;
    }
}

// Pads the last partial byte with zero high bits on a copy, so the writer is unchanged and
// repeated calls agree.
QByteArray CodeWriter::bytes() const
{
    QByteArray bytes = m_bytes;
    if (m_bits > 0)
        bytes.append(char(m_bucket & 0xFF));
    return bytes;
}

// Each chunk gets a one-byte length prefix, so blockSize must stay within 1..255. Example: 300
// bytes with the default give a 255 block, a 45 block and the zero terminator. Empty data gives
// the terminator alone.
QByteArray subBlocks(const QByteArray &data, int blockSize)
{
    QByteArray out;
    for (qsizetype offset = 0; offset < data.size(); offset += blockSize) {
        const qsizetype n = std::min<qsizetype>(blockSize, data.size() - offset);
        out.append(char(n));
        out.append(data.mid(offset, n));
    }
    out.append('\0');
    return out;
}

QByteArray literalLzw(int minimumCodeSize, const std::vector<int> &pixels, LiteralLzwOptions options)
{
    // Codes below clearCode are literals, clearCode + 1 is the end code, and clearCode + 2 is the
    // first dictionary slot.
    const int clearCode = 1 << minimumCodeSize;
    CodeWriter codes;
    int width = minimumCodeSize + 1;
    int nextCode = clearCode + 2;
    bool first = true; // no table entry is made for the first code after a clear
    // Mirrors a decoder's reaction to a clear code, so widths stay in step after clearWhenFull
    // sends one.
    auto reset = [&] {
        width = minimumCodeSize + 1;
        nextCode = clearCode + 2;
        first = true;
    };
    // Without the option, the stream starts directly with a pixel at the initial width.
    if (options.startWithClear)
        codes.put(clearCode, width);
    for (int pixel : pixels) {
        codes.put(pixel, width);
        if (first) {
            first = false;
            continue;
        }
        // Each literal after the first makes the decoder assign one entry, and the width grows
        // once the next code no longer fits. With minimum code size 2 (width 3, nextCode 6), the
        // second pixel makes nextCode 7 and the third makes it 8 = 1 << 3, so codes are 4 bits
        // wide from the fourth pixel on.
        if (nextCode < 4096) {
            ++nextCode;
            if (nextCode >= (1 << width) && width < 12)
                ++width;
        } else if (options.clearWhenFull) {
            // Once all 4096 entries are assigned, a clear at width 12 restarts the table. Without
            // the option, codes stay 12 bits and nothing more is assigned.
            codes.put(clearCode, width);
            reset();
        }
    }
    // The end code takes whatever width the last pixel left.
    if (options.endCode)
        codes.put(clearCode + 1, width);
    QByteArray data;
    // Image data starts with the minimum code size byte, ahead of the sub-blocks.
    data.append(char(minimumCodeSize));
    data.append(subBlocks(codes.bytes()));
    return data;
}

// Writes a 16-bit little-endian word. Higher bits are dropped.
static void appendWord(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

// Gives the 3-bit size field N of a table holding 2^(N+1) entries, using the smallest N that fits
// count. Examples: 1 colour gives 0, 3 colours give 1 (4 ≥ 3), and 256 give 7. An empty count also
// gives 0.
static int sizeField(size_t count)
{
    int bits = 1;
    while ((size_t(1) << bits) < count)
        ++bits;
    return bits - 1;
}

static void appendTable(QByteArray &bytes, const std::vector<Rgb> &table)
{
    // Pads with black up to the power of two that the size field declares. For example, 3 colours
    // are written as 4 entries.
    const size_t padded = size_t(2) << sizeField(table.size());
    for (size_t i = 0; i < padded; ++i) {
        const Rgb c = i < table.size() ? table[i] : Rgb{};
        bytes.append(char(c.r));
        bytes.append(char(c.g));
        bytes.append(char(c.b));
    }
}

GifBuilder &GifBuilder::header(const char *signature)
{
    // Copies exactly six bytes, so the signature must be at least that long.
    m_bytes.append(signature, 6);
    return *this;
}

GifBuilder &GifBuilder::screen(int width, int height, const std::vector<Rgb> &globalTable, int background)
{
    appendWord(m_bytes, width);
    appendWord(m_bytes, height);
    // Packed byte: 0x70 sets the colour resolution bits only, while 0xF0 also sets the global
    // table flag and ORs in the size field. The zero after the background index is the aspect
    // ratio byte.
    m_bytes.append(char(globalTable.empty() ? 0x70 : 0xF0 | sizeField(globalTable.size())));
    m_bytes.append(char(background));
    m_bytes.append('\0');
    if (!globalTable.empty())
        appendTable(m_bytes, globalTable);
    return *this;
}

GifBuilder &GifBuilder::graphicControl(int packed, int delay, int transparentIndex)
{
    // Extension introducer, graphic control label and block size 4. The final zero terminates the
    // block.
    m_bytes.append("\x21\xF9\x04", 3);
    m_bytes.append(char(packed));
    appendWord(m_bytes, delay);
    m_bytes.append(char(transparentIndex));
    m_bytes.append('\0');
    return *this;
}

GifBuilder &GifBuilder::image(int left, int top, int width, int height, const std::vector<Rgb> &localTable,
                              const QByteArray &imageData, bool interlaced)
{
    // ',' (0x2C) is the image separator.
    m_bytes.append(',');
    appendWord(m_bytes, left);
    appendWord(m_bytes, top);
    appendWord(m_bytes, width);
    appendWord(m_bytes, height);
    // The local table flag 0x80 with its size field, and the interlace flag 0x40. imageData must
    // already hold the code size, sub-blocks and terminator, as literalLzw returns them.
    m_bytes.append(char((localTable.empty() ? 0 : 0x80 | sizeField(localTable.size())) | (interlaced ? 0x40 : 0)));
    if (!localTable.empty())
        appendTable(m_bytes, localTable);
    m_bytes.append(imageData);
    return *this;
}

GifBuilder &GifBuilder::raw(const QByteArray &bytes)
{
    m_bytes.append(bytes);
    return *this;
}

GifBuilder &GifBuilder::trailer()
{
    // ';' is the GIF trailer.
    m_bytes.append(';');
    return *this;
}

std::vector<Rgb> greyTable(int count)
{
    std::vector<Rgb> table;
    for (int i = 0; i < count; ++i) {
        // Spreads greys evenly from 0 to 255. For example, count 4 gives 0, 85, 170, 255, and a
        // single entry is black.
        const auto v = std::uint8_t(count > 1 ? i * 255 / (count - 1) : 0);
        table.push_back({v, v, v});
    }
    return table;
}

// --- giflib

namespace {
// Read cursor for giflib's callback. It points at the caller's array rather than holding a copy,
// so the array must outlive the decoder.
struct ReadState {
    const QByteArray *bytes;
    qsizetype position = 0;
};

// Returns fewer bytes than asked for once the data runs out, down to 0 at the end.
int readFromBytes(GifFileType *file, GifByteType *buffer, int length)
{
    auto *state = static_cast<ReadState *>(file->UserData);
    const qsizetype n = std::min<qsizetype>(length, state->bytes->size() - state->position);
    std::memcpy(buffer, state->bytes->constData() + state->position, size_t(n));
    state->position += n;
    return int(n);
}

// UserData is the QByteArray passed to EGifOpen, and every write is reported as complete.
int writeToBytes(GifFileType *file, const GifByteType *buffer, int length)
{
    static_cast<QByteArray *>(file->UserData)->append(reinterpret_cast<const char *>(buffer), length);
    return length;
}

// A null map, meaning there is no table, gives an empty vector.
std::vector<Rgb> tableOf(const ColorMapObject *map)
{
    std::vector<Rgb> table;
    if (map)
        for (int i = 0; i < map->ColorCount; ++i)
            table.push_back({map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue});
    return table;
}

// The loop count of a NETSCAPE2.0 application extension among the blocks; -1 without one.
int loopCountOf(const SavedImage &saved)
{
    // Scans adjacent pairs: an application block with the 11-byte identifier, then a continuation
    // sub-block whose first byte 1 marks a loop count stored little-endian in the next two bytes.
    for (int i = 0; i + 1 < saved.ExtensionBlockCount; ++i) {
        const ExtensionBlock &app = saved.ExtensionBlocks[i];
        const ExtensionBlock &data = saved.ExtensionBlocks[i + 1];
        if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
            std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && data.Function == CONTINUE_EXT_FUNC_CODE &&
            data.ByteCount >= 3 && data.Bytes[0] == 1)
            return data.Bytes[1] | data.Bytes[2] << 8;
    }
    return -1;
}
} // namespace

GiflibImage giflibRead(const QByteArray &file)
{
    GiflibImage result;
    ReadState state{&file};
    int error = 0;
    // On failure only the error code is filled in, and every other field keeps its default.
    GifFileType *gif = DGifOpen(&state, readFromBytes, &error);
    if (!gif) {
        result.error = error;
        return result;
    }
    // Fields are copied even when DGifSlurp fails, so a partial decode still reports the frames
    // giflib kept, with ok false.
    result.ok = DGifSlurp(gif) == GIF_OK;
    result.error = gif->Error;
    result.width = gif->SWidth;
    result.height = gif->SHeight;
    result.globalTable = tableOf(gif->SColorMap);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &saved = gif->SavedImages[i];
        GiflibFrame frame;
        frame.left = saved.ImageDesc.Left;
        frame.top = saved.ImageDesc.Top;
        frame.width = saved.ImageDesc.Width;
        frame.height = saved.ImageDesc.Height;
        frame.interlaced = saved.ImageDesc.Interlace;
        frame.localTable = tableOf(saved.ImageDesc.ColorMap);
        // A frame without raster data keeps its pixels empty.
        if (saved.RasterBits)
            frame.pixels.assign(saved.RasterBits, saved.RasterBits + size_t(frame.width) * size_t(frame.height));
        GraphicsControlBlock gcb;
        // Without a graphic control extension, delay and transparentIndex stay -1.
        if (DGifSavedExtensionToGCB(gif, i, &gcb) == GIF_OK) {
            frame.delay = gcb.DelayTime;
            frame.transparentIndex = gcb.TransparentColor;
        }
        frame.loopCount = loopCountOf(saved);
        result.frames.push_back(std::move(frame));
    }
    // Everything the caller needs has already been copied out of the giflib structures before they
    // are released.
    DGifCloseFile(gif, &error);
    return result;
}

QByteArray giflibWrite(int width, int height, const std::vector<Rgb> &table, const std::vector<std::uint8_t> &pixels,
                       bool globalTable, bool interlaced)
{
    QByteArray out;
    int error = 0;
    // Encoded bytes go straight into out through writeToBytes.
    GifFileType *gif = EGifOpen(&out, writeToBytes, &error);
    std::vector<GifColorType> colors;
    for (const Rgb &c : table)
        colors.push_back({c.r, c.g, c.b});
    ColorMapObject *map = GifMakeMapObject(int(colors.size()), colors.data());
    // The one map serves as either the global or the local table, never both. Colour resolution 8
    // and background 0 are fixed.
    EGifPutScreenDesc(gif, width, height, 8, 0, globalTable ? map : nullptr);
    EGifPutImageDesc(gif, 0, 0, width, height, interlaced, globalTable ? nullptr : map);
    // Interlaced row order over four passes: every 8th row from 0, every 8th from 4, every 4th
    // from 2, then every 2nd from 1. For height 5 this gives rows 0, 4, 2, 1, 3.
    static constexpr int kStart[4] = {0, 4, 2, 1};
    static constexpr int kStep[4] = {8, 8, 4, 2};
    if (interlaced) {
        for (int pass = 0; pass < 4; ++pass)
            for (int row = kStart[pass]; row < height; row += kStep[pass])
                EGifPutLine(gif, const_cast<GifPixelType *>(pixels.data()) + size_t(row) * size_t(width), width);
    } else {
        for (int row = 0; row < height; ++row)
            EGifPutLine(gif, const_cast<GifPixelType *>(pixels.data()) + size_t(row) * size_t(width), width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

QString toolPath(const QString &name)
{
    // Prefers /usr/bin over a search of PATH. An empty result means not found, which runTool
    // reports as failure.
    const QString inUsrBin = QStringLiteral("/usr/bin/") + name;
    if (QFileInfo(inUsrBin).isExecutable())
        return inUsrBin;
    return QStandardPaths::findExecutable(name);
}

QStringList backgroundDisposalAnimation(const QString &outputPath)
{
    return QStringList{"-delay", "20", "-dispose", "Background", "-size", "30x30", "xc:red"} +
           QStringList{"(", "-size", "10x10", "xc:blue", "-repage", "+5+7", ")"} +
           QStringList{"(", "-size", "30x30", "xc:none", "-fill", "green", "-draw", "rectangle 3,3 12,20", ")"} +
           QStringList{"-loop", "0", outputPath};
}

bool runTool(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Gives up after 60 seconds and reports failure.
    if (!process.waitForFinished(60000))
        return false;
    // A crash or a nonzero exit code counts as failure.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QList<QImage> composedByImageMagick(const QString &gifPath)
{
    // The folder and the frames extracted into it are deleted when this returns, after they have
    // been read.
    QTemporaryDir folder;
    // With +adjoin, convert writes one file per frame, numbered by %04d as frame-0000.ppm,
    // frame-0001.ppm and so on.
    const QString pattern = folder.filePath(QStringLiteral("frame-%04d.ppm"));
    if (!runTool(toolPath(QStringLiteral("convert")), {gifPath, "-coalesce", "-background", "white", "-alpha", "remove",
                                                       "-alpha", "off", "+adjoin", pattern}))
        return {};
    QList<QImage> frames;
    // Builds the same zero-padded names and stops at the first one whose read gives empty data.
    for (int i = 0;; ++i) {
        const QByteArray data =
            readFile(folder.filePath(QStringLiteral("frame-%1.ppm").arg(i, 4, 10, QLatin1Char('0'))));
        if (data.isEmpty())
            break;
        frames << TestTools::readPnm(data);
    }
    return frames;
}
