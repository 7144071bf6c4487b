#include "Form1Fixture.h"

#include "picture/JpegCodec.h"
#include "picture/Raster.h"
#include "picture/ScaledDrawing.h"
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
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Внимание: Конвертирование завершено.")});
    EXPECT_TRUE(control<QProgressBar>("pb")->isHidden());
}

// Pending events are processed during a run, so btnGo can be pressed again meanwhile; that
// press starts nothing.
TEST_F(BtnGoTest, ConvertsTheWorkListAndRefusesASecondRunMeanwhile)
{
    auto *lb2 = control<QListWidget>("lb2");
    lb2->addItem(writePicture(QStringLiteral("a.b.bmp")));
    QTimer::singleShot(0, control<QPushButton>("btnGo"), &QPushButton::click);
    control<QPushButton>("btnGo")->click();

    EXPECT_EQ(messages(), QStringList{QStringLiteral("Внимание: Конвертирование завершено.")});
    EXPECT_EQ(lb2->count(), 0);
    EXPECT_EQ(control<QLabel>("lbWarning")->text(), QStringLiteral("Картинка 1 из 1"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("out/a.b.jpg"))));
    EXPECT_EQ(control<ImageControl>("imSample")->picture().size(), QSize(128, 96));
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

    EXPECT_EQ(messages(), QStringList{QStringLiteral("Внимание: Конвертирование завершено.\nФайлов, записанных под "
                                                     "другим именем, чтобы не заменить исходные картинки: 1.")});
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

    EXPECT_EQ(messages(), QStringList{QStringLiteral("Внимание: Конвертирование завершено.")});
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

    EXPECT_EQ(messages(), QStringList{QStringLiteral("Внимание: Конвертирование завершено.")});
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

TEST_F(BtnGoTest, AnErrorStopsTheRunWithTheFailingEntryFirst)
{
    writeFile(QStringLiteral("bad.jpg"), "not a picture");
    auto *lb2 = control<QListWidget>("lb2");
    lb2->addItems({path(QStringLiteral("bad.jpg")), writePicture(QStringLiteral("good.bmp"))});
    control<QPushButton>("btnGo")->click();

    ASSERT_EQ(m_dialogs.calls().size(), 1u);
    EXPECT_EQ(m_dialogs.calls()[0].kind, ScriptedDialogs::Kind::Error);
    ASSERT_EQ(lb2->count(), 2);
    EXPECT_EQ(lb2->item(0)->text(), path(QStringLiteral("bad.jpg")));
    EXPECT_TRUE(control<QProgressBar>("pb")->isHidden());

    // The window goes on: the next press runs again.
    delete lb2->takeItem(0);
    control<QPushButton>("btnGo")->click();
    EXPECT_EQ(m_dialogs.calls().back().text, QStringLiteral("Конвертирование завершено."));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("out/good.jpg"))));
}

} // namespace
