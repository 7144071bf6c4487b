// The names a conversion run writes under. An output never replaces a source picture of the
// run or a file the run has already written: such a name gives way to the next free
// "name (2).jpg", "name (3).jpg"…, free meaning no file on disk, no source and nothing written
// by this run. Any other existing file is replaced; a name that is a symbolic link is replaced
// as a link, since outputs are renamed into place (OutputFile). A name is the folder as the
// file system reaches it and the file's own name, so a folder reached through a symbolic link
// or a "./" is the same folder; a source is also known by the file it reaches through a link.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Why an output took another name than the one it wanted.
enum class Renaming {
    None,
    KeepsSource,       // the name is a source picture of the run
    KeepsEarlierOutput // the run wrote under the name before
};

struct ClaimedName {
    QString path;
    Renaming renaming = Renaming::None;
};

class OutputNames {
public:
    OutputNames() = default;
    explicit OutputNames(const QStringList &sources);

    // A source found after the start (an entry the run was not given at first).
    void addSource(const QString &path);

    // The path to write the output named `wanted` under, taken as written by this run from
    // now on. Each further output of one wanted name starts looking where the last one found
    // its name, so a run of thousands of outputs of one name takes linear time.
    ClaimedName claim(const QString &wanted);

    // How many outputs claim gave another name, by the reason.
    int renamedToKeepSources() const { return m_renamedToKeepSources; }
    int renamedToKeepOutputs() const { return m_renamedToKeepOutputs; }

private:
    Renaming renamingFor(const QString &identity) const;

    QSet<QString> m_sources;
    QSet<QString> m_written;
    QHash<QString, int> m_lastNumber; // per wanted name: the number its last output took
    int m_renamedToKeepSources = 0;
    int m_renamedToKeepOutputs = 0;
};
