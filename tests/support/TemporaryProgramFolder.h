// A test's own program folder: a temporary folder the program takes for the folder beside its
// executable while the test runs (settings, languages, skins), and helpers to write into it.
// As a base class it outlives the test's windows, which may still read the folder as they close.
#pragma once

#include "base/ProgramFolder.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TemporaryProgramFolder {
public:
    TemporaryProgramFolder() { ProgramFolder::setPathForTesting(m_folder.path()); }
    ~TemporaryProgramFolder() { ProgramFolder::setPathForTesting(QString()); }
    TemporaryProgramFolder(const TemporaryProgramFolder &) = delete;
    TemporaryProgramFolder &operator=(const TemporaryProgramFolder &) = delete;

    QString path(const QString &name) const { return m_folder.filePath(name); }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

protected:
    QTemporaryDir m_folder;
};
