#include "base/IniFile.h"

#include "base/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <vector>

namespace {

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

std::optional<QString> sectionHeader(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// Key name of a "key=value" line; nothing for any other line.
std::optional<QString> keyOf(const QString &line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    QString key = line.left(eq).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

QString valueOf(const QString &line)
{
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    return value.left(IniFile::kMaxValueLength);
}

const QByteArray kBom("\xEF\xBB\xBF");

// Replaces the file only once all of it is written.
void writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(QStringLiteral("Unable to write to %1").arg(path));
}

} // namespace

// The file as its raw lines. A line is decoded only to be matched, and a write splices new
// bytes among the old ones, so whatever a write does not touch stays byte for byte.
class IniFile::Document {
public:
    Document(const QString &path, Charset charset)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QByteArray bytes = file.readAll();
        if (bytes.startsWith(kBom)) {
            m_bom = kBom;
            bytes.remove(0, 3);
        } else if (charset == Charset::Utf8OrCp1251) {
            m_encoding = EightBitText::detect(bytes);
        }
        if (bytes.contains("\r\n"))
            m_newline = "\r\n";
        qsizetype start = 0;
        while (start < bytes.size()) {
            qsizetype end = start;
            while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
                ++end;
            qsizetype next = end;
            if (end < bytes.size())
                next = (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? end + 2 : end + 1;
            m_raw.push_back(bytes.mid(start, end - start));
            m_endings.push_back(bytes.mid(end, next - end));
            m_text.push_back(EightBitText::decode(m_raw.back(), m_encoding));
            start = next;
        }
    }

    std::size_t size() const { return m_text.size(); }
    const QString &text(std::size_t i) const { return m_text[i]; }

    struct Span {
        std::size_t header; // the header line
        std::size_t end;    // one past the section's last line
    };

    std::optional<Span> findSection(const QString &section) const
    {
        for (std::size_t i = 0; i < size(); ++i) {
            const auto name = sectionHeader(m_text[i]);
            if (!name || !sameName(*name, section))
                continue;
            std::size_t end = i + 1;
            while (end < size() && !sectionHeader(m_text[end]))
                ++end;
            return Span{i, end};
        }
        return std::nullopt;
    }

    std::optional<std::size_t> findKey(const Span &span, const QString &key) const
    {
        for (std::size_t i = span.header + 1; i < span.end; ++i) {
            const auto name = keyOf(m_text[i]);
            if (name && sameName(*name, key))
                return i;
        }
        return std::nullopt;
    }

    // The line of `key` in the first section named `section`.
    std::optional<std::size_t> findKey(const QString &section, const QString &key) const
    {
        const auto span = findSection(section);
        return span ? findKey(*span, key) : std::nullopt;
    }

    void replace(std::size_t i, const QString &text)
    {
        m_text[i] = text;
        m_raw[i] = EightBitText::encode(text, m_encoding);
    }

    void insert(std::size_t i, const QString &text)
    {
        // The line before the new one may have been the file's last, without an ending.
        if (i > 0 && m_endings[i - 1].isEmpty())
            m_endings[i - 1] = m_newline;
        m_text.insert(m_text.begin() + i, text);
        m_raw.insert(m_raw.begin() + i, EightBitText::encode(text, m_encoding));
        m_endings.insert(m_endings.begin() + i, m_newline);
    }

    void erase(std::size_t first, std::size_t last)
    {
        m_text.erase(m_text.begin() + first, m_text.begin() + last);
        m_raw.erase(m_raw.begin() + first, m_raw.begin() + last);
        m_endings.erase(m_endings.begin() + first, m_endings.begin() + last);
    }

    void save(const QString &path)
    {
        // A code-page file that now holds a character the code page lacks becomes UTF-8.
        if (m_encoding == TextEncoding::Cp1251) {
            QByteArray unused;
            for (const QString &line : m_text) {
                if (!EightBitText::encodeCp1251(line, &unused)) {
                    m_encoding = TextEncoding::Utf8;
                    for (std::size_t i = 0; i < size(); ++i)
                        m_raw[i] = m_text[i].toUtf8();
                    break;
                }
            }
        }
        QByteArray bytes = m_bom;
        for (std::size_t i = 0; i < size(); ++i)
            bytes += m_raw[i] + m_endings[i];
        writeWhole(path, bytes);
    }

private:
    std::vector<QByteArray> m_raw;
    std::vector<QByteArray> m_endings;
    std::vector<QString> m_text;
    TextEncoding m_encoding = TextEncoding::Utf8;
    QByteArray m_bom;
    QByteArray m_newline = "\n";
};

IniFile::IniFile(QString path, Charset charset) : m_path(std::move(path)), m_charset(charset) {}

bool IniFile::exists() const { return QFileInfo(m_path).isFile(); }

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Document doc(m_path, m_charset);
    const auto line = doc.findKey(section, key);
    return line ? valueOf(doc.text(*line)) : defaultValue;
}

bool IniFile::parseInteger(const QString &text, int *value)
{
    QString digits = text;
    bool negative = false;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.front() == QLatin1Char('-');
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1Char('$'))) {
        base = 16;
        digits.remove(0, 1);
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 2);
    }
    if (digits.isEmpty())
        return false;
    qint64 result = 0;
    for (const QChar ch : digits) {
        const int digit = ch.isDigit() && ch.unicode() < 0x80 ? ch.unicode() - '0'
                          : base == 16 && ch.toLower() >= QLatin1Char('a') && ch.toLower() <= QLatin1Char('f')
                              ? ch.toLower().unicode() - 'a' + 10
                              : -1;
        if (digit < 0)
            return false;
        result = result * base + digit;
        if (result > 0xFFFFFFFFLL)
            return false;
    }
    // Hexadecimal spans the whole 32-bit pattern (0xFFFFFFFF is -1); decimal must fit an int.
    if (base == 16 && !negative) {
        *value = static_cast<int>(static_cast<quint32>(result));
        return true;
    }
    if (negative)
        result = -result;
    if (result < INT_MIN || result > INT_MAX)
        return false;
    *value = static_cast<int>(result);
    return true;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    int value = defaultValue;
    return parseInteger(readString(section, key, QString()), &value) ? value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList IniFile::sectionNames() const
{
    const Document doc(m_path, m_charset);
    QStringList names;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const auto name = sectionHeader(doc.text(i));
        if (name && !names.contains(*name, Qt::CaseInsensitive))
            names << *name;
    }
    return names;
}

QStringList IniFile::keyNames(const QString &section) const
{
    const Document doc(m_path, m_charset);
    QStringList names;
    if (const auto span = doc.findSection(section)) {
        for (std::size_t i = span->header + 1; i < span->end; ++i) {
            const auto name = keyOf(doc.text(i));
            if (name && !names.contains(*name, Qt::CaseInsensitive))
                names << *name;
        }
    }
    return names;
}

bool IniFile::sectionExists(const QString &section) const
{
    return Document(m_path, m_charset).findSection(section).has_value();
}

bool IniFile::keyExists(const QString &section, const QString &key) const
{
    return Document(m_path, m_charset).findKey(section, key).has_value();
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Document doc(m_path, m_charset);
    const QString line = key + QLatin1Char('=') + value;
    const auto span = doc.findSection(section);
    if (!span) {
        std::size_t at = doc.size();
        if (at > 0 && !doc.text(at - 1).trimmed().isEmpty())
            doc.insert(at++, QString()); // a blank line between sections
        doc.insert(at, QLatin1Char('[') + section + QLatin1Char(']'));
        doc.insert(at + 1, line);
    } else if (const auto existing = doc.findKey(*span, key)) {
        const QString &old = doc.text(*existing);
        doc.replace(*existing, old.left(old.indexOf(QLatin1Char('=')) + 1) + value);
    } else {
        // After the section's last non-blank line, so blank lines keep separating sections.
        std::size_t at = span->end;
        while (at > span->header + 1 && doc.text(at - 1).trimmed().isEmpty())
            --at;
        doc.insert(at, line);
    }
    doc.save(m_path);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    Document doc(m_path, m_charset);
    const auto line = doc.findKey(section, key);
    if (!line)
        return;
    doc.erase(*line, *line + 1);
    doc.save(m_path);
}

void IniFile::eraseSection(const QString &section)
{
    Document doc(m_path, m_charset);
    const auto span = doc.findSection(section);
    if (!span)
        return;
    doc.erase(span->header, span->end);
    doc.save(m_path);
}

void IniFile::renameSection(const QString &section, const QString &newName)
{
    Document doc(m_path, m_charset);
    const auto span = doc.findSection(section);
    if (!span)
        return;
    doc.replace(span->header, QLatin1Char('[') + newName + QLatin1Char(']'));
    doc.save(m_path);
}

void IniFile::renameKey(const QString &section, const QString &key, const QString &newKey)
{
    Document doc(m_path, m_charset);
    const auto line = doc.findKey(section, key);
    if (!line)
        return;
    const QString &old = doc.text(*line);
    doc.replace(*line, newKey + old.mid(old.indexOf(QLatin1Char('='))));
    doc.save(m_path);
}

void IniFile::appendRaw(const QByteArray &bytes)
{
    QFile file(m_path);
    if (!QFileInfo(m_path).isFile() || !file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("File not found"));
    writeWhole(m_path, file.readAll() + bytes);
}
