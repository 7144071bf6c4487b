// Settings-file access with the classic profile-file rules, for qvx.ini, model.ini and the
// language and skin files: case-insensitive names, defaults for anything missing, and every
// write on disk when the call returns, replacing the file atomically.
//
// A file is read as UTF-8 when its bytes are valid UTF-8 (or start with a byte-order mark) and
// as code page 1251 otherwise, and written back in the encoding it was read in; a new file is
// UTF-8. The file is parsed once and the parse is reused for as long as the file on disk stays
// the same (its inode, size and modification time), so reading many keys costs one pass over
// the file, and a read still sees what another program wrote in the meantime. A write locks
// the file against the other running copies of the program (a lock file "<file>.lock" beside
// it) and reads the file afresh under the lock, so no copy's write is lost. An object is used
// by one thread at a time.
//
// A snapshot reads the file once and answers every read from that reading without looking at
// the disk again, for work that reads many keys of one state of a file (applying a skin or a
// language to a window); its own writes still go to the disk and show in its reads.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class IniFile {
public:
    static constexpr int kMaxValueLength = 2047;

    explicit IniFile(QString path);
    // Copies share nothing, so each may serve its own thread: a copy parses the file afresh, and
    // a snapshot's copy is a snapshot of the same reading.
    IniFile(const IniFile &other);
    IniFile &operator=(const IniFile &other);
    IniFile(IniFile &&) = default;
    IniFile &operator=(IniFile &&) = default;

    // The file as it is now, read once (see above); raises as a read does.
    IniFile snapshot() const;

    const QString &fileName() const { return m_path; }
    bool exists() const;

    // Reads raise "Unable to read <path>" when the file exists but cannot be read; a file that
    // does not exist reads as empty.
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal, or hexadecimal after "0x" or "$"; anything else yields the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    // Names in file order; a name that appears twice is listed once, where it first appears.
    QStringList sectionNames() const;
    QStringList keyNames(const QString &section) const;
    bool sectionExists(const QString &section) const;
    bool keyExists(const QString &section, const QString &key) const;

    // Each raises "Unable to write to <path>" when the file cannot be written, and "Unable to
    // read <path>" (leaving the file alone) when it exists but cannot be read.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);
    // Many keys of one section in one write, each as writeString sets it, in the order given:
    // the file holds all of them or, when the write is refused, none.
    void writeStrings(const QString &section, const QList<std::pair<QString, QString>> &entries);
    void deleteKey(const QString &section, const QString &key);
    void eraseSection(const QString &section);
    // Renames the first section of that name (any case) or one of its keys where it stands,
    // keeping its place and contents.
    void renameSection(const QString &section, const QString &newName);
    void renameKey(const QString &section, const QString &key, const QString &newKey);
    // Appends a section header at the very end of an existing file, after a blank line (or
    // after the line end that a last line lacked), in the file's own encoding and line ends;
    // "File not found" when there is no file.
    void appendSection(const QString &name);

    // Parses an integer as readInteger does; false when the text is no integer.
    static bool parseInteger(const QString &text, int *value);

private:
    class Document;

    // The parse of the file as it is on disk now.
    const Document &current() const;
    // One locked read-modify-write: `edit` changes a fresh parse and returns whether it changed
    // anything; a change is written at once.
    void modify(const std::function<bool(Document &)> &edit);

    QString m_path;
    QByteArray m_localPath; // m_path in the file system's encoding, for the check at every look-up
    bool m_snapshot = false;
    mutable std::shared_ptr<Document> m_document; // the last parse, kept up to date by current()
};
