// An output file written whole or not at all, as rsync writes: the bytes go to a temporary
// file in the same folder, which is flushed to disk and then renamed to the output's name.
// The rename replaces the name itself: a file of that name is replaced, and a symbolic link is
// replaced as a link, its target never written. Whatever fails, no temporary file stays, the
// file there before is as it was, and the error (AppError) reads
// "Cannot create file <path>: <the system's reason>" with the reason of the call that failed.
#pragma once

#include <QByteArray>
#include <QString>

class OutputFile {
public:
    // Creates the temporary file.
    explicit OutputFile(QString path);
    // Removes the temporary file unless the output was committed.
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    void write(const char *data, qint64 size);
    void write(const QByteArray &bytes) { write(bytes.constData(), bytes.size()); }
    // Flushes the data to disk and gives the file its name.
    void commit();

private:
    [[noreturn]] void fail(int error);
    void discard();

    QString m_path;
    QByteArray m_partial; // the temporary file's path, as the system spells it
    int m_fd = -1;
};

// `bytes` as the whole of the file at `path`, through an OutputFile.
void writeOutputFile(const QString &path, const QByteArray &bytes);
