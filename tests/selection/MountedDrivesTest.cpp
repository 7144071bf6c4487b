#include "selection/MountedDrives.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(MountedDrivesTest, RootFirstThenSortedEachOnce)
{
    EXPECT_EQ(MountedDrives::ordered({"/mnt/b", "/", "/media/a", "/mnt/b"}), QStringList({"/", "/media/a", "/mnt/b"}));
    EXPECT_EQ(MountedDrives::ordered({"/mnt/b"}), QStringList({"/", "/mnt/b"}));

    const QStringList roots = MountedDrives::roots();
    ASSERT_FALSE(roots.isEmpty());
    EXPECT_EQ(roots.front(), "/");
    for (const QString &root : roots)
        EXPECT_TRUE(QDir(root).exists()) << root.toStdString();
}

} // namespace
