// The program reads pictures, settings, catalogues and language files from files: a fuzz input
// is written to a file of its own in memory-backed /dev/shm (or a folder there; a new name each time, so nothing
// cached for an earlier file is taken for it) and removed afterwards. The file is dated an hour
// back, as the files the program reads are: a file changed within the file system's clock tick
// is read again at every look-up, which for a new 64 KB input at each of a window's hundreds of
// look-ups would be the harness's cost, not the program's.
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <cstdio>

class FuzzFile {
public:
    FuzzFile(const uchar *data, qsizetype size, const QString &extension,
             const QString &folder = QStringLiteral("/dev/shm"))
    {
        static int counter = 0;
        m_path = QStringLiteral("%1/quorvex-fuzz-%2-%3.%4")
                     .arg(folder)
                     .arg(QCoreApplication::applicationPid())
                     .arg(++counter)
                     .arg(extension);
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(reinterpret_cast<const char *>(data), size);
            file.flush();
            file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        }
    }
    ~FuzzFile()
    {
        QFile::remove(m_path);
        QFile::remove(m_path + QStringLiteral(".lock"));
    }
    FuzzFile(const FuzzFile &) = delete;
    FuzzFile &operator=(const FuzzFile &) = delete;

    const QString &path() const { return m_path; }

private:
    QString m_path;
};
