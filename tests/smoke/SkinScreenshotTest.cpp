// The Light skin on the real program under a virtual X server: the screen shows the window in
// its own outline (cut corners, a notch in the lower edge, the screen behind showing there) and
// in its own colours. With QUORVEX_SCREENSHOTS naming a folder, the screen is saved there.
#include "app/AllWindows.h"
#include "base/ProgramFolder.h"
#include "widgets/ScriptedDialogs.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Colours on the screen are compared loosely: the server's depth may round them.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

std::string describe(const QColor &colour)
{
    return colour.name().toStdString();
}

// A program folder with the shipped skins, started with `skin`.
void installSkins(const QTemporaryDir &folder, const char *skin, const QByteArray &moreSettings = {})
{
    QDirIterator files(QStringLiteral(QUORVEX_DATA "/Skins"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString name = file.mid(QStringLiteral(QUORVEX_DATA "/").size());
        QDir(folder.path()).mkpath(QFileInfo(name).path());
        ASSERT_TRUE(QFile::copy(file, folder.filePath(name)));
    }
    QFile settings(folder.filePath(QStringLiteral("qvx.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QByteArray("[GENERAL]\nSkin=") + skin + "\n" + moreSettings);
}

// The screen with the main window shown at a fixed place; with QUORVEX_SCREENSHOTS naming a
// folder, saved there under `name`.
QImage screenWith(QWidget &window, const QString &name)
{
    window.move(40, 30);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString keep = qEnvironmentVariable("QUORVEX_SCREENSHOTS");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        screen.save(keep + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    return screen;
}

TEST(SkinScreenshotTest, TheLightSkinShowsItsOutlineAndColours)
{
    QTemporaryDir folder;
    installSkins(folder, "Light");
    ProgramFolder::setPathForTesting(folder.path());
    ScriptedDialogs dialogs;

    AllWindows windows;
    const QImage screen = screenWith(windows.form1, QStringLiteral("Light-screen"));
    ProgramFolder::setPathForTesting(QString());
    EXPECT_TRUE(dialogs.calls().empty());
    const QPoint origin = windows.form1.mapToGlobal(QPoint(0, 0));
    auto at = [&](int x, int y) { return screen.pixelColor(origin + QPoint(x, y)); };
    const QColor behind = screen.pixelColor(2, 2);

    // The screen behind shows through the cut corners and the notch; the window's edges lie
    // between them.
    for (const QPoint outside : {QPoint(3, 3), QPoint(746, 3), QPoint(3, 545), QPoint(746, 545), QPoint(375, 546)})
        EXPECT_EQ(at(outside.x(), outside.y()), behind) << outside.x() << "," << outside.y();
    for (const QPoint edge : {QPoint(375, 1), QPoint(1, 274), QPoint(748, 274), QPoint(150, 547)})
        EXPECT_NE(at(edge.x(), edge.y()), behind) << edge.x() << "," << edge.y();

    // The terracotta title band, the cream frame around the pages, the paper of page 1.
    EXPECT_TRUE(near(at(560, 12), QColor(0xb5, 0x55, 0x30).lighter(107))) << describe(at(560, 12));
    EXPECT_TRUE(near(at(400, 525), QColor(0xf6, 0xf1, 0xe7))) << describe(at(400, 525));
    EXPECT_TRUE(near(at(8 + 475, 49 + 440), QColor(0xf3, 0xed, 0xe2))) << describe(at(8 + 475, 49 + 440));
    // "Помощь" is written in terracotta.
    const QRect help = windows.form1.findChild<QWidget *>(QStringLiteral("Label9"))->geometry();
    bool terracotta = false;
    for (int y = help.top(); y <= help.bottom() && !terracotta; ++y)
        for (int x = help.left(); x <= help.right() && !terracotta; ++x)
            terracotta = near(at(x, y), QColor(0xb5, 0x55, 0x30));
    EXPECT_TRUE(terracotta);
}

// Back from Light to the default skin through the settings menu, the window looks as it does
// when started with the default skin: not a pixel of Light's colours and pictures is left.
TEST(SkinScreenshotTest, TheDefaultSkinChosenAfterLightLooksAsAtStart)
{
    QTemporaryDir folder;
    installSkins(folder, "default");
    ProgramFolder::setPathForTesting(folder.path());
    ScriptedDialogs dialogs;
    QImage atStart;
    {
        AllWindows windows;
        atStart = screenWith(windows.form1, QStringLiteral("default-at-start"));
    }
    AllWindows windows;
    screenWith(windows.form1, QStringLiteral("default-before-light"));
    // The settings key's menu, the skin submenu, then Light (the second item) and later the
    // default skin (the first).
    const auto chooseSkin = [&](int index) {
        QTest::mouseClick(windows.form1.findChild<QWidget *>(QStringLiteral("imProp")), Qt::LeftButton);
        auto *settings = windows.form1.findChild<QMenu *>(QStringLiteral("pmSettings"));
        ASSERT_TRUE(settings && settings->isVisible());
        QTest::keyClick(settings, Qt::Key_Down);
        QTest::keyClick(settings, Qt::Key_Down);
        QTest::keyClick(settings, Qt::Key_Right);
        QMenu *skins = windows.form1.findChild<QAction *>(QStringLiteral("mSkin"))->menu();
        ASSERT_TRUE(skins->isVisible());
        for (int i = 0; i < index; ++i)
            QTest::keyClick(skins, Qt::Key_Down);
        QTest::keyClick(skins, Qt::Key_Return);
    };
    chooseSkin(1);
    const QImage light = screenWith(windows.form1, QStringLiteral("default-light"));
    chooseSkin(0);
    const QImage back = screenWith(windows.form1, QStringLiteral("default-back"));
    ProgramFolder::setPathForTesting(QString());
    EXPECT_TRUE(dialogs.calls().empty());

    const QRect window = windows.form1.frameGeometry();
    EXPECT_NE(light.copy(window), atStart.copy(window)) << "Light was shown";
    EXPECT_EQ(back.copy(window), atStart.copy(window));
}

// Page 4 after a run of a tall picture: the preview shows the result whole, in its proportions,
// its red top and blue bottom both on the screen, the page showing at its sides.
TEST(SkinScreenshotTest, PageFourShowsTheWholeResult)
{
    QTemporaryDir folder;
    QImage tall(300, 600, QImage::Format_RGB32);
    tall.fill(Qt::red);
    for (int y = 300; y < 600; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(tall.scanLine(y)), 300, qRgb(0, 0, 255));
    const QString picture = folder.filePath(QStringLiteral("tall.png"));
    ASSERT_TRUE(tall.save(picture));
    QDir(folder.path()).mkdir(QStringLiteral("out"));
    installSkins(folder, "default",
                 "Width=360\nHeight=760\nPath2=" + folder.filePath(QStringLiteral("out")).toUtf8() + "\n");
    ProgramFolder::setPathForTesting(folder.path());
    ScriptedDialogs dialogs;
    AllWindows windows;
    windows.form1.openFiles({picture});
    screenWith(windows.form1, QStringLiteral("page4-before"));
    QTest::mouseClick(windows.form1.findChild<QWidget *>(QStringLiteral("lbM_4")), Qt::LeftButton);
    QTest::mouseClick(windows.form1.findChild<QWidget *>(QStringLiteral("btnGo")), Qt::LeftButton);
    const QImage screen = screenWith(windows.form1, QStringLiteral("page4-result"));
    ProgramFolder::setPathForTesting(QString());
    ASSERT_TRUE(QFile::exists(folder.filePath(QStringLiteral("out/tall.jpg"))));

    const QWidget *preview = windows.form1.findChild<QWidget *>(QStringLiteral("imSample"));
    const QRect box(preview->mapToGlobal(QPoint(0, 0)), preview->size());
    const QPoint middle(box.center().x(), 0);
    EXPECT_TRUE(near(screen.pixelColor(middle.x(), box.top() + 8), Qt::red))
        << describe(screen.pixelColor(middle.x(), box.top() + 8));
    EXPECT_TRUE(near(screen.pixelColor(middle.x(), box.bottom() - 8), Qt::blue))
        << describe(screen.pixelColor(middle.x(), box.bottom() - 8));
    const QColor side = screen.pixelColor(box.left() + 4, box.center().y());
    EXPECT_FALSE(near(side, Qt::red) || near(side, Qt::blue)) << describe(side);
}

} // namespace
