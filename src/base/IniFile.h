// Settings-file access with the classic profile-file rules, for qvx.ini, model.ini and the
// language and skin files: case-insensitive names, defaults for anything missing, and every
// write on disk when the call returns, replacing the file atomically.
#pragma once

#include "base/EightBitText.h"

#include <QString>
#include <QStringList>

class IniFile {
public:
    // Settings and catalogue files are UTF-8; language and skin files may also be in code page 1251.
    enum class Charset { Utf8, Utf8OrCp1251 };

    static constexpr int kMaxValueLength = 2047;

    explicit IniFile(QString path, Charset charset = Charset::Utf8);

    const QString &fileName() const { return m_path; }
    bool exists() const;

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal, or hexadecimal after "0x" or "$"; anything else yields the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    // Names in file order; a name that appears twice is listed once, where it first appears.
    QStringList sectionNames() const;
    QStringList keyNames(const QString &section) const;
    bool sectionExists(const QString &section) const;
    bool keyExists(const QString &section, const QString &key) const;

    // Each raises "Unable to write to <path>" when the file cannot be written.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);
    void deleteKey(const QString &section, const QString &key);
    void eraseSection(const QString &section);
    // Renames the first section of that name (any case) or one of its keys where it stands,
    // keeping its place and contents.
    void renameSection(const QString &section, const QString &newName);
    void renameKey(const QString &section, const QString &key, const QString &newKey);
    // Appends raw bytes at the very end of an existing file; "File not found" when there is none.
    void appendRaw(const QByteArray &bytes);

    // Parses an integer as readInteger does; false when the text is no integer.
    static bool parseInteger(const QString &text, int *value);

private:
    class Document;

    QString m_path;
    Charset m_charset;
};
