// The skin template: the keys each kind of control gets, what it keeps of a file, and that
// applying it to the window it came from changes nothing.
#include "SkinTestWindow.h"

#include "base/Error.h"
#include "base/IniFile.h"
#include "skins/ApplySkin.h"
#include "skins/SaveSkinTemplate.h"

#include <map>

namespace {

using SaveSkinTemplateTest = SkinTestWindow;

TEST_F(SaveSkinTemplateTest, EachKindGetsItsKeysInOwnedOrder)
{
    IniFile file(path(QStringLiteral("Skins/blue.ini")));
    saveSkinTemplate(m_components, file);
    const QStringList keys = file.keyNames(QStringLiteral("Form1"));
    std::map<QString, int> perControl;
    for (const QString &key : keys)
        ++perControl[key.left(key.lastIndexOf(QLatin1Char('_')))];
    const std::map<QString, int> expected = {{"Label9", 8}, {"imFon", 5},     {"imExit", 5}, {"GroupBox1", 8},
                                             {"pc1", 4},    {"TabSheet1", 7}, {"edFirst", 4}};
    EXPECT_EQ(perControl, expected);
    EXPECT_EQ(keys.mid(0, 8), (QStringList{"Label9_Left", "Label9_Top", "Label9_Width", "Label9_Height", "Label9_Color",
                                           "Label9_FontSize", "Label9_FontName", "Label9_FontColor"}));
    EXPECT_EQ(keys.mid(8, 5),
              (QStringList{"imFon_Left", "imFon_Top", "imFon_Width", "imFon_Height", "imFon_Transparent"}));
    EXPECT_EQ(file.readString(QStringLiteral("Form1"), QStringLiteral("imFon_Left"), {}), QStringLiteral("-1"));
    EXPECT_EQ(file.readString(QStringLiteral("Form1"), QStringLiteral("edFirst_Width"), {}), QStringLiteral("80"));
}

// Keys already there are replaced where they stand; pictures and GENERAL are never written.
TEST_F(SaveSkinTemplateTest, WritingKeepsPicturesAndGeneral)
{
    writeFile(QStringLiteral("Skins/blue.ini"),
              "[GENERAL]\nName=Blue\n\n[Form1]\nImageFon=Skins\\blue\\background.bmp\nLabel9_Left=999\n"
              "imFon_Path=fon.bmp\n");
    IniFile file(path(QStringLiteral("Skins/blue.ini")));
    saveSkinTemplate(m_components, file);
    const QStringList keys = file.keyNames(QStringLiteral("Form1"));
    EXPECT_EQ(keys.mid(0, 4), (QStringList{"ImageFon", "Label9_Left", "imFon_Path", "Label9_Top"}));
    EXPECT_EQ(file.readString(QStringLiteral("Form1"), QStringLiteral("Label9_Left"), {}), QStringLiteral("37"));
    EXPECT_EQ(file.readString(QStringLiteral("GENERAL"), QStringLiteral("Name"), {}), QStringLiteral("Blue"));
    EXPECT_EQ(file.sectionNames(), (QStringList{"GENERAL", "Form1"}));
}

TEST_F(SaveSkinTemplateTest, ARefusedWriteNamesTheFileAndWritesNothing)
{
    ASSERT_TRUE(QDir(path(QStringLiteral("Skins"))).removeRecursively());
    IniFile file(path(QStringLiteral("Skins/blue.ini")));
    try {
        saveSkinTemplate(m_components, file);
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to %1").arg(path(QStringLiteral("Skins/blue.ini"))));
    }
}

// A window whose look came from several places (its design, a skin with system colours and
// fonts sized in pixels) takes its template back without a change.
TEST_F(SaveSkinTemplateTest, ApplyingTheTemplateChangesNothing)
{
    QFont pixels(QStringLiteral("Times New Roman"));
    pixels.setPixelSize(27);
    m_label->setFont(pixels);
    QPalette red = m_group->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_group->setPalette(red);
    m_exit->setTransparent(true);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    m_image->setPicture(picture);

    struct Look {
        QRect geometry;
        QFont font;
        QPalette palette;
        bool operator==(const Look &) const = default;
    };
    auto look = [this] {
        std::vector<Look> looks;
        for (const Component &component : m_components.components()) {
            if (auto *widget = qobject_cast<QWidget *>(component.object()))
                looks.push_back({widget->geometry(), widget->font(), widget->palette()});
        }
        return looks;
    };
    const std::vector<Look> before = look();
    IniFile file(path(QStringLiteral("Skins/blue.ini")));
    saveSkinTemplate(m_components, file);
    applySkin(m_components, QStringLiteral("blue"));
    EXPECT_TRUE(look() == before);
    EXPECT_TRUE(m_exit->transparent());
    EXPECT_EQ(m_image->picture(), picture);
}

} // namespace
