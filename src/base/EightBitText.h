// 8-bit text of language and skin files: UTF-8 where the bytes are valid UTF-8 (or start
// with a byte-order mark), the Cyrillic Windows code page 1251 otherwise.
#pragma once

#include <QByteArray>
#include <QString>

enum class TextEncoding { Utf8, Cp1251 };

namespace EightBitText {
bool isValidUtf8(const QByteArray &bytes);
TextEncoding detect(const QByteArray &bytes);
QString decode(const QByteArray &bytes, TextEncoding encoding);
QString decodeCp1251(const QByteArray &bytes);
// Encodes into code page 1251; false (and nothing written) where a character has no byte there.
bool encodeCp1251(const QString &text, QByteArray *out);
QByteArray encode(const QString &text, TextEncoding encoding);
} // namespace EightBitText
