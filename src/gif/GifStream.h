// Byte streams the codec reads from and writes to: a bounded cursor over bytes in memory,
// and an appending writer. Every read is checked against the end of the bytes.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

class GifInput {
public:
    GifInput(const uchar *data, qsizetype size) : m_data(data), m_size(size) {}
    // The bytes must outlive the stream.
    explicit GifInput(const QByteArray &bytes)
        : GifInput(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size())
    {
    }

    qsizetype position() const { return m_pos; }
    qsizetype size() const { return m_size; }
    qsizetype bytesLeft() const { return m_size - m_pos; }
    bool atEnd() const { return m_pos >= m_size; }
    void seek(qsizetype position) { m_pos = qBound<qsizetype>(0, position, m_size); }
    void skip(qsizetype count) { seek(m_pos + qMax<qsizetype>(0, qMin(count, bytesLeft()))); }
    const uchar *current() const { return m_data + m_pos; }

    // The next byte, or -1 at the end.
    int readByte() { return m_pos < m_size ? m_data[m_pos++] : -1; }
    // Up to count bytes; returns how many were read.
    qsizetype read(void *destination, qsizetype count)
    {
        const qsizetype n = qMax<qsizetype>(0, qMin(count, bytesLeft()));
        if (n > 0)
            std::memcpy(destination, m_data + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    // Exactly count bytes, or the error "Premature end of data".
    void readExact(void *destination, qsizetype count);
    // Data sub-blocks up to and including the zero-length terminator, or to the end.
    void skipSubBlocks()
    {
        for (int length = readByte(); length > 0; length = readByte())
            skip(length);
    }

private:
    const uchar *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
};

class GifOutput {
public:
    explicit GifOutput(QByteArray &bytes) : m_bytes(bytes) {}

    void writeByte(int value) { m_bytes.append(char(value & 0xFF)); }
    void writeWord(int value)
    {
        writeByte(value);
        writeByte(value >> 8);
    }
    void write(const void *data, qsizetype count) { m_bytes.append(static_cast<const char *>(data), count); }
    qsizetype size() const { return m_bytes.size(); }

private:
    QByteArray &m_bytes;
};
