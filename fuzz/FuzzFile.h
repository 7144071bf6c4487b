// The program reads pictures, settings, catalogues and language files from files: a fuzz input
// is written to a file of its own in memory-backed /dev/shm (a new name each time, so nothing
// cached for an earlier file is taken for it) and removed afterwards.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cstdio>

class FuzzFile {
public:
    FuzzFile(const uchar *data, qsizetype size, const QString &extension)
    {
        static int counter = 0;
        m_path = QStringLiteral("/dev/shm/quorvex-fuzz-%1-%2.%3")
                     .arg(QCoreApplication::applicationPid())
                     .arg(++counter)
                     .arg(extension);
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char *>(data), size);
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
