// A program folder of its own for a test: a temporary folder holding the shipped language
// files under Lang/, made the program folder for as long as the object lives.
#pragma once

#include "base/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class ShippedLanguagesFolder {
public:
    ShippedLanguagesFolder()
    {
        QDir(m_folder.path()).mkdir(QStringLiteral("Lang"));
        for (const char *name : {"English.ini", "Russian.ini"})
            QFile::copy(QStringLiteral(QUORVEX_DATA "/Lang/") + QLatin1String(name),
                        filePath(QStringLiteral("Lang/") + QLatin1String(name)));
        ProgramFolder::setPathForTesting(m_folder.path());
    }
    ~ShippedLanguagesFolder() { ProgramFolder::setPathForTesting(QString()); }
    ShippedLanguagesFolder(const ShippedLanguagesFolder &) = delete;
    ShippedLanguagesFolder &operator=(const ShippedLanguagesFolder &) = delete;

    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};
