#include "base/OutputFile.h"
#include "base/Error.h"
#include "base/Reasons.h"
#include "base/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList everything(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The output is renamed into place: a symbolic link of its name is replaced by the file, and
// the file the link pointed to is never written.
TEST(OutputFile, ALinkOfTheOutputsNameIsReplacedAsALink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    const QString output = dir.filePath(QStringLiteral("out.jpg"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the link's target");
    }
    ASSERT_TRUE(QFile::link(target, output));
    writeOutputFile(output, "the output");
    EXPECT_FALSE(QFileInfo(output).isSymLink());
    EXPECT_EQ(readAll(output), QByteArray("the output"));
    EXPECT_EQ(readAll(target), QByteArray("the link's target"));
    EXPECT_EQ(everything(dir.path()), (QStringList{QStringLiteral("out.jpg"), QStringLiteral("target.txt")}));
}

// Whatever step fails (the rename onto a folder in the way, an output abandoned before it is
// complete), the file there before stays and no temporary file is left.
TEST(OutputFile, AFailureLeavesNoTemporaryFileAndTheOldFileIntact)
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.jpg"));
    writeOutputFile(old, "the old picture");
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("way.jpg/inside"))));
    // A missing folder and a file as a folder fail at the creation (JpegCodecTest); a folder
    // in the way of the name fails at the rename, after the data was written.
    const QString inTheWay = dir.filePath(QStringLiteral("way.jpg"));
    try {
        writeOutputFile(inTheWay, "a new picture");
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot create file %1: Is a directory").arg(inTheWay));
    }
    {
        OutputFile abandoned(old);
        abandoned.write("half a picture");
    }
    EXPECT_EQ(readAll(old), QByteArray("the old picture"));
    EXPECT_EQ(everything(dir.path()), (QStringList{QStringLiteral("old.jpg"), QStringLiteral("way.jpg")}));
}

// The common reasons come from the language's texts, the others from the C library.
TEST(SystemReason, TheCommonReasonsAreInTheUsersLanguage)
{
    Reasons::use([](const QString &key) {
        for (const Reasons::Entry &entry : Reasons::entries())
            if (key == QLatin1String(entry.key))
                return QString::fromUtf8(entry.russian);
        return key;
    });
    EXPECT_EQ(systemReason(ENOSPC), QStringLiteral("На диске нет места"));
    EXPECT_EQ(systemReason(EDQUOT), QStringLiteral("Превышена дисковая квота"));
    EXPECT_EQ(systemReason(EFBIG), QStringLiteral("Файл слишком велик"));
    EXPECT_EQ(systemReason(EIO), QStringLiteral("Input/output error"));
    Reasons::useEnglish();
    EXPECT_EQ(systemReason(EDQUOT), QStringLiteral("Disk quota exceeded"));
    EXPECT_EQ(systemReason(EPERM), QStringLiteral("Operation not permitted"));
}

} // namespace
