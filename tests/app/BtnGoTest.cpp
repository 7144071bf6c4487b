#include "Form1Fixture.h"

#include "picture/JpegCodec.h"
#include "picture/Raster.h"
#include "picture/ScaledDrawing.h"
#include "support/ClosingMessage.h"
#include "widgets/FolderListBox.h"
#include "widgets/ImageControl.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class BtnGoTest : public Form1Fixture {
protected:
    void SetUp() override
    {
        createForm();
        QDir(m_folder.path()).mkdir(QStringLiteral("out"));
        control<FolderListBox>("dlb2")->setDirectory(path(QStringLiteral("out")));
    }

    QString writePicture(const QString &name) const
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString file = path(name);
        EXPECT_TRUE(picture.save(file, "BMP"));
        return file;
    }

    // The closing message of a run that wrote `written` files into out/, then `more` lines.
    QString closing(int written, const QString &more = {}, bool stopped = false) const
    {
        return closingMessage(written, path(QStringLiteral("out")), more, stopped);
    }

    QStringList messages() const
    {
        QStringList shown;
        for (const ScriptedDialogs::Call &call : m_dialogs.calls())
            shown << call.caption + QStringLiteral(": ") + call.text;
        return shown;
    }
};

TEST_F(BtnGoTest, EmptyWorkListOnlySaysTheRunIsFinished)
{
    control<QPushButton>("btnGo")->click();
    EXPECT_EQ(messages(), QStringList{closing(0)});
    EXPECT_TRUE(control<QProgressBar>("pb")->isHidden());
}

// Pending events are processed during a run, so btnGo can be pressed again meanwhile: it reads
// Stop then, and a press (or Esc) stops the run after the entry under way; the entries not
// reached stay in the list and the closing message says what was done.
TEST_F(BtnGoTest, APressOnStopOrEscDuringARunStopsItAfterTheEntryUnderWay)
{
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    auto *btnGo = control<QPushButton>("btnGo");
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Stop");
        m_dialogs.clear();
        for (const QString &file : QDir(path(QStringLiteral("out"))).entryList(QDir::Files))
            QFile::remove(path(QStringLiteral("out/") + file));
        auto *lb2 = control<QListWidget>("lb2");
        lb2->clear();
        lb2->addItems({writePicture(QStringLiteral("a.b.bmp")), writePicture(QStringLiteral("c.bmp")),
                       writePicture(QStringLiteral("d.bmp"))});
        QString captionDuringRun;
        auto *pb = control<QProgressBar>("pb");
        const QMetaObject::Connection stopper =
            QObject::connect(pb, &QProgressBar::valueChanged, pb, [&](int position) {
                if (position != 2)
                    return;
                captionDuringRun = btnGo->text();
                if (escape)
                    QTest::keyClick(m_form.get(), Qt::Key_Escape);
                else
                    QTest::mouseClick(btnGo, Qt::LeftButton);
            });
        QTest::mouseClick(btnGo, Qt::LeftButton);
        QObject::disconnect(stopper);

        EXPECT_EQ(captionDuringRun, QStringLiteral("Остановить"));
        EXPECT_EQ(btnGo->text(), QStringLiteral("Конвертировать"));
        EXPECT_EQ(messages(), QStringList{closing(1, {}, true)});
        EXPECT_EQ(lb2->count(), 2);
        EXPECT_EQ(QDir(path(QStringLiteral("out"))).entryList(QDir::Files), QStringList{QStringLiteral("a.b.jpg")});
        EXPECT_EQ(control<ImageControl>("imSample")->picture().size(), QSize(128, 96));
    }
}

// Closing the window during a run asks first; yes stops the run and closes the window, without
// the closing message; no lets the run go on.
TEST_F(BtnGoTest, ClosingTheWindowDuringARunAsksAndStopsIt)
{
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "yes" : "no");
        m_dialogs.clear();
        auto *lb2 = control<QListWidget>("lb2");
        lb2->clear();
        lb2->addItems({writePicture(QStringLiteral("a.bmp")), writePicture(QStringLiteral("b.bmp"))});
        m_dialogs.answerQuestion(quit);
        auto *pb = control<QProgressBar>("pb");
        const QMetaObject::Connection closer = QObject::connect(pb, &QProgressBar::valueChanged, pb, [&](int position) {
            if (position == 2)
                m_form->close();
        });
        m_form->show();
        QTest::mouseClick(control<QPushButton>("btnGo"), Qt::LeftButton);
        QObject::disconnect(closer);

        ASSERT_GE(m_dialogs.calls().size(), 1u);
        EXPECT_EQ(m_dialogs.calls()[0].kind, ScriptedDialogs::Kind::Question);
        EXPECT_EQ(m_dialogs.calls()[0].text, QStringLiteral("Идёт конвертирование. Остановить его и выйти?"));
        EXPECT_EQ(m_form->isVisible(), !quit);
        EXPECT_EQ(messages().size(), quit ? 1 : 2) << messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lb2->count(), quit ? 1 : 0);
    }
}

// Page 3's "exact pixels" box, ticked by the user, makes the run write the classic picture:
// nearest pixels; untouched, the picture is scaled smoothly.
TEST_F(BtnGoTest, TheExactPixelsBoxMakesTheClassicPicture)
{
    QImage checkers(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            checkers.setPixel(x, y, (x + y) % 2 ? qRgb(250, 250, 250) : qRgb(10, 10, 120));
    ASSERT_TRUE(checkers.save(path(QStringLiteral("checkers.bmp")), "BMP"));
    const auto expected = [&](Pipeline pipeline) {
        QImage target = Raster::newPicture(128, 96);
        drawScaled(target, target.rect(), checkers, pipeline);
        return JpegCodec::encode(target, 80);
    };
    auto *classic = control<QCheckBox>("cbClassic");
    for (const Pipeline pipeline : {Pipeline::Smooth, Pipeline::Classic}) {
        if (pipeline == Pipeline::Classic)
            QTest::mouseClick(classic, Qt::LeftButton, {}, QPoint(8, classic->height() / 2));
        EXPECT_EQ(classic->isChecked(), pipeline == Pipeline::Classic);
        control<QListWidget>("lb2")->addItem(path(QStringLiteral("checkers.bmp")));
        control<QPushButton>("btnGo")->click();
        EXPECT_EQ(readFile(QStringLiteral("out/checkers.jpg")), expected(pipeline));
        QFile::remove(path(QStringLiteral("out/checkers.jpg")));
    }
}

// With the output folder equal to the pictures' folder the picture is kept, its output takes
// the next free name, and the closing message counts it.
TEST_F(BtnGoTest, AnOutputNeverReplacesItsSourcePicture)
{
    control<FolderListBox>("dlb2")->setDirectory(m_folder.path());
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    writeFile(QStringLiteral("IMG.jpg"), JpegCodec::encode(picture, 90));
    const QByteArray original = readFile(QStringLiteral("IMG.jpg"));
    control<QListWidget>("lb2")->addItem(path(QStringLiteral("IMG.jpg")));
    control<QPushButton>("btnGo")->click();

    EXPECT_EQ(messages(), QStringList{QStringLiteral("Результат конвертирования: Конвертирование завершено.\n"
                                                     "Записано файлов: 1, папка: %1\nФайлов, записанных под "
                                                     "другим именем, чтобы не заменить исходные картинки: 1.")
                                          .arg(m_folder.path())});
    EXPECT_EQ(readFile(QStringLiteral("IMG.jpg")), original);
    EXPECT_EQ(JpegCodec::decodeFile(path(QStringLiteral("IMG (2).jpg"))).size(), QSize(128, 96));
}

// The window stays usable during a run: a size typed on page 2 while the first entry
// converts applies from the next entry on.
TEST_F(BtnGoTest, ASizeTypedDuringARunAppliesFromTheNextEntry)
{
    auto *lb2 = control<QListWidget>("lb2");
    lb2->addItems({writePicture(QStringLiteral("first.bmp")), writePicture(QStringLiteral("second.bmp"))});
    const auto type = [](SpinEdit *edit, const QString &value) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, value);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    auto *pb = control<QProgressBar>("pb");
    QObject::connect(pb, &QProgressBar::valueChanged, pb, [&](int position) {
        if (position == 2) {
            type(control<SpinEdit>("seWidth"), QStringLiteral("64"));
            type(control<SpinEdit>("seHeight"), QStringLiteral("64"));
        }
    });
    control<QPushButton>("btnGo")->click();

    EXPECT_EQ(messages(), QStringList{closing(2)});
    EXPECT_EQ(JpegCodec::decodeFile(path(QStringLiteral("out/first.jpg"))).size(), QSize(128, 96));
    EXPECT_EQ(JpegCodec::decodeFile(path(QStringLiteral("out/second.jpg"))).size(), QSize(64, 64));
}

// A GIF entry is converted frame by frame; the preview plays the result, and the next still
// picture written stops it.
TEST_F(BtnGoTest, AGifEntryBecomesAnAnimatedGifThatThePreviewPlays)
{
    const QString gifPath = writeRedBlueGif(QStringLiteral("Anim.GIF"), QSize(40, 30));
    auto *lb2 = control<QListWidget>("lb2");
    lb2->addItems({gifPath});
    control<QPushButton>("btnGo")->click();

    EXPECT_EQ(messages(), QStringList{closing(1)});
    TGIFImage written;
    written.loadFromFile(path(QStringLiteral("out/Anim.gif")));
    ASSERT_EQ(written.count(), 2);
    EXPECT_EQ(QSize(written.width(), written.height()), QSize(128, 96));
    auto *imSample = control<ImageControl>("imSample");
    EXPECT_TRUE(imSample->isPlaying());
    EXPECT_EQ(imSample->picture().size(), QSize(128, 96));
    EXPECT_EQ(imSample->picture().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    lb2->addItems({writePicture(QStringLiteral("still.bmp"))});
    control<QPushButton>("btnGo")->click();
    EXPECT_FALSE(imSample->isPlaying());
}

// Stop during a GIF's frames abandons it: nothing is written under its name, and the GIF stays
// first in the list.
TEST_F(BtnGoTest, StopDuringAGifAbandonsItWithoutAFile)
{
    auto *lb2 = control<QListWidget>("lb2");
    lb2->addItems({writeRedBlueGif(QStringLiteral("Anim.GIF"), QSize(40, 30)), writePicture(QStringLiteral("b.bmp"))});
    auto *btnGo = control<QPushButton>("btnGo");
    // Fires at every pass of the event loop: the first is the run's before the GIF, the third
    // one of the GIF's own steps.
    QTimer everyPass;
    int passes = 0;
    QObject::connect(&everyPass, &QTimer::timeout, [&] {
        if (++passes == 3)
            QTest::mouseClick(btnGo, Qt::LeftButton);
    });
    everyPass.start(0);
    QTest::mouseClick(btnGo, Qt::LeftButton);
    everyPass.stop();

    ASSERT_GE(passes, 3);
    EXPECT_EQ(messages(), QStringList{closing(0, {}, true)});
    EXPECT_EQ(lb2->count(), 2);
    EXPECT_TRUE(QDir(path(QStringLiteral("out"))).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(btnGo->text(), QStringLiteral("Конвертировать"));
}

// A failing entry's box names the file and the reason and offers Skip, Skip all and Stop; Stop
// ends the run with the failing entry first in the list, and the window goes on; Skip goes on with
// the next entry, and the closing message lists the entry not converted.
TEST_F(BtnGoTest, AFailingEntryIsSkippedOrStopsTheRun)
{
    writeFile(QStringLiteral("bad.jpg"), "not a picture");
    const QString reason = path(QStringLiteral("bad.jpg")) + QStringLiteral(": это не картинка JPEG");
    auto *lb2 = control<QListWidget>("lb2");
    lb2->addItems({path(QStringLiteral("bad.jpg")), writePicture(QStringLiteral("good.bmp"))});
    m_dialogs.answerChoice(2); // Stop
    QTest::mouseClick(control<QPushButton>("btnGo"), Qt::LeftButton);

    ASSERT_EQ(m_dialogs.calls().size(), 2u);
    EXPECT_EQ(m_dialogs.calls()[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(m_dialogs.calls()[0].text, reason);
    EXPECT_EQ(messages()[1], closing(0, QStringLiteral("Не преобразованы:\n") + reason, true));
    ASSERT_EQ(lb2->count(), 2);
    EXPECT_EQ(lb2->item(0)->text(), path(QStringLiteral("bad.jpg")));
    EXPECT_TRUE(control<QProgressBar>("pb")->isHidden());

    // The window goes on: the next press runs again, and Skip leaves the bad entry behind.
    m_dialogs.clear();
    m_dialogs.answerChoice(0); // Skip
    QTest::mouseClick(control<QPushButton>("btnGo"), Qt::LeftButton);
    EXPECT_EQ(messages(), (QStringList{QGuiApplication::applicationDisplayName() + QStringLiteral(": ") + reason,
                                       closing(1, QStringLiteral("Не преобразованы:\n") + reason)}));
    EXPECT_EQ(lb2->count(), 0);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("out/good.jpg"))));
}

// An output the file system refuses (here a folder in the way of its name) fails its entry
// with the file and the system's reason, worded alike for a JPEG and a GIF output; Skip all
// goes on without asking again, and no temporary file stays behind.
TEST_F(BtnGoTest, AnOutputTheSystemRefusesNamesTheFileAndTheReason)
{
    QDir out(path(QStringLiteral("out")));
    ASSERT_TRUE(out.mkpath(QStringLiteral("still.jpg/inside")));
    ASSERT_TRUE(out.mkpath(QStringLiteral("anim.gif/inside")));
    auto *lb2 = control<QListWidget>("lb2");
    lb2->addItems({writePicture(QStringLiteral("still.bmp")),
                   writeRedBlueGif(QStringLiteral("anim.gif"), QSize(40, 30)),
                   writePicture(QStringLiteral("good.bmp"))});
    m_dialogs.answerChoice(1); // Skip all
    QTest::mouseClick(control<QPushButton>("btnGo"), Qt::LeftButton);

    const auto refused = [&](const QString &name) {
        return QStringLiteral("Не удаётся создать файл %1: Это папка").arg(out.filePath(name));
    };
    ASSERT_EQ(m_dialogs.calls().size(), 2u);
    EXPECT_EQ(m_dialogs.calls()[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(m_dialogs.calls()[0].text, refused(QStringLiteral("still.jpg")));
    EXPECT_EQ(messages()[1], closing(1, QStringLiteral("Не преобразованы:\n") + refused(QStringLiteral("still.jpg")) +
                                            QLatin1Char('\n') + refused(QStringLiteral("anim.gif"))));
    EXPECT_EQ(out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("anim.gif"), QStringLiteral("good.jpg"), QStringLiteral("still.jpg")}));
}

} // namespace
