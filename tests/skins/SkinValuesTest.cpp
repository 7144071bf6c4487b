// The values of skin files on their own: colour numbers and picture paths.
#include "base/CaseInsensitivePaths.h"
#include "base/Error.h"
#include "skins/SkinColor.h"
#include "skins/SkinPicturePath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SkinColorTest, NumbersNameRgbColoursOrTheDesktopsRoles)
{
    QPalette desktop;
    desktop.setColor(QPalette::Button, QColor(1, 2, 3));
    desktop.setColor(QPalette::Window, QColor(4, 5, 6));
    desktop.setColor(QPalette::WindowText, QColor(7, 8, 9));
    desktop.setColor(QPalette::Highlight, QColor(10, 11, 12));
    desktop.setColor(QPalette::Disabled, QPalette::WindowText, QColor(13, 14, 15));
    const struct {
        int number;
        std::optional<QColor> colour;
    } cases[] = {
        {0x0000ff, QColor(255, 0, 0)},
        {16776960, QColor(0, 255, 255)}, // 0x00FFFF00: blue and green
        {0, QColor(0, 0, 0)},
        {-16777201, QColor(1, 2, 3)},       // button face
        {-16777211, QColor(4, 5, 6)},       // window
        {-16777208, QColor(7, 8, 9)},       // window text
        {-16777203, QColor(10, 11, 12)},    // highlight
        {-16777199, QColor(13, 14, 15)},    // grey text
        {int(0x8000000f), QColor(1, 2, 3)}, // only the low byte names the colour
        {-16777191, std::nullopt},          // number 25 names none
        {-16777000, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(SkinColor::fromNumber(c.number, desktop), c.colour);
    }
    EXPECT_EQ(SkinColor::numberOf(QColor(0x12, 0x34, 0x56)), 0x563412);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        EXPECT_EQ(SkinColor::fromNumber(SkinColor::systemNumberOf(role), desktop), desktop.color(role)) << role;
}

TEST(SkinPicturePathTest, PathsStayInsideTheirFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Skins/Blue/Sub")));
    const QString skin = folder.filePath(QStringLiteral("Skins/Blue/"));
    CaseInsensitivePaths paths;
    const struct {
        const char *value;
        const char *inside; // empty: refused
    } cases[] = {
        {"a.bmp", "a.bmp"},   {"sub\\A.BMP", "Sub/A.BMP"}, {"sub/../a.bmp", "a.bmp"},
        {"./a.bmp", "a.bmp"}, {"..\\x.bmp", ""},           {"sub/../../x.bmp", ""},
        {"..", ""},           {"/etc/passwd", ""},         {"C:\\Windows\\x.bmp", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const QString value = QString::fromLatin1(c.value);
        if (*c.inside) {
            EXPECT_EQ(SkinPicturePath::resolve(paths, skin, QStringLiteral("im1_Path"), value),
                      skin + QLatin1String(c.inside));
        } else {
            EXPECT_THROW(SkinPicturePath::resolve(paths, skin, QStringLiteral("im1_Path"), value), AppError);
        }
    }
    // An absolute path inside the folder names the same picture.
    EXPECT_EQ(SkinPicturePath::resolve(paths, skin, QStringLiteral("im1_Path"), skin + QStringLiteral("sub/a.bmp")),
              skin + QStringLiteral("Sub/a.bmp"));
}

} // namespace
