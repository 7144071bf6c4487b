/*
 * Edits an INI-style file as raw bytes, so every untouched byte (line ends, blanks, comments)
 * stays as it was. The file is read whole and split into lines with their byte offsets. The one
 * header or key found is then replaced in place, and the whole file is written back. Names match
 * without regard to letter case, and only the first section of a name counts.
 */
#include "catalogue/RawProfileEdit.h"

#include "base/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <vector>

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QByteArray readWhole(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw AppError(QStringLiteral("File not found"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Unable to write to %1").arg(path));
    return file.readAll();
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(QStringLiteral("Unable to write to %1").arg(path));
}

// Where each line of the file lies (its ending excluded) and its text.
struct Line {
    qsizetype start;
    qsizetype length;
    QString text;
};

std::vector<Line> linesOf(const QByteArray &bytes)
{
    std::vector<Line> lines;
    // A leading UTF-8 byte order mark is skipped so that it cannot hide a header on the first
    // line; start and length are offsets into the raw bytes.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        lines.push_back({start, end - start, QString::fromUtf8(bytes.mid(start, end - start))});
        // "\r\n" counts as one two-byte ending, and a lone "\r" or "\n" as one byte; so "a\n\nb"
        // gives the lines "a", an empty one, and "b".
        start = end + (bytes.mid(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

std::optional<QString> headerName(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    // For "[Nokia] ; x" the closing bracket is at 6, so the name is "Nokia". With no "]", the rest
    // of the line after "[" is taken.
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// Index of the header line of the first section named name, or of the file's end.
std::size_t headerLine(const std::vector<Line> &lines, const QString &name)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto header = headerName(lines[i].text);
        if (header && sameName(*header, name))
            return i;
    }
    return lines.size();
}

} // namespace

namespace RawProfileEdit {

void append(const QString &path, const QByteArray &bytes)
{
    writeWhole(path, readWhole(path) + bytes);
}

void renameSection(const QString &path, const QString &oldName, const QString &newName)
{
    QByteArray bytes = readWhole(path);
    const std::vector<Line> lines = linesOf(bytes);
    const std::size_t header = headerLine(lines, oldName);
    if (header == lines.size())
        return;
    // The whole header line, leading blanks and anything after "]" included, becomes "[newName]";
    // its line ending stays.
    bytes.replace(lines[header].start, lines[header].length, (QLatin1Char('[') + newName + QLatin1Char(']')).toUtf8());
    writeWhole(path, bytes);
}

void renameKey(const QString &path, const QString &section, const QString &oldKey, const QString &newKey)
{
    QByteArray bytes = readWhole(path);
    const std::vector<Line> lines = linesOf(bytes);
    // When the section is missing, the start index is already past the end and nothing changes.
    // The scan stops at the next header, and only the first matching key is renamed.
    for (std::size_t i = headerLine(lines, section) + 1; i < lines.size() && !headerName(lines[i].text); ++i) {
        const QString &text = lines[i].text;
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq < 0 || !sameName(text.left(eq).trimmed(), oldKey))
            continue;
        // The bytes before "=" are the key with its blanks; everything from "=" on stays.
        // "=" is one byte in UTF-8 and never part of a longer character.
        const qsizetype keyBytes = bytes.indexOf('=', lines[i].start) - lines[i].start;
        // For example, " N70 =1-1" renamed to "N71" becomes "N71=1-1".
        bytes.replace(lines[i].start, keyBytes, newKey.toUtf8());
        writeWhole(path, bytes);
        return;
    }
}

} // namespace RawProfileEdit
