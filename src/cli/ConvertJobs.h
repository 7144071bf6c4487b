// The entries of one `convert` command, converted on several threads at once. The names of
// the outputs are decided in entry order before any work starts, as one entry after the other
// would decide them, so the files are the same whatever the number of threads; each entry's
// report is kept until every entry before it is reported, so the report reads the same too.
#pragma once

#include "convert/ConversionSettings.h"
#include "convert/OutputNames.h"

#include <QString>
#include <QStringList>

#include <functional>

class CliTexts;

// What became of one entry.
struct EntryReport {
    enum class State { NotStarted, Converted, Failed };
    State state = State::NotStarted;
    QString lines;                      // a line per output written, "  -> path (240x320)"
    QString error;                      // the message of the failure
    bool written = false;               // an output file was written
    Renaming renaming = Renaming::None; // ... under another name, and why
    bool oversized = false;             // ... larger than the size limit
    QStringList warnings;               // what the reader of the entry's file noticed, a line each
};

class ConvertJobs {
public:
    // `jobs` threads at most; with `keepGoing` a failing entry does not stop the others,
    // without it no entry starts after a failure (those under way finish).
    ConvertJobs(QStringList entries, const ConversionSettings &settings, const CliTexts &texts, int jobs,
                bool keepGoing);

    // Converts the entries. On the calling thread, `started` is told of each entry as its
    // conversion begins, and `reported` of each entry in entry order as soon as it and every
    // entry before it are done; entries that never started are reported last, as NotStarted.
    void run(const std::function<void(int index)> &started,
             const std::function<void(int index, const EntryReport &report)> &reported);

private:
    EntryReport convert(int index) const;

    const QStringList m_entries;
    const ConversionSettings m_settings;
    const CliTexts &m_texts;
    const int m_jobs;
    const bool m_keepGoing;
    QStringList m_outputs; // per entry: the path its output is written under; empty for none
    QList<Renaming> m_renamings;
};
