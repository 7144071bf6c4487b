// The kind of a work-list entry by its extension, and the output name rule.
#include "base/EntryKind.h"

#include <gtest/gtest.h>

TEST(EntryKind, ByTheTextAfterTheLastDotInAnyCase)
{
    const struct {
        const char *entry;
        EntryKind kind;
    } cases[] = {
        {"/p/a.jpg", EntryKind::Jpeg},
        {"/p/A.JPG", EntryKind::Jpeg},
        {"/p/x.bmp", EntryKind::Bitmap},
        {"/p/x.Bmp", EntryKind::Bitmap},
        {"/p/x.gif", EntryKind::Gif},
        {"/p/x.AVI", EntryKind::Video},
        // JPEG by any of its names, and the stills Qt's plugins read.
        {"/p/x.jpeg", EntryKind::Jpeg},
        {"/p/x.JPE", EntryKind::Jpeg},
        {"/p/x.png", EntryKind::OtherStill},
        {"/p/x.WebP", EntryKind::OtherStill},
        {"/p/x.tif", EntryKind::OtherStill},
        {"/p/x.TIFF", EntryKind::OtherStill},
        {"/p/x.jfif", EntryKind::None},
        {"/p/x", EntryKind::None},
        {"/p.jpg/x", EntryKind::None},
        {"/p/x.jpg.txt", EntryKind::None},
        {"/p/x.", EntryKind::None},
        // The containers phones record in are videos too.
        {"/p/x.mp4", EntryKind::Video},
        {"/p/X.MOV", EntryKind::Video},
        {"/p/x.3gp", EntryKind::Video},
        {"/p/x.Mkv", EntryKind::Video},
        {"/p/x.webm", EntryKind::Video},
        {"/p/x.WEBM", EntryKind::Video},
        {"/p/x.mp4.jpg", EntryKind::Jpeg},
        {"/p/x.webm2", EntryKind::None},
        {"/p/xmp4", EntryKind::None},
        {"/p.mp4/x", EntryKind::None},
        {"/p/x.mpeg4", EntryKind::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(entryKindOf(QString::fromUtf8(c.entry)), c.kind) << c.entry;
}

TEST(EntryKind, OutputNameKeepsEverythingUpToTheLastDot)
{
    EXPECT_EQ(outputFileName(QStringLiteral("/pics/Photo.JPG"), QStringLiteral("jpg")), QStringLiteral("Photo.jpg"));
    EXPECT_EQ(outputFileName(QStringLiteral("/pics/a.b.bmp"), QStringLiteral("jpg")), QStringLiteral("a.b.jpg"));
    EXPECT_EQ(outputFileName(QStringLiteral("/D/Photos/IMG.0001.JPG"), QStringLiteral("jpg")),
              QStringLiteral("IMG.0001.jpg"));
    EXPECT_EQ(outputFileName(QStringLiteral("/a/anim.GIF"), QStringLiteral("gif")), QStringLiteral("anim.gif"));
    EXPECT_EQ(outputFileName(QStringLiteral("/a/Фото.jpg"), QStringLiteral("jpg")), QStringLiteral("Фото.jpg"));
    EXPECT_EQ(outputFileName(QStringLiteral("/a.b/clip"), QStringLiteral("gif")), QStringLiteral("clip.gif"));
    EXPECT_EQ(outputPath(QStringLiteral("/out"), QStringLiteral("/in/x.bmp"), QStringLiteral("jpg")),
              QStringLiteral("/out/x.jpg"));
    EXPECT_EQ(outputPath(QStringLiteral("/out/"), QStringLiteral("/in/x.bmp"), QStringLiteral("jpg")),
              QStringLiteral("/out/x.jpg"));
    EXPECT_EQ(outputPath(QStringLiteral("/"), QStringLiteral("/in/x.bmp"), QStringLiteral("jpg")),
              QStringLiteral("/x.jpg"));
}
