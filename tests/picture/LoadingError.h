// The message with which the picture loader refuses a file, and a table of files it refuses.
#pragma once

#include "base/Error.h"
#include "picture/PictureLoader.h"
#include "support/TestTools.h"

#include <QDir>

#include <gtest/gtest.h>

#include <vector>

// Empty when the loader reads the file.
inline QString loadingError(const QString &path)
{
    try {
        PictureLoader::load(path);
    } catch (const AppError &e) {
        return e.message();
    }
    return QString();
}

struct RefusedFile {
    const char *name;
    QByteArray bytes;
    const char *reason; // how the message goes on after "<path>: "
};

// Writes each file into `folder` and expects the loader to refuse it for its reason.
inline void expectRefused(const QDir &folder, const std::vector<RefusedFile> &files)
{
    for (const RefusedFile &file : files) {
        SCOPED_TRACE(file.name);
        const QString path = folder.filePath(QLatin1String(file.name));
        ASSERT_TRUE(TestTools::writeFile(path, file.bytes));
        const QString error = loadingError(path);
        EXPECT_TRUE(error.startsWith(path + QStringLiteral(": ") + QLatin1String(file.reason))) << error.toStdString();
    }
}
