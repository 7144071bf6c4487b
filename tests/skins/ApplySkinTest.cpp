// Applying a skin file to a window: what the keys set, what a partial or missing file leaves,
// the main window's own pictures, and a picture that cannot be read stopping the skin there.
#include "SkinTestWindow.h"

#include "base/Error.h"
#include "skins/ApplySkin.h"

#include <QApplication>

namespace {

using ApplySkinTest = SkinTestWindow;

QColor fontColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, widget->foregroundRole());
}

TEST_F(ApplySkinTest, AFileWithOnlyGeneralChangesNothingButTheDefaultPictures)
{
    writeFile(QStringLiteral("Skins/blue.ini"), "[GENERAL]\nName=Blue\n");
    writePicture(QStringLiteral("Skins/blue/fon.bmp"), Qt::darkGreen, QSize(40, 30));
    const QRect label = m_label->geometry();
    const QFont font = m_label->font();
    const QPalette palette = m_label->palette();

    applySkin(m_components, QStringLiteral("blue"));
    EXPECT_EQ(m_label->geometry(), label);
    EXPECT_EQ(m_label->font(), font);
    EXPECT_EQ(m_label->palette(), palette);
    EXPECT_EQ(m_image->picture().pixelColor(0, 0), QColor(Qt::darkGreen));
    // No button.bmp: the exit button keeps what it had.
    EXPECT_TRUE(m_exit->picture().isNull());

    // Without the file at all, the same.
    applySkin(m_components, QStringLiteral("gone"));
    EXPECT_EQ(m_label->geometry(), label);
}

TEST_F(ApplySkinTest, KeysSetBoundsColoursFontsAndTransparencyOfEveryKind)
{
    writeFile(QStringLiteral("Skins/blue.ini"), "[Form1]\n"
                                                "Label9_Left=40\nLabel9_Top=500\nLabel9_Width=0\n"
                                                "Label9_FontName=Times New Roman\nLabel9_FontSize=14\n"
                                                "Label9_FontColor=16776960\nLabel9_Color=-16777201\n"
                                                "Label9_Height=abc\n"
                                                "imExit_Transparent=1\n"
                                                "GroupBox1_Color=$FF\nGroupBox1_FontColor=0x00FF00\n"
                                                "GroupBox1_FontSize=12\n"
                                                "TabSheet1_FontColor=255\nTabSheet1_FontName=DejaVu Serif\n"
                                                "edFirst_Left=5\nedFirst_Width=33\n"
                                                "N3_Left=7\n");
    applySkin(m_components, QStringLiteral("blue"));

    EXPECT_EQ(m_label->geometry(), QRect(40, 500, 0, 24)); // width 0 is taken as it stands
    EXPECT_EQ(m_label->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(m_label->font().pointSize(), 14);
    EXPECT_EQ(fontColour(m_label), QColor(0, 255, 255));
    EXPECT_EQ(m_label->palette().color(QPalette::Active, m_label->backgroundRole()),
              QApplication::palette().color(QPalette::Active, QPalette::Button));
    EXPECT_TRUE(m_exit->transparent());
    EXPECT_EQ(m_group->palette().color(QPalette::Active, m_group->backgroundRole()), QColor(255, 0, 0));
    EXPECT_EQ(fontColour(m_group), QColor(0, 255, 0));
    EXPECT_EQ(m_group->font().pointSize(), 12);
    EXPECT_EQ(fontColour(m_sheet), QColor(255, 0, 0));
    EXPECT_EQ(m_sheet->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(m_edit->geometry(), QRect(5, 120, 33, 20));
    EXPECT_TRUE(m_edit->isHidden());
}

// Found by fuzzing: a position at the integers' end overflowed the control's edges.
TEST_F(ApplySkinTest, PositionsAtTheIntegersEndsStayWithinAControlsReach)
{
    writeFile(QStringLiteral("Skins/blue.ini"), "[Form1]\nLabel9_Left=2147483647\nLabel9_Top=-2147483648\n"
                                                "Label9_Width=2147483647\n");
    applySkin(m_components, QStringLiteral("blue"));
    EXPECT_EQ(m_label->geometry(), QRect(QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, 24));
}

// A skin does not undo an earlier one: what the new one lacks keeps the earlier value.
TEST_F(ApplySkinTest, AMissingKeyKeepsWhatAnEarlierSkinSet)
{
    writeFile(QStringLiteral("Skins/a.ini"), "[Form1]\nLabel9_Left=40\nLabel9_FontColor=255\n");
    writeFile(QStringLiteral("Skins/b.ini"), "[Form1]\nLabel9_Top=50\n");
    applySkin(m_components, QStringLiteral("a"));
    applySkin(m_components, QStringLiteral("b"));
    EXPECT_EQ(m_label->pos(), QPoint(40, 50));
    EXPECT_EQ(fontColour(m_label), QColor(255, 0, 0));
}

// Image paths are relative to the skin's folder; the main window's own keys, read after them,
// are relative to the program folder and replace what the paths loaded. Folder and file names
// are found whatever their letter case.
TEST_F(ApplySkinTest, MainWindowPicturesReplaceWhatPathsLoaded)
{
    writeFile(QStringLiteral("Skins/blue.ini"),
              "[Form1]\nimFon_Path=Sub\\A.BMP\nimExit_Path=a.bmp\nImageFon=skins\\BLUE\\b.bmp\n");
    QDir(path(QStringLiteral("Skins/blue"))).mkdir(QStringLiteral("sub"));
    writePicture(QStringLiteral("Skins/blue/sub/a.bmp"), Qt::red);
    writePicture(QStringLiteral("Skins/blue/a.bmp"), Qt::yellow);
    writePicture(QStringLiteral("Skins/blue/b.bmp"), Qt::blue);
    applySkin(m_components, QStringLiteral("Blue"));
    EXPECT_EQ(m_image->picture().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(m_exit->picture().pixelColor(0, 0), QColor(Qt::yellow));
}

TEST_F(ApplySkinTest, AnEmptyMainWindowKeyAndOneInAnotherWindowLoadNothing)
{
    writePicture(QStringLiteral("Skins/blue/fon.bmp"), Qt::darkGreen);
    writePicture(QStringLiteral("Skins/blue/other.bmp"), Qt::red);
    writeFile(QStringLiteral("Skins/blue.ini"),
              "[Form1]\nImageFon=\n[fmAbout]\nImageFon=Skins\\blue\\other.bmp\nButton=Skins\\blue\\other.bmp\n");
    applySkin(m_components, QStringLiteral("blue"));
    EXPECT_TRUE(m_image->picture().isNull());

    m_form.setObjectName(QStringLiteral("fmAbout"));
    applySkin(m_components, QStringLiteral("blue"));
    EXPECT_TRUE(m_image->picture().isNull());
    EXPECT_TRUE(m_exit->picture().isNull());
}

// A picture that cannot be read ends the skin there with the loader's message: what came
// before it is set, what comes after it and the main window's pictures are not.
TEST_F(ApplySkinTest, APictureThatCannotBeReadStopsTheSkinThere)
{
    writePicture(QStringLiteral("Skins/blue/active.bmp"), Qt::red);
    writeFile(QStringLiteral("Skins/blue/fon.bmp"), "BM this is no bitmap");
    writeFile(QStringLiteral("Skins/blue/notes.txt"), "text");
    const struct {
        const char *path;
        const char *message;
    } cases[] = {
        {"fon.bmp", "fon.bmp: damaged or not a BMP picture"},
        {"notes.txt", "Unknown picture file extension (.txt)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        m_label->move(0, 0);
        m_exit->setTransparent(false);
        writeFile(QStringLiteral("Skins/blue.ini"),
                  QByteArray("[Form1]\nLabel9_Left=40\nimFon_Path=") + c.path +
                      "\nimExit_Transparent=1\nImageActive=Skins\\blue\\active.bmp\n");
        try {
            applySkin(m_components, QStringLiteral("blue"));
            ADD_FAILURE() << "no error";
        } catch (const AppError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message))) << e.message().toStdString();
        }
        EXPECT_EQ(m_label->x(), 40);
        EXPECT_FALSE(m_exit->transparent());
    }
}

TEST_F(ApplySkinTest, APathOutOfItsFolderIsRefusedWithAMessage)
{
    writePicture(QStringLiteral("outside.bmp"), Qt::red);
    writeFile(QStringLiteral("Skins/blue.ini"), "[Form1]\nimFon_Path=..\\..\\outside.bmp\n");
    try {
        applySkin(m_components, QStringLiteral("blue"));
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("The skin picture is not loaded: the path imFon_Path=..\\..\\outside.bmp "
                                              "leads outside the folder %1.")
                                   .arg(path(QStringLiteral("Skins/blue/"))));
    }
    EXPECT_TRUE(m_image->picture().isNull());
}

} // namespace
