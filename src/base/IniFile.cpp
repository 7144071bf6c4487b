#include "base/IniFile.h"

#include "base/EightBitText.h"
#include "base/Error.h"
#include "base/Reasons.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSaveFile>

#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <optional>
#include <vector>

namespace {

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
    QStringView value = QStringView(line).mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    return value.left(IniFile::kMaxValueLength).toString();
}

const QByteArray kBom("\xEF\xBB\xBF");

// How long a write waits for another running copy to finish its own.
constexpr int kLockWaitMs = 10000;

AppError readError(const QString &path)
{
    return AppError(Reasons::text("ReasonCannotRead").arg(path));
}
AppError writeError(const QString &path)
{
    return AppError(Reasons::text("ReasonCannotWrite").arg(path));
}

// Tells one state of a file from another without reading it: a write in place changes its size
// or modification time (kept to the nanosecond), a replacement also its inode.
struct FileStamp {
    bool present = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;

    bool operator==(const FileStamp &) const = default;
};

FileStamp stampOf(const struct stat &info)
{
    return {true,
            quint64(info.st_dev),
            quint64(info.st_ino),
            qint64(info.st_size),
            qint64(info.st_mtim.tv_sec),
            qint64(info.st_mtim.tv_nsec)};
}

// The stamp of the file at `localPath` (a path in the file system's encoding); a missing file,
// or a folder in its place (which no write replaces either), is absent. Nothing when the file
// system cannot tell.
std::optional<FileStamp> stampAt(const QByteArray &localPath)
{
    struct stat info {};
    if (::stat(localPath.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::optional(FileStamp{}) : std::nullopt;
    return S_ISREG(info.st_mode) ? stampOf(info) : FileStamp{};
}

// File systems keep modification times only to their clock's tick (some to two seconds), so a
// file changed again within that time may keep its stamp. A file that had changed that
// recently when it was read is read again next time instead of being trusted to be the same.
constexpr std::time_t kStampTickSeconds = 2;

struct FileContents {
    QByteArray bytes;
    std::optional<FileStamp> stamp; // of the bytes read; nothing when it could miss a later change
};

// Nothing when there is no file; a file that is there but cannot be read is an error, so that
// it is never taken for an empty one and replaced.
std::optional<FileContents> readFile(const QString &path)
{
    const std::time_t readStart = std::time(nullptr);
    const auto stamp = stampAt(QFile::encodeName(path));
    if (!stamp)
        throw readError(path);
    if (!stamp->present)
        return std::nullopt;
    QFile file(path);
    struct stat info {};
    // Unbuffered: the whole file is read into one array of its size, without a buffer between.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || ::fstat(file.handle(), &info) != 0)
        throw readError(path);
    FileContents contents{file.readAll(), std::nullopt};
    if (file.error() != QFileDevice::NoError)
        throw readError(path);
    if (info.st_mtim.tv_sec < readStart - kStampTickSeconds)
        contents.stamp = stampOf(info);
    return contents;
}

// Replaces the file only once all of it is written.
void writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw writeError(path);
}

// Held over one read-modify-write of a file, against the other running copies of the program.
class WriteLock {
public:
    explicit WriteLock(const QString &path) : m_lock(path + QStringLiteral(".lock"))
    {
        if (!m_lock.tryLock(kLockWaitMs))
            throw writeError(path);
    }

private:
    QLockFile m_lock;
};

} // namespace

// The file as its raw lines. A line is decoded only to be matched, and a write splices new
// bytes among the old ones, so whatever a write does not touch stays byte for byte. An index
// of sections and keys, built afresh after a change, makes each lookup a hash look-up.
class IniFile::Document {
public:
    struct Keys {
        QHash<QString, std::size_t> lines; // case-folded key name → the line where it first stands
        QStringList names;                 // as first spelled, in file order
    };
    struct Section {
        QString name;       // as its header spells it
        std::size_t header; // the header line
        std::size_t end;    // one past the section's last line
        // Its keys, found the first time they are asked for: a large file of many sections is
        // indexed in one pass over its headers.
        mutable std::optional<Keys> keys;
    };

    // The file at `path` as it is now; empty when there is none.
    static std::shared_ptr<Document> load(const QString &path) { return parse(readFile(path)); }

    static std::shared_ptr<Document> parse(const std::optional<FileContents> &contents)
    {
        return contents ? std::make_shared<Document>(contents->bytes, contents->stamp) : std::make_shared<Document>();
    }

    Document() : m_stamp(FileStamp{}) {}

    Document(const QByteArray &bytes, const std::optional<FileStamp> &stamp) : m_source(bytes), m_stamp(stamp)
    {
        qsizetype start = 0;
        if (bytes.startsWith(kBom)) {
            m_bom = kBom;
            start = kBom.size();
        } else {
            m_encoding = EightBitText::detect(bytes);
        }
        if (bytes.contains("\r\n"))
            m_newline = "\r\n";
        // Lines and line ends are views into the bytes read, which the document keeps unchanged:
        // a file of many short lines costs no copy of each.
        const char *data = m_source->constData();
        const qsizetype size = m_source->size();
        while (start < size) {
            qsizetype end = start;
            while (end < size && data[end] != '\n' && data[end] != '\r')
                ++end;
            qsizetype next = end;
            if (end < size)
                next = (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') ? end + 2 : end + 1;
            m_raw.push_back(QByteArray::fromRawData(data + start, end - start));
            m_endings.push_back(QByteArray::fromRawData(data + end, next - end));
            m_text.push_back(EightBitText::decode(m_raw.back(), m_encoding));
            start = next;
        }
    }

    // Whether the file was there when it was read.
    bool present() const { return m_source.has_value(); }

    // The state of the file this document shows; nothing when a later change could keep it.
    const std::optional<FileStamp> &stamp() const { return m_stamp; }

    // Whether these contents (nothing: no file) are the ones parsed; when they are, their stamp
    // is taken over, as it may tell changes apart now.
    bool takeOver(const std::optional<FileContents> &contents)
    {
        const bool same = contents ? m_source == contents->bytes : !m_source;
        if (same && contents)
            m_stamp = contents->stamp;
        return same;
    }

    std::size_t size() const { return m_text.size(); }
    const QString &text(std::size_t i) const { return m_text[i]; }
    const std::vector<Section> &sections() const
    {
        index();
        return m_sections;
    }

    // The first section of that name. Reading a window's keys asks for one section again and
    // again: the last answer is kept for the same name as asked.
    const Section *findSection(const QString &section) const
    {
        index();
        if (m_lastSectionAsked != section) {
            const auto found = m_sectionIndex.constFind(section.toCaseFolded());
            m_lastSection = found == m_sectionIndex.cend() ? std::nullopt : std::optional(*found);
            m_lastSectionAsked = section;
        }
        return m_lastSection ? &m_sections[*m_lastSection] : nullptr;
    }

    const Keys &keysOf(const Section &section) const
    {
        if (!section.keys) {
            Keys &keys = section.keys.emplace();
            for (std::size_t i = section.header + 1; i < section.end; ++i) {
                if (const auto key = keyOf(m_text[i])) {
                    const QString folded = key->toCaseFolded();
                    if (!keys.lines.contains(folded)) {
                        keys.lines.insert(folded, i);
                        keys.names << *key;
                    }
                }
            }
        }
        return *section.keys;
    }

    std::optional<std::size_t> findKey(const Section &section, const QString &key) const
    {
        const Keys &keys = keysOf(section);
        const auto found = keys.lines.constFind(key.toCaseFolded());
        return found == keys.lines.cend() ? std::nullopt : std::optional(*found);
    }

    // The line of `key` in the first section named `section`.
    std::optional<std::size_t> findKey(const QString &section, const QString &key) const
    {
        const Section *found = findSection(section);
        return found ? findKey(*found, key) : std::nullopt;
    }

    void replace(std::size_t i, const QString &text)
    {
        // A value changed in place leaves every section and key where it was: a write of many
        // keys of a large file indexes it once.
        const bool sameKey = !sectionHeader(m_text[i]) && !sectionHeader(text) && keyOf(m_text[i]) == keyOf(text);
        m_text[i] = text;
        m_raw[i] = EightBitText::encode(text, m_encoding);
        if (!sameKey)
            m_indexed = false;
    }

    void insert(std::size_t i, const QString &text)
    {
        // The line before the new one may have been the file's last, without an ending.
        if (i > 0 && m_endings[i - 1].isEmpty())
            m_endings[i - 1] = m_newline;
        m_text.insert(m_text.begin() + i, text);
        m_raw.insert(m_raw.begin() + i, EightBitText::encode(text, m_encoding));
        m_endings.insert(m_endings.begin() + i, m_newline);
        m_indexed = false;
    }

    void appendSection(const QString &name)
    {
        if (size() == 0 || !m_endings.back().isEmpty())
            insert(size(), QString());
        insert(size(), QLatin1Char('[') + name + QLatin1Char(']'));
    }

    void erase(std::size_t first, std::size_t last)
    {
        m_text.erase(m_text.begin() + first, m_text.begin() + last);
        m_raw.erase(m_raw.begin() + first, m_raw.begin() + last);
        m_endings.erase(m_endings.begin() + first, m_endings.begin() + last);
        m_indexed = false;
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
    void index() const
    {
        if (m_indexed)
            return;
        m_indexed = true;
        m_sections.clear();
        m_sectionIndex.clear();
        m_lastSectionAsked.reset();
        Section *open = nullptr; // the section being read, unless its name came before
        for (std::size_t i = 0; i < size(); ++i) {
            if (const auto name = sectionHeader(m_text[i])) {
                if (open)
                    open->end = i;
                open = nullptr;
                const QString folded = name->toCaseFolded();
                if (!m_sectionIndex.contains(folded)) {
                    m_sectionIndex.insert(folded, m_sections.size());
                    open = &m_sections.emplace_back(Section{*name, i, size(), std::nullopt});
                }
            }
        }
        if (open)
            open->end = size();
    }

    std::optional<QByteArray> m_source; // the file's bytes as read; nothing when there was no file
    std::vector<QByteArray> m_raw;
    std::vector<QByteArray> m_endings;
    std::vector<QString> m_text;
    TextEncoding m_encoding = TextEncoding::Utf8;
    QByteArray m_bom;
    QByteArray m_newline = "\n";
    std::optional<FileStamp> m_stamp;
    // The index, built at the first look-up after a change: a write of many keys indexes once.
    mutable bool m_indexed = false;
    mutable std::vector<Section> m_sections;            // the first section of each name, in file order
    mutable QHash<QString, std::size_t> m_sectionIndex; // case-folded name → its entry in m_sections
    mutable std::optional<QString> m_lastSectionAsked;  // the name findSection was last asked for
    mutable std::optional<std::size_t> m_lastSection;   // and its entry in m_sections, if any
};

IniFile::IniFile(QString path) : m_path(std::move(path)), m_localPath(QFile::encodeName(m_path))
{
}

IniFile::IniFile(const IniFile &other)
    : m_path(other.m_path), m_localPath(other.m_localPath), m_snapshot(other.m_snapshot)
{
    if (other.m_snapshot && other.m_document)
        m_document = std::make_shared<Document>(*other.m_document);
}

IniFile &IniFile::operator=(const IniFile &other)
{
    if (this != &other)
        *this = IniFile(other);
    return *this;
}

IniFile IniFile::snapshot() const
{
    IniFile reading(m_path);
    reading.m_document = Document::load(m_path);
    reading.m_snapshot = true;
    return reading;
}

bool IniFile::exists() const
{
    return m_snapshot ? m_document->present() : QFileInfo(m_path).isFile();
}

// A file changed too recently for its stamp to tell a later change is read again on every
// look-up, but parsed again only when its bytes differ: reading every key of a file just
// written costs one parse, not one per key.
const IniFile::Document &IniFile::current() const
{
    if (m_document && (m_snapshot || (m_document->stamp() && m_document->stamp() == stampAt(m_localPath))))
        return *m_document;
    const auto contents = readFile(m_path);
    if (!m_document || !m_document->takeOver(contents))
        m_document = Document::parse(contents);
    return *m_document;
}

void IniFile::modify(const std::function<bool(Document &)> &edit)
{
    const WriteLock lock(m_path);
    const std::shared_ptr<Document> doc = Document::load(m_path);
    if (edit(*doc))
        doc->save(m_path);
    if (m_snapshot)
        m_document = Document::load(m_path);
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Document &doc = current();
    const auto line = doc.findKey(section, key);
    return line ? valueOf(doc.text(*line)) : defaultValue;
}

bool IniFile::parseInteger(const QString &text, int *value)
{
    QStringView digits(text);
    bool negative = false;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.front() == QLatin1Char('-');
        digits = digits.mid(1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1Char('$'))) {
        base = 16;
        digits = digits.mid(1);
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits = digits.mid(2);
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
    QStringList names;
    for (const Document::Section &section : current().sections())
        names << section.name;
    return names;
}

QStringList IniFile::keyNames(const QString &section) const
{
    const Document &doc = current();
    const Document::Section *found = doc.findSection(section);
    return found ? doc.keysOf(*found).names : QStringList();
}

bool IniFile::sectionExists(const QString &section) const
{
    return current().findSection(section) != nullptr;
}

bool IniFile::keyExists(const QString &section, const QString &key) const
{
    return current().findKey(section, key).has_value();
}

namespace {

// Sets one key the way a write does: in place where it stands, else at the end of its section,
// else in a new section at the end of the file.
template <class Document> void setKey(Document &doc, const QString &section, const QString &key, const QString &value)
{
    const QString line = key + QLatin1Char('=') + value;
    const typename Document::Section *found = doc.findSection(section);
    if (!found) {
        std::size_t at = doc.size();
        if (at > 0 && !doc.text(at - 1).trimmed().isEmpty())
            doc.insert(at++, QString()); // a blank line between sections
        doc.insert(at, QLatin1Char('[') + section + QLatin1Char(']'));
        doc.insert(at + 1, line);
    } else if (const auto existing = doc.findKey(*found, key)) {
        const QString &old = doc.text(*existing);
        doc.replace(*existing, old.left(old.indexOf(QLatin1Char('=')) + 1) + value);
    } else {
        // After the section's last non-blank line, so blank lines keep separating sections.
        std::size_t at = found->end;
        while (at > found->header + 1 && doc.text(at - 1).trimmed().isEmpty())
            --at;
        doc.insert(at, line);
    }
}

} // namespace

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    modify([&](Document &doc) {
        setKey(doc, section, key, value);
        return true;
    });
}

void IniFile::writeStrings(const QString &section, const QList<std::pair<QString, QString>> &entries)
{
    modify([&](Document &doc) {
        for (const auto &[key, value] : entries)
            setKey(doc, section, key, value);
        return !entries.isEmpty();
    });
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
    modify([&](Document &doc) {
        const auto line = doc.findKey(section, key);
        if (line)
            doc.erase(*line, *line + 1);
        return line.has_value();
    });
}

void IniFile::eraseSection(const QString &section)
{
    modify([&](Document &doc) {
        const Document::Section *found = doc.findSection(section);
        if (found)
            doc.erase(found->header, found->end);
        return found != nullptr;
    });
}

void IniFile::renameSection(const QString &section, const QString &newName)
{
    modify([&](Document &doc) {
        const Document::Section *found = doc.findSection(section);
        if (found)
            doc.replace(found->header, QLatin1Char('[') + newName + QLatin1Char(']'));
        return found != nullptr;
    });
}

void IniFile::renameKey(const QString &section, const QString &key, const QString &newKey)
{
    modify([&](Document &doc) {
        const auto line = doc.findKey(section, key);
        if (line) {
            const QString &old = doc.text(*line);
            doc.replace(*line, newKey + old.mid(old.indexOf(QLatin1Char('='))));
        }
        return line.has_value();
    });
}

void IniFile::appendSection(const QString &name)
{
    modify([&](Document &doc) {
        if (!doc.present())
            throw AppError(Reasons::text("ReasonFileNotFound"));
        doc.appendSection(name);
        return true;
    });
}
