/*
 * Tests how files are chosen: FileMask matches names ignoring case against semicolon-separated
 * wildcard patterns and lists a folder's matching files, while FileKind tells videos and droppable
 * pictures apart.
 */
#include "selection/FileMask.h"
#include "selection/FileKind.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FileMaskTest, PatternsMatchWithoutRegardToCase)
{
    const char *all = "*.jpg;*.bmp;*.gif;*.avi";
    // A space after a semicolon is still accepted, a name must end in the pattern's extension
    // (a.jpg.txt fails), and an empty mask matches nothing.
    const struct {
        const char *mask, *name;
        bool matches;
    } cases[] = {
        {all, "PHOTO.JPG", true},        {all, "clip.Avi", true}, {all, "a.gif", true},      {all, "a.jpeg", false},
        {all, "a.jpg.txt", false},       {all, "jpg", false},     {"*.jpg", "a.bmp", false}, {"*.avi", "a.AVI", true},
        {"*.jpg; *.bmp", "x.BMP", true}, {"", "a.jpg", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileMask::matches(c.mask, c.name), c.matches) << c.mask << " " << c.name;
}

TEST(FileMaskTest, FolderFilesListsMatchingFilesOnlyHiddenIncluded)
{
    QTemporaryDir dir;
    for (const char *name : {"b.JPG", "a.jpg", ".hidden.jpg", "c.txt", "D.Bmp", "e.avi"})
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    // A folder named like a picture must not be listed; the expected order is sorted ignoring
    // case, with the hidden name first because '.' sorts before letters.
    QDir(dir.path()).mkdir("folder.jpg");
    EXPECT_EQ(FileMask::folderFiles(dir.path(), "*.jpg;*.bmp;*.gif;*.avi"),
              QStringList({".hidden.jpg", "a.jpg", "b.JPG", "D.Bmp", "e.avi"}));
    EXPECT_EQ(FileMask::folderFiles(dir.path(), "*.avi"), QStringList({"e.avi"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(FileMask::folderFiles(dir.filePath("absent"), "*.jpg").isEmpty());
}

// Videos by their extension, pictures a drop takes by the last three characters.
TEST(FileMaskTest, KindsOfFiles)
{
    // Droppable pictures go by the last three characters, so "gif" alone and v.webm.gif count; a
    // video needs its extension after the last dot of the file name, so webm, v.xwebm and a folder
    // named a.avi do not.
    const struct {
        const char *path;
        bool video, droppable;
    } cases[] = {
        {"/a/clip.AVI", true, false}, {"/a/Photo.JPG", false, true},
        {"/a/x.gif", false, true},    {"/a/x.Bmp", false, true},
        {"/a/x.jpeg", false, false},  {"/a/folder", false, false},
        {"gif", false, true},         {"", false, false},
        {"x.mp4", true, false},       {"/a/V.MOV", true, false},
        {"/a/v.3GP", true, false},    {"/a/v.mkv", true, false},
        {"/a/v.webm", true, false},   {"/a/v.WebM", true, false},
        {"/a/webm", false, false},    {"/a/v.webm.gif", false, true},
        {"/a.avi/v", false, false},   {"/a/v.xwebm", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FileKind::isVideo(c.path), c.video) << c.path;
        EXPECT_EQ(FileKind::isDroppablePicture(c.path), c.droppable) << c.path;
    }
}

} // namespace
