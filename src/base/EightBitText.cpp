#include "base/EightBitText.h"

#include <array>

namespace {

// Code page 1251, bytes 0x80..0xFF. The one unassigned byte (0x98) maps to U+0098 so that
// every byte survives a round trip.
constexpr std::array<char16_t, 128> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char16_t cp1251ToUnicode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return static_cast<char16_t>(0x0410 + (byte - 0xC0)); // А..я
    return kCp1251High[byte - 0x80];
}

bool unicodeToCp1251(char16_t ch, char *out)
{
    if (ch < 0x80) {
        *out = static_cast<char>(ch);
        return true;
    }
    if (ch >= 0x0410 && ch <= 0x044F) {
        *out = static_cast<char>(0xC0 + (ch - 0x0410));
        return true;
    }
    for (int i = 0; i < 0x40; ++i) {
        if (kCp1251High[i] == ch) {
            *out = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

const QByteArray kBom("\xEF\xBB\xBF");

} // namespace

namespace EightBitText {

bool isValidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        int extra;
        unsigned int min;
        unsigned int cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= n)
            return false;
        for (int k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

TextEncoding detect(const QByteArray &bytes)
{
    if (bytes.startsWith(kBom) || isValidUtf8(bytes))
        return TextEncoding::Utf8;
    return TextEncoding::Cp1251;
}

QString decodeCp1251(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(cp1251ToUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}

QString decode(const QByteArray &bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Cp1251)
        return decodeCp1251(bytes);
    return QString::fromUtf8(bytes.startsWith(kBom) ? bytes.mid(3) : bytes);
}

bool encodeCp1251(const QString &text, QByteArray *out)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!unicodeToCp1251(text[i].unicode(), bytes.data() + i))
            return false;
    }
    *out = bytes;
    return true;
}

QByteArray encode(const QString &text, TextEncoding encoding)
{
    QByteArray bytes;
    if (encoding == TextEncoding::Cp1251 && encodeCp1251(text, &bytes))
        return bytes;
    return text.toUtf8();
}

} // namespace EightBitText
