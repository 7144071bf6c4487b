// The main window's chrome: its outline, stay on top, the preview option, closing by the
// title bar and exit controls, the help file and the About window.
#include "Form1Fixture.h"

#include "app/AboutWindow.h"
#include "app/TerminationSignal.h"
#include "app/WindowOutline.h"
#include "widgets/ImageControl.h"
#include "widgets/Panel.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <csignal>
#include <functional>

namespace {

// Records the URLs the program asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

class ChromeTest : public Form1Fixture {
protected:
    void click(const char *name) { QTest::mouseClick(control<QWidget>(name), Qt::LeftButton); }
};

TEST_F(ChromeTest, TheBuiltInBackgroundShapesTheWindowWithRoundedCorners)
{
    MainWindow &form = createForm();
    const QImage background = control<ImageControl>("imFon")->picture();
    const QRegion outline = WindowOutline::fromBackground(background);
    EXPECT_EQ(form.mask(), outline);
    EXPECT_EQ(outline.boundingRect(), QRect(0, 0, 750, 549));
    for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1), QPoint(749, 0), QPoint(0, 548), QPoint(749, 548)})
        EXPECT_FALSE(outline.contains(corner)) << corner.x() << "," << corner.y();
    for (const QPoint inside : {QPoint(375, 0), QPoint(0, 274), QPoint(749, 274), QPoint(375, 548)})
        EXPECT_TRUE(outline.contains(inside)) << inside.x() << "," << inside.y();
}

TEST_F(ChromeTest, ABackgroundAllInTheKeyColourLeavesTheWindowWhole)
{
    MainWindow &form = createForm();
    QImage plain(760, 557, QImage::Format_RGB32);
    plain.fill(Qt::darkBlue);
    control<ImageControl>("imFon")->setPicture(plain);
    form.shapeWindow();
    EXPECT_TRUE(form.mask().isEmpty());
}

TEST_F(ChromeTest, StayOnTopTwiceLeavesANormalWindowWithItsOutline)
{
    MainWindow &form = createForm();
    const QRegion outline = form.mask();
    form.move(120, 80);
    click("imTop");
    EXPECT_TRUE(form.staysOnTop());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.pos(), QPoint(120, 80));
    // The pin is lit while the window stays on top.
    const QImage pinOn = control<ImageControl>("imTop")->picture();
    click("imTop");
    EXPECT_NE(control<ImageControl>("imTop")->picture(), pinOn);
    click("imTop");
    EXPECT_EQ(control<ImageControl>("imTop")->picture(), pinOn);
    click("imTop");
    EXPECT_FALSE(form.staysOnTop());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.mask(), outline);
}

TEST_F(ChromeTest, PreviewOptionShowsAndHidesThePreview)
{
    writeFile(QStringLiteral("qvx.ini"), "[GENERAL]\nPreview=0\n");
    MainWindow &form = createForm();
    auto *N3 = control<QAction>("N3");
    auto *im1 = control<QWidget>("im1");
    EXPECT_FALSE(N3->isChecked());
    // Creation restores only the mark; the preview keeps its place until the first click.
    EXPECT_FALSE(im1->isHidden());
    N3->trigger();
    EXPECT_TRUE(N3->isChecked());
    EXPECT_FALSE(im1->isHidden());
    N3->trigger();
    EXPECT_TRUE(im1->isHidden());
    // Ctrl+P is the option's shortcut.
    EXPECT_EQ(N3->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    form.close();
    EXPECT_TRUE(readFile(QStringLiteral("qvx.ini")).contains("Preview=0"));
}

TEST_F(ChromeTest, TitleBarCloseExitButtonAndItsLabelCloseTheWindow)
{
    for (const char *closer : {"imClose", "imExit", "Label29"}) {
        SCOPED_TRACE(closer);
        QFile::remove(path(QStringLiteral("qvx.ini")));
        MainWindow &form = createForm();
        click(closer);
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("qvx.ini"))));
        m_form.reset();
    }
}

// The help label, the help menu's item and F1, wherever the focus is, open the same manual:
// the one in the window's language.
TEST_F(ChromeTest, HelpOpensTheManualBesideTheProgram)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("help/ru")));
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("help/en")));
    writeFile(QStringLiteral("help/ru/index.html"), "<html lang=\"ru\"></html>");
    writeFile(QStringLiteral("help/en/index.html"), "<html lang=\"en\"></html>");
    UrlRecorder desktop;
    MainWindow &form = createForm();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    click("Label9");
    control<QAction>("MenuItem1")->trigger();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    click("lbM_3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    const QUrl manual = QUrl::fromLocalFile(QDir(m_folder.path()).filePath(QStringLiteral("help/ru/index.html")));
    EXPECT_EQ(desktop.urls, QList<QUrl>({manual, manual, manual, manual}));
    EXPECT_TRUE(m_dialogs.calls().empty());
}

// The help menu's separator stays a line even where a language file gives it the caption
// "-"; the page panels keep their captions for the language files without printing them.
TEST_F(ChromeTest, MenusAndPagesShowNoStrayTexts)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("Lang")));
    writeFile(QStringLiteral("Lang/default.ini"), "[Form1]\nN1=-\npa_3=Output settings\n");
    MainWindow &form = createForm();
    auto *separator = control<QAction>("N1");
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_EQ(separator->text(), QString());
    EXPECT_EQ(form.components().find(QStringLiteral("N1"))->caption(), QStringLiteral("-"));

    click("lbM_3");
    auto *page = control<Panel>("pa_3");
    EXPECT_EQ(page->caption(), QStringLiteral("Output settings"));
    // The page's top right corner holds nothing but the page's colour.
    const QImage shown = page->grab().toImage();
    const QRgb background = shown.pixel(page->width() - 3, 3);
    for (int y = 0; y < 20; ++y) {
        for (int x = 460; x < page->width(); ++x)
            ASSERT_EQ(shown.pixel(x, y), background) << x << "," << y;
    }
}

// Without a program to show it (no handler here), the manual's path is told, in the window's
// language; a language without a manual of its own gets the English one.
TEST_F(ChromeTest, AManualTheDesktopCannotShowIsReportedWithItsPath)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("Lang")));
    writeFile(QStringLiteral("Lang/Deutsch.ini"),
              "[GENERAL]\nName=Deutsch\n[STRINGS]\nHelpNotOpened=Kein Programm zeigt HTML: %1\n");
    writeFile(QStringLiteral("qvx.ini"), "[GENERAL]\nLanguage=Deutsch\n");
    createForm();
    click("Label9");
    ASSERT_EQ(m_dialogs.calls().size(), 1u);
    EXPECT_EQ(m_dialogs.calls()[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(m_dialogs.calls()[0].text, QStringLiteral("Kein Programm zeigt HTML: ") +
                                             QDir(m_folder.path()).filePath(QStringLiteral("help/en/index.html")));
}

TEST_F(ChromeTest, AboutIsTranslatedShownModallyAndBringsBackPageOne)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("Lang")));
    writeFile(QStringLiteral("Lang/default.ini"),
              "[fmAbout]\nLabel2=Resizes pictures for phones.\nLabel1=Renamed\nSpeedButton1=Close\n");
    AboutWindow about;
    createForm();
    click("lbM_3");
    ASSERT_TRUE(control<QWidget>("pa_1")->isHidden());

    bool shownModally = false;
    QTimer::singleShot(0, &about, [&] {
        shownModally = about.isVisible() && about.isModal();
        QTest::mouseClick(about.findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    });
    control<QAction>("N2")->trigger();
    EXPECT_TRUE(shownModally);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.size(), QSize(382, 276));
    EXPECT_EQ(about.findChild<QLabel *>(QStringLiteral("Label2"))->text(),
              QStringLiteral("Resizes pictures for phones."));
    // The program's name never changes with the language.
    EXPECT_EQ(about.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Quorvex"));
    EXPECT_EQ(about.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->text(), QStringLiteral("Close"));
    EXPECT_FALSE(control<QWidget>("pa_1")->isHidden());
    EXPECT_TRUE(control<QWidget>("pa_3")->isHidden());
}

// A desktop session ending while the About window is open closes it and the window, and the
// settings are written.
TEST_F(ChromeTest, TerminationClosesTheAboutWindowAndTheProgram)
{
    AboutWindow about;
    MainWindow &form = createForm();
    TerminationSignal termination([&form] { form.closeOnTermination(); });
    QTimer::singleShot(0, &about, [] { raise(SIGTERM); });
    control<QAction>("N2")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.isVisible(); }, 2000));
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(readFile(QStringLiteral("qvx.ini")).contains("\nLanguage="));
    EXPECT_TRUE(m_dialogs.calls().empty());
}

// OK and Esc close the About window alike, and the main window takes the keyboard back.
TEST_F(ChromeTest, AboutClosesByItsButtonAndByEscape)
{
    AboutWindow about;
    MainWindow &form = createForm();
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"OK",
         [&] { QTest::mouseClick(about.findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton); }},
        {"Esc",
         [&] {
             ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         }},
    };
    for (const auto &[way, close] : ways) {
        SCOPED_TRACE(way);
        // A window the key left open is closed after a while, so the test goes on.
        QTimer leftOpen;
        leftOpen.setSingleShot(true);
        QObject::connect(&leftOpen, &QTimer::timeout, &about, &QDialog::reject);
        bool shown = false;
        QTimer::singleShot(0, &about, [&] {
            shown = about.isVisible();
            close();
            leftOpen.start(3000);
        });
        int closedBy = -1;
        const auto connection = QObject::connect(&about, &QDialog::finished, &about, [&](int result) {
            if (closedBy < 0)
                closedBy = result;
        });
        control<QAction>("N2")->trigger();
        QObject::disconnect(connection);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(closedBy, std::string(way) == "OK" ? QDialog::Accepted : QDialog::Rejected);
        // The keys go to the main window again.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
}

} // namespace

#include "ChromeTest.moc"
