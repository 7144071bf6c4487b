// The skins shipped in data/Skins: the default skin is the program's own look and layout,
// Light a look of its own, and every picture they name is there and loads.
#include "Form1Fixture.h"

#include "app/AllWindows.h"
#include "app/BuiltInArt.h"
#include "app/WindowOutline.h"
#include "picture/PictureLoader.h"
#include "skins/MainWindowPictures.h"
#include "skins/SaveSkinTemplate.h"
#include "widgets/ImageControl.h"
#include "widgets/ProgramWindows.h"

#include <QDirIterator>

namespace {

class ShippedSkinsTest : public Form1Fixture {
protected:
    ShippedSkinsTest()
    {
        QDirIterator files(QStringLiteral(QUORVEX_DATA "/Skins"), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString name = file.mid(QStringLiteral(QUORVEX_DATA "/").size());
            QDir(m_folder.path()).mkpath(QFileInfo(name).path());
            QFile::copy(file, path(name));
        }
    }
};

// Each window shown is skinned again, so a layout key that no longer matches the windows
// would move a control back where it was: the default skin holds the current template of the
// main window and the About window.
TEST_F(ShippedSkinsTest, TheDefaultSkinHoldsTheCurrentLayout)
{
    const IniFile shipped(QStringLiteral(QUORVEX_DATA "/Skins/default.ini"));
    QTemporaryDir empty;
    ProgramFolder::setPathForTesting(empty.path());
    AllWindows windows;
    IniFile fresh(empty.filePath(QStringLiteral("template.ini")));
    saveSkinTemplates(ProgramWindows::registries(), fresh);
    for (const QString &section : {QStringLiteral("Form1"), QStringLiteral("fmAbout")}) {
        for (const QString &key : fresh.keyNames(section)) {
            EXPECT_EQ(shipped.readString(section, key, QStringLiteral("(none)")), fresh.readString(section, key, {}))
                << "[" << section.toStdString() << "] " << key.toStdString()
                << ": bring data/Skins/default.ini up to date from quorvex-cli export-skin";
        }
    }
}

TEST_F(ShippedSkinsTest, EveryPictureASkinNamesLoads)
{
    for (const QString &skin : {QStringLiteral("default"), QStringLiteral("Light")}) {
        const IniFile file(path(QStringLiteral("Skins/%1.ini").arg(skin)));
        int pictures = 0;
        for (const QString &section : file.sectionNames()) {
            for (const QString &key : file.keyNames(section)) {
                QString picture;
                if (key.endsWith(QLatin1String("_Path")))
                    picture = QStringLiteral("Skins/%1/").arg(skin) + file.readString(section, key, {});
                else if (section == QLatin1String("Form1") &&
                         std::any_of(MainWindowPictures::all().begin(), MainWindowPictures::all().end(),
                                     [&](const auto &p) { return key == QLatin1String(p.key); }))
                    picture = file.readString(section, key, {}).replace(QLatin1Char('\\'), QLatin1Char('/'));
                if (picture.isEmpty())
                    continue;
                ++pictures;
                EXPECT_FALSE(PictureLoader::load(path(picture)).isNull()) << picture.toStdString();
            }
        }
        EXPECT_GE(pictures, 22) << skin.toStdString();
    }
}

// The default skin draws the window as the program does without a skin; Light cuts another
// outline: corners cut at 45 degrees and a notch in the lower edge.
TEST_F(ShippedSkinsTest, DefaultKeepsTheBuiltInLookAndLightCutsItsOwnOutline)
{
    MainWindow &form = createForm();
    EXPECT_TRUE(m_dialogs.calls().empty());
    EXPECT_EQ(control<ImageControl>("imFon")->picture(), BuiltInArt::windowBackground(QSize(760, 557)));
    EXPECT_EQ(form.mask(), WindowOutline::fromBackground(BuiltInArt::windowBackground(QSize(760, 557))));

    writeFile(QStringLiteral("qvx.ini"), "[GENERAL]\nSkin=Light\n");
    MainWindow &light = createForm();
    EXPECT_TRUE(m_dialogs.calls().empty());
    const QRegion outline = light.mask();
    EXPECT_EQ(outline.boundingRect(), QRect(0, 0, 750, 549));
    for (const QPoint outside : {QPoint(5, 5), QPoint(744, 5), QPoint(5, 543), QPoint(744, 543), QPoint(375, 545)})
        EXPECT_FALSE(outline.contains(outside)) << outside.x() << "," << outside.y();
    for (const QPoint inside : {QPoint(375, 0), QPoint(0, 274), QPoint(749, 274), QPoint(200, 548), QPoint(375, 538)})
        EXPECT_TRUE(outline.contains(inside)) << inside.x() << "," << inside.y();
}

} // namespace
