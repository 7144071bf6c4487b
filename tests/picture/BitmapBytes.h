// BMP files built byte by byte in the tests, so that each shows one kind of header, pixel
// layout or damage, including those no tool writes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

#include <algorithm>

namespace BitmapBytes {

inline void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i)));
}

struct Layout {
    int headerSize = 40; // 12: OS/2 1.x, with 16-bit sizes
    int width = 1;
    int height = 1; // negative: stored top down
    int bitsPerPixel = 24;
    quint32 compression = 0;
    quint32 coloursUsed = 0;
    QList<quint32> masks;   // placed 40 bytes into the header, reaching past a 40-byte one
    QByteArray palette;     // entries as stored: 3 bytes each after a 12-byte header, else 4
    QByteArray pixels;      // as stored, rows padded by the caller
    qint64 dataOffset = -1; // the file header's offset of the pixel data; -1: right after the palette
};

inline QByteArray file(const Layout &layout)
{
    QByteArray info;
    appendLittleEndian(info, quint32(layout.headerSize), 4);
    if (layout.headerSize == 12) {
        appendLittleEndian(info, quint32(layout.width), 2);
        appendLittleEndian(info, quint32(layout.height), 2);
        appendLittleEndian(info, 1, 2);
        appendLittleEndian(info, quint32(layout.bitsPerPixel), 2);
    } else {
        appendLittleEndian(info, quint32(layout.width), 4);
        appendLittleEndian(info, quint32(layout.height), 4);
        appendLittleEndian(info, 1, 2);
        appendLittleEndian(info, quint32(layout.bitsPerPixel), 2);
        appendLittleEndian(info, layout.compression, 4);
        appendLittleEndian(info, quint32(layout.pixels.size()), 4);
        appendLittleEndian(info, 2835, 4);
        appendLittleEndian(info, 2835, 4);
        appendLittleEndian(info, layout.coloursUsed, 4);
        appendLittleEndian(info, 0, 4);
        for (quint32 mask : layout.masks)
            appendLittleEndian(info, mask, 4);
        info.resize(std::max<qsizetype>(info.size(), layout.headerSize), '\0');
        if (layout.headerSize < 40)
            info.resize(layout.headerSize); // OS/2 2.x: the fields past its 16 bytes are left out
    }
    const qint64 offset = layout.dataOffset >= 0 ? layout.dataOffset : 14 + info.size() + layout.palette.size();
    QByteArray bytes("BM");
    appendLittleEndian(bytes, quint32(offset + layout.pixels.size()), 4);
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, quint32(offset), 4);
    bytes += info;
    bytes += layout.palette;
    if (bytes.size() < offset)
        bytes.resize(offset, '\0');
    return bytes + layout.pixels;
}

// Palette entries in the order stored: blue, green, red (and a zero byte unless `entryBytes` is 3).
inline QByteArray palette(const QList<QRgb> &colours, int entryBytes = 4)
{
    QByteArray bytes;
    for (QRgb c : colours) {
        bytes.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        if (entryBytes == 4)
            bytes.append('\0');
    }
    return bytes;
}

} // namespace BitmapBytes
