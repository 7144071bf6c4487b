/*
 * Tests that DroppedFiles::pictures keeps, in drop order and unchanged, the local files named jpg,
 * bmp or gif in any letter case, even past 300 characters, and leaves out videos, folders, .jpeg,
 * web addresses and empty drops.
 */
#include "selection/DroppedFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(DroppedFilesTest, TakesLocalPicturesKeepingCaseAndLength)
{
    const QString longPath = "/" + QString(300, 'x') + "/Long.Jpg";
    const QList<QUrl> dropped = {
        QUrl::fromLocalFile("/home/u/Photo.JPG"),
        QUrl::fromLocalFile("/home/u/clip.avi"),
        QUrl::fromLocalFile("/home/u/Pictures"),
        QUrl::fromLocalFile("/home/u/x.jpeg"),
        QUrl("https://example.org/a.jpg"),
        QUrl::fromLocalFile("/home/u/b.BMP"),
        QUrl::fromLocalFile(longPath),
        QUrl::fromLocalFile("/home/u/a.gif"),
    };
    EXPECT_EQ(DroppedFiles::pictures(dropped),
              QStringList({"/home/u/Photo.JPG", "/home/u/b.BMP", longPath, "/home/u/a.gif"}));
    EXPECT_TRUE(DroppedFiles::pictures({}).isEmpty());
}

} // namespace
