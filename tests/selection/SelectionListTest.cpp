/*
 * Tests SelectionList's helpers: pathIn joins a folder and a name with exactly one slash, merged
 * sorts ignoring case and keeps entries that differ only in case, and withoutRows removes the
 * given rows.
 */
#include "selection/SelectionList.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectionListTest, PathInFolder)
{
    EXPECT_EQ(SelectionList::pathIn("/", "a.jpg"), "/a.jpg");
    EXPECT_EQ(SelectionList::pathIn("/home/u", "a.jpg"), "/home/u/a.jpg");
    EXPECT_EQ(SelectionList::pathIn("/home/u/", "a.jpg"), "/home/u/a.jpg");
}

TEST(SelectionListTest, MergeSortsIgnoringCaseAndDropsOnlyExactDuplicates)
{
    // The whole path is compared ignoring case, so /P/z.gif sorts after /p/photo.jpg because
    // "photo" comes before "z".
    const struct {
        const char *what;
        QStringList entries, added, expected;
    } cases[] = {
        {"into an empty list", {}, {"/b.jpg", "/A.jpg", "/b.jpg"}, {"/A.jpg", "/b.jpg"}},
        {"the same file twice", {"/p/x.jpg"}, {"/p/x.jpg"}, {"/p/x.jpg"}},
        {"case-only variants are both kept, upper case first",
         {"/p/photo.jpg"},
         {"/p/Photo.jpg", "/P/z.gif"},
         {"/p/Photo.jpg", "/p/photo.jpg", "/P/z.gif"}},
        {"folders sort ignoring case", {"/b/1.jpg"}, {"/A/2.jpg", "/a/3.jpg"}, {"/A/2.jpg", "/a/3.jpg", "/b/1.jpg"}},
        {"nothing added", {"/a.jpg"}, {}, {"/a.jpg"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SelectionList::merged(c.entries, c.added), c.expected) << c.what;
}

TEST(SelectionListTest, RemovingRows)
{
    const QStringList entries = {"/a", "/b", "/c", "/d"};
    // Rows 2 and 0 go whatever order they are given in, while 9 and -1 lie outside the list and
    // are ignored, which leaves /b and /d.
    EXPECT_EQ(SelectionList::withoutRows(entries, {2, 0, 9, -1}), QStringList({"/b", "/d"}));
    EXPECT_EQ(SelectionList::withoutRows(entries, {}), entries) << "nothing selected changes nothing";
    EXPECT_TRUE(SelectionList::withoutRows(entries, {0, 1, 2, 3}).isEmpty());
    EXPECT_TRUE(SelectionList::withoutRows({}, {0}).isEmpty());
}

} // namespace
