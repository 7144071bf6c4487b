/*
 * Checks that ordered puts "/" first even when it is missing and drops repeats, that isDrive tells
 * real disks from tmpfs, portal and snap mounts, and that roots gives existing folders starting
 * with "/".
 */
#include "selection/MountedDrives.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(MountedDrivesTest, RootFirstThenSortedEachOnce)
{
    EXPECT_EQ(MountedDrives::ordered({"/mnt/b", "/", "/media/a", "/mnt/b"}), QStringList({"/", "/media/a", "/mnt/b"}));
    EXPECT_EQ(MountedDrives::ordered({"/mnt/b"}), QStringList({"/", "/mnt/b"}));

    const struct {
        const char *root, *type;
        bool drive;
    } volumes[] = {
        {"/", "ext4", true},
        {"/boot/efi", "vfat", true},
        {"/media/u/STICK", "exfat", true},
        {"/run/media/u/X", "ext4", true},
        {"/run/user/1000", "tmpfs", false},
        {"/run/user/1000/doc", "fuse.portal", false},
        {"/snap/core/17", "squashfs", false},
        {"/tmp", "tmpfs", false},
    };
    for (const auto &v : volumes)
        EXPECT_EQ(MountedDrives::isDrive(v.root, v.type), v.drive) << v.root;

    // This part depends on the machine running the test, so it checks only the rules, not the
    // exact list.
    const QStringList roots = MountedDrives::roots();
    ASSERT_FALSE(roots.isEmpty());
    EXPECT_EQ(roots.front(), "/");
    for (const QString &root : roots)
        EXPECT_TRUE(QDir(root).exists()) << root.toStdString();
}

} // namespace
