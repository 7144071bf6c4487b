// The names a conversion run writes under. An output never replaces a source picture of the
// run or a file the run has already written: such a name gives way to the first free
// "name (2).jpg", "name (3).jpg"…, free meaning no file on disk, no source and nothing written
// by this run. Any other existing file is replaced. Paths are compared as the files they
// reach, so a folder reached through a symbolic link or a "./" is the same folder.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class OutputNames {
public:
    OutputNames() = default;
    explicit OutputNames(const QStringList &sources);

    // A source found after the start (an entry the run was not given at first).
    void addSource(const QString &path);

    // The path to write the output named `wanted` under, taken as written by this run from
    // now on.
    QString claim(const QString &wanted);

    // How many outputs claim gave another name.
    int renamed() const { return m_renamed; }

private:
    bool taken(const QString &path) const;

    QSet<QString> m_sources;
    QSet<QString> m_written;
    int m_renamed = 0;
};
