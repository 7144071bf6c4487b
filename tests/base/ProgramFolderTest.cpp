#include "base/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProgramFolder, ResolvesMissingComponentsWithoutRegardToCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Lang")));
    QFile file(dir.filePath(QStringLiteral("Lang/English.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const QString base = dir.path() + QLatin1Char('/');
    EXPECT_EQ(ProgramFolder::resolve(base, QStringLiteral("lang/english.INI")), dir.filePath("Lang/English.ini"));
    EXPECT_EQ(ProgramFolder::resolve(base, QStringLiteral("Lang/English.ini")), dir.filePath("Lang/English.ini"));
    // Nothing matches: the exact path, so a later write creates what was asked for.
    EXPECT_EQ(ProgramFolder::resolve(base, QStringLiteral("LANG/none.ini")), dir.filePath("Lang/none.ini"));
    EXPECT_EQ(ProgramFolder::resolve(base, QStringLiteral("Skins/x.ini")), dir.filePath("Skins/x.ini"));
}

TEST(ProgramFolder, EndsWithASlash)
{
    ProgramFolder::setPathForTesting(QStringLiteral("/tmp/somewhere"));
    EXPECT_EQ(ProgramFolder::path(), QStringLiteral("/tmp/somewhere/"));
    ProgramFolder::setPathForTesting(QStringLiteral("/"));
    EXPECT_EQ(ProgramFolder::path(), QStringLiteral("/"));
    ProgramFolder::setPathForTesting(QString());
}
