// The skin menu of the main window and the skins on the real windows: items from Skins/,
// marking whatever the letter case, choosing a skin with the keyboard, the About window and
// the video dialog taking it when shown, and the template tools.
#include "../video/NumberedVideo.h"
#include "Form1Fixture.h"

#include "app/AllWindows.h"
#include "app/BuiltInArt.h"
#include "app/WindowConversionHost.h"
#include "app/WindowOutline.h"
#include "skins/ApplySkin.h"
#include "skins/SaveSkinTemplate.h"
#include "widgets/ImageControl.h"
#include "widgets/ProgramWindows.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

QColor fontColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, widget->foregroundRole());
}

class SkinMenuTest : public Form1Fixture {
protected:
    SkinMenuTest() { QDir(m_folder.path()).mkpath(QStringLiteral("Skins/blue")); }

    QList<QAction *> skinItems() const { return control<QAction>("mSkin")->menu()->actions(); }
    QStringList marks() const
    {
        QStringList marked;
        for (QAction *item : skinItems())
            marked << (item->isChecked() ? item->objectName() : QStringLiteral("-"));
        return marked;
    }

    void writePicture(const QString &name, const QImage &picture) const { ASSERT_TRUE(picture.save(path(name))); }

    // The settings key opens its menu; Down twice reaches the skin submenu, Right opens it,
    // Down moves to the item and Return chooses it.
    void chooseSkin(int index) const
    {
        QTest::mouseClick(control<QWidget>("imProp"), Qt::LeftButton);
        auto *settings = m_form->findChild<QMenu *>(QStringLiteral("pmSettings"));
        ASSERT_TRUE(settings->isVisible());
        QTest::keyClick(settings, Qt::Key_Down);
        QTest::keyClick(settings, Qt::Key_Down);
        QTest::keyClick(settings, Qt::Key_Right);
        QMenu *skins = control<QAction>("mSkin")->menu();
        ASSERT_TRUE(skins->isVisible());
        for (int i = 0; i < index; ++i)
            QTest::keyClick(skins, Qt::Key_Down);
        QTest::keyClick(skins, Qt::Key_Return);
    }
};

TEST_F(SkinMenuTest, ItemsFollowTheFilesAndTheStoredNameIsMarkedWhateverItsCase)
{
    writeFile(QStringLiteral("Skins/blue.ini"), "[GENERAL]\nName=Blue\n");
    writeFile(QStringLiteral("Skins/Light.ini"), "[Form1]\nLabel9_Left=40\n");
    writeFile(QStringLiteral("Skins/notes.txt"), "[GENERAL]\nName=Notes\n");
    struct Case {
        const char *stored;
        QStringList marks;
    };
    const Case cases[] = {{"Blue", {"Skin0", "-"}}, {"LIGHT", {"-", "Skin1"}}, {"default", {"-", "-"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        writeFile(QStringLiteral("qvx.ini"), QByteArray("[GENERAL]\nSkin=") + c.stored + "\n");
        MainWindow &form = createForm();
        const QList<QAction *> items = skinItems();
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[0]->text(), QStringLiteral("Blue"));
        EXPECT_EQ(items[1]->text(), QStringLiteral("Неизвестный"));
        EXPECT_EQ(Component::tagOf(items[1]), 1);
        EXPECT_TRUE(items[0]->actionGroup()->isExclusive());
        EXPECT_EQ(form.components().find(QStringLiteral("Skin0")), nullptr);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(form.skinName(), QString::fromLatin1(c.stored));
    }
}

// Choosing a skin applies it at once: its background gives the window a new outline, its
// colours show, page 1 comes back; closing stores the choice.
TEST_F(SkinMenuTest, ChoosingASkinReshapesTheWindowShowsPageOneAndIsSavedOnClosing)
{
    QImage background(760, 557, QImage::Format_RGB32);
    background.fill(Qt::green);
    QPainter(&background).fillRect(QRect(100, 0, 550, 549), Qt::white);
    writePicture(QStringLiteral("Skins/blue/fon.bmp"), background);
    writeFile(QStringLiteral("Skins/blue.ini"), "[GENERAL]\nName=Blue\n[Form1]\nLabel9_FontColor=255\n");
    writeFile(QStringLiteral("Skins/Other.ini"), "[GENERAL]\nName=Other\n");
    MainWindow &form = createForm();
    QTest::mouseClick(control<QWidget>("lbM_3"), Qt::LeftButton);
    ASSERT_TRUE(control<QWidget>("pa_1")->isHidden());

    chooseSkin(0);
    EXPECT_EQ(form.skinName(), QStringLiteral("blue"));
    EXPECT_EQ(marks(), (QStringList{"Skin0", "-"}));
    EXPECT_EQ(fontColour(control<QLabel>("Label9")), QColor(Qt::red));
    EXPECT_EQ(form.mask(), QRegion(100, 0, 550, 549));
    EXPECT_FALSE(control<QWidget>("pa_1")->isHidden());
    EXPECT_TRUE(control<QWidget>("pa_3")->isHidden());

    form.close();
    EXPECT_EQ(
        IniFile(path(QStringLiteral("qvx.ini"))).readString(QStringLiteral("GENERAL"), QStringLiteral("Skin"), {}),
        QStringLiteral("blue"));
    EXPECT_TRUE(m_dialogs.calls().empty());
}

// The stay-on-top key keeps its mark over the skin's own picture of it.
TEST_F(SkinMenuTest, TheStayOnTopKeyStaysLitOverTheSkinsPicture)
{
    QImage key(16, 16, QImage::Format_RGB32);
    key.fill(Qt::darkCyan);
    writePicture(QStringLiteral("Skins/blue/top.bmp"), key);
    writeFile(QStringLiteral("Skins/blue.ini"), "[GENERAL]\nName=Blue\n");
    createForm();
    auto *imTop = control<ImageControl>("imTop");
    QTest::mouseClick(imTop, Qt::LeftButton);
    chooseSkin(0);
    EXPECT_EQ(imTop->picture(), BuiltInArt::lit(key));
    QTest::mouseClick(imTop, Qt::LeftButton);
    EXPECT_EQ(imTop->picture(), key);
}

// A picture of the skin that cannot be read is reported at start, and the start goes on with
// what the skin set before it.
TEST_F(SkinMenuTest, AnUnreadablePictureAtStartIsReportedAndTheStartGoesOn)
{
    writeFile(QStringLiteral("Skins/default.ini"), "[Form1]\nLabel9_Left=40\nImageFon=Skins\\default\\fon.bmp\n");
    QDir(m_folder.path()).mkpath(QStringLiteral("Skins/default"));
    writeFile(QStringLiteral("Skins/default/fon.bmp"), "BM broken");
    MainWindow &form = createForm();
    ASSERT_EQ(m_dialogs.calls().size(), 1u);
    EXPECT_EQ(m_dialogs.calls()[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_TRUE(m_dialogs.calls()[0].text.contains(QStringLiteral("fon.bmp: повреждённый файл или не картинка BMP")))
        << m_dialogs.calls()[0].text.toStdString();
    EXPECT_EQ(control<QLabel>("Label9")->x(), 40);
    EXPECT_TRUE(form.isVisible());
}

// Opening the About window while page 3 is shown: the About window takes the skin, and the
// main window shows page 1.
TEST_F(SkinMenuTest, AboutTakesTheSkinWhenShownAndBringsBackPageOne)
{
    writeFile(QStringLiteral("qvx.ini"), "[GENERAL]\nSkin=blue\n");
    writeFile(QStringLiteral("Skins/blue.ini"), "[fmAbout]\nLabel2_FontColor=255\nLabel2_Top=70\n");
    AllWindows windows;
    m_form.reset();
    windows.form1.show();
    QTest::mouseClick(windows.form1.findChild<QWidget *>(QStringLiteral("lbM_3")), Qt::LeftButton);
    auto *label2 = windows.fmAbout.findChild<QLabel *>(QStringLiteral("Label2"));
    EXPECT_NE(label2->y(), 70);

    QTimer::singleShot(0, &windows.fmAbout, [&] {
        QTest::mouseClick(windows.fmAbout.findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    });
    QTest::mouseClick(windows.form1.findChild<QWidget *>(QStringLiteral("imHelp")), Qt::LeftButton);
    auto *help = windows.form1.findChild<QMenu *>(QStringLiteral("pmHelp"));
    QTest::keyClick(help, Qt::Key_Down);
    QTest::keyClick(help, Qt::Key_Down);
    QTest::keyClick(help, Qt::Key_Return);
    EXPECT_EQ(label2->y(), 70);
    EXPECT_EQ(fontColour(label2), QColor(Qt::red));
    EXPECT_FALSE(windows.form1.findChild<QWidget *>(QStringLiteral("pa_1"))->isHidden());
    EXPECT_TRUE(windows.form1.findChild<QWidget *>(QStringLiteral("pa_3"))->isHidden());
}

// A skin applies over the designed look, not over the skin before it: choosing a skin that names
// nothing after one that moved a label, coloured it and gave a page its picture brings the designed
// label and page back; the fitting mode chosen meanwhile stays shown as chosen.
TEST_F(SkinMenuTest, ASkinChosenAfterAnotherStartsFromTheDesignedLook)
{
    QImage paper(8, 8, QImage::Format_RGB32);
    paper.fill(QColor(250, 240, 200));
    QDir(m_folder.path()).mkpath(QStringLiteral("Skins/warm"));
    writePicture(QStringLiteral("Skins/warm/page.png"), paper);
    writeFile(QStringLiteral("Skins/plain.ini"), "[GENERAL]\nName=Plain\n");
    writeFile(QStringLiteral("Skins/warm.ini"), "[GENERAL]\nName=Warm\n[Form1]\nLabel9_Left=40\n"
                                                "Label9_FontColor=255\nimPa_1_Path=page.png\n");
    createForm();
    auto *label = control<QLabel>("Label9");
    auto *page = control<ImageControl>("imPa_1");
    const int designedLeft = label->x();
    const QColor designedColour = fontColour(label);
    const QImage designedPage = page->picture();
    ASSERT_NE(designedLeft, 40);

    chooseSkin(1); // Warm
    EXPECT_EQ(label->x(), 40);
    EXPECT_EQ(fontColour(label), QColor(Qt::red));
    EXPECT_EQ(page->picture(), paper);
    QTest::mouseClick(control<QWidget>("Image3"), Qt::LeftButton);

    chooseSkin(0); // Plain
    EXPECT_EQ(label->x(), designedLeft);
    EXPECT_EQ(fontColour(label), designedColour);
    EXPECT_EQ(page->picture(), designedPage);
    EXPECT_TRUE(control<QLabel>("lb_3")->font().bold());
    EXPECT_FALSE(control<QLabel>("lb_7")->font().bold());
}

// The run opens a video's dialog with the current language and then the current skin.
TEST_F(SkinMenuTest, TheVideoDialogTakesTheSkinWhenItOpens)
{
    const QString video = path(QStringLiteral("film.avi"));
    ASSERT_EQ(NumberedVideo::make(video, 5, {QStringLiteral("-c:v"), QStringLiteral("mjpeg")}), QString());
    QImage play(25, 25, QImage::Format_RGB32);
    play.fill(Qt::magenta);
    writePicture(QStringLiteral("Skins/blue/play.bmp"), play);
    writeFile(QStringLiteral("Skins/blue.ini"), "[fmFilm]\nimPlay_Path=play.bmp\nLabel5_FontColor=255\n");
    writeFile(QStringLiteral("qvx.ini"), "[GENERAL]\nSkin=blue\n");
    AllWindows windows;
    QListWidget workList;
    workList.addItem(video);
    QStringList steps;
    ConversionWindows conversionWindows{nullptr, nullptr, &windows.fmFilm,
                                        [&](ComponentRegistry &) { steps << QStringLiteral("language"); },
                                        [&](ComponentRegistry &window) {
                                            steps << QStringLiteral("skin");
                                            applySkin(window, QStringLiteral("blue"));
                                        }};
    WindowConversionHost host(&workList, nullptr, nullptr, nullptr, windows.form1.messages(), {}, conversionWindows);
    QImage shown;
    QTimer::singleShot(0, &windows.fmFilm, [&] {
        shown = windows.fmFilm.imPlay->picture();
        QTest::mouseClick(windows.fmFilm.skipButton, Qt::LeftButton); // "Пропустить"
    });
    EXPECT_EQ(host.videoEntry(video, ConversionSettings{}), CropResult::Skip);
    EXPECT_EQ(steps, (QStringList{"language", "skin"}));
    EXPECT_EQ(shown, play);
    EXPECT_EQ(fontColour(windows.fmFilm.components().get<QLabel>(QStringLiteral("Label5"))), QColor(Qt::red));
}

// Ctrl+Shift+S writes the skin template of every window in the program's order into the
// current skin's file; the hidden BitBtn1 writes the main window's alone.
TEST_F(SkinMenuTest, TheKeyAndTheHiddenButtonsWriteTheTemplates)
{
    writeFile(QStringLiteral("qvx.ini"), "[GENERAL]\nSkin=Mine\n");
    writeFile(QStringLiteral("Skins/Mine.ini"), "[GENERAL]\nName=Mine\n[Form1]\nImageFon=Skins\\Mine\\x.bmp\n");
    AllWindows windows;
    windows.form1.show();
    windows.form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.form1));
    QTest::keyClick(&windows.form1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const IniFile file(path(QStringLiteral("Skins/Mine.ini")));
    EXPECT_EQ(file.sectionNames(), (QStringList{"GENERAL", "Form1", "fmAbout", "fmRezak", "fmFilm", "fmGauge"}));
    EXPECT_EQ(file.readString(QStringLiteral("Form1"), QStringLiteral("ImageFon"), {}),
              QStringLiteral("Skins\\Mine\\x.bmp"));
    EXPECT_EQ(file.readString(QStringLiteral("Form1"), QStringLiteral("pa_1_Top"), {}), QStringLiteral("49"));
    EXPECT_EQ(file.readString(QStringLiteral("fmRezak"), QStringLiteral("imWhite_Top"), {}), QStringLiteral("496"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Lang/default.ini"))));

    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Skins/Mine.ini"))));
    windows.form1.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
    EXPECT_EQ(IniFile(path(QStringLiteral("Skins/Mine.ini"))).sectionNames(), QStringList{"Form1"});

    // The other hidden button writes the language templates, then the skins'.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("Lang")));
    windows.form1.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    EXPECT_TRUE(IniFile(path(QStringLiteral("Lang/default.ini"))).sectionExists(QStringLiteral("fmGauge")));
    EXPECT_TRUE(IniFile(path(QStringLiteral("Skins/Mine.ini"))).sectionExists(QStringLiteral("fmGauge")));
    EXPECT_TRUE(m_dialogs.calls().empty());
}

// Applying the template written from the program's windows changes none of their values.
TEST_F(SkinMenuTest, EveryWindowTakesItsOwnTemplateBackUnchanged)
{
    struct Look {
        QString name;
        QRect geometry;
        QFont font;
        QPalette palette;
        bool operator==(const Look &) const = default;
    };
    AllWindows windows;
    auto look = [] {
        std::vector<Look> looks;
        for (ComponentRegistry *window : ProgramWindows::registries()) {
            for (const Component &component : window->components()) {
                if (auto *widget = qobject_cast<QWidget *>(component.object()))
                    looks.push_back({component.name(), widget->geometry(), widget->font(), widget->palette()});
            }
        }
        return looks;
    };
    const std::vector<Look> before = look();
    IniFile file(path(QStringLiteral("Skins/default.ini")));
    saveSkinTemplates(ProgramWindows::registries(), file);
    for (ComponentRegistry *window : ProgramWindows::registries())
        applySkin(*window, QStringLiteral("default"));
    const std::vector<Look> after = look();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i] == before[i]) << before[i].name.toStdString();
}

} // namespace
