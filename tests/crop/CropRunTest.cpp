// Runs of the main window in the hand-picked fitting mode through the real crop dialog: what
// the user does in the dialog (frame moved, picture turned, brightness) shows in the JPEG
// files written, a cancel stops the run, and the dialog speaks the current language.
#include "../app/Form1Fixture.h"

#include "app/TerminationSignal.h"
#include "convert/TfmGauge.h"
#include "convert/TfmRezak.h"
#include "gif/GifAnimation.h"
#include "gif/GifImage.h"
#include "picture/PictureLoader.h"
#include "support/ClosingMessage.h"
#include "widgets/FolderListBox.h"
#include "widgets/ImageControl.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <deque>
#include <functional>

namespace {

// The fixture's source: a 400 x 300 picture of four flat quadrants, split at column 200 and
// row 150. It shows at 400 x 300 in the dialog, one display pixel per source pixel.
const QRgb Red = qRgb(200, 40, 40);     // top left
const QRgb Green = qRgb(40, 180, 60);   // top right
const QRgb Blue = qRgb(40, 60, 200);    // bottom left
const QRgb Yellow = qRgb(220, 200, 40); // bottom right

QRgb halved(QRgb c)
{
    return qRgb(qRed(c) / 2, qGreen(c) / 2, qBlue(c) / 2);
}

int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The first pixel along a line whose colour is nearer `after` than `before`: where JPEG's blur
// of an edge crosses the middle, which stays on the edge.
int edgeAlong(const QImage &output, QPoint start, QPoint step, QRgb before, QRgb after)
{
    QPoint p = start;
    while (output.rect().contains(p) && distance(output.pixel(p), after) >= distance(output.pixel(p), before))
        p += step;
    return step.x() ? p.x() : p.y();
}

// The output of a flat-quadrant picture (colours top left, top right, bottom left, bottom
// right). The quadrants meet at column `borderX` and row `borderY`, the first column and row
// of the right and lower ones, to within the pixel that rounding may move them. Away from the
// borders, where JPEG's blocks and halved colour resolution blur them, every pixel is within
// a JPEG's error of its quadrant's colour.
void expectQuadrants(const QImage &output, QSize size, int borderX, int borderY, const QRgb (&colours)[4])
{
    constexpr int Margin = 8;
    constexpr int Tolerance = 12;
    ASSERT_EQ(output.size(), size);
    EXPECT_NEAR(edgeAlong(output, {0, borderY / 2}, {1, 0}, colours[0], colours[1]), borderX, 1);
    EXPECT_NEAR(edgeAlong(output, {0, (borderY + size.height()) / 2}, {1, 0}, colours[2], colours[3]), borderX, 1);
    EXPECT_NEAR(edgeAlong(output, {borderX / 2, 0}, {0, 1}, colours[0], colours[2]), borderY, 1);
    EXPECT_NEAR(edgeAlong(output, {(borderX + size.width()) / 2, 0}, {0, 1}, colours[1], colours[3]), borderY, 1);
    int checked = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (std::abs(x - borderX) < Margin || std::abs(y - borderY) < Margin)
                continue;
            const QRgb want = colours[(y >= borderY ? 2 : 0) + (x >= borderX ? 1 : 0)];
            ASSERT_LE(distance(output.pixel(x, y), want), Tolerance) << "pixel " << x << "," << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, size.width() * size.height() / 2);
}

// The titles the progress window showed each time it appeared.
class AppearanceLog : public QObject {
public:
    QStringList titles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            titles << static_cast<TfmGauge *>(watched)->lbCaption->text();
        return false;
    }
};

class CropRunTest : public Form1Fixture {
protected:
    void start()
    {
        MainWindow &form = createForm();
        // The windows after the main one, in the program's order.
        m_rezak = std::make_unique<TfmRezak>();
        m_gauge = std::make_unique<TfmGauge>(&form, [this] { return ++m_now; });
        form.setConversionWindows(m_rezak.get(), m_gauge.get());
        m_gauge->installEventFilter(&m_gaugeShown);

        QDir(m_folder.path()).mkdir(QStringLiteral("out"));
        control<FolderListBox>("dlb2")->setDirectory(path(QStringLiteral("out")));
        control<SpinEdit>("seWidth")->setValue(256);
        control<SpinEdit>("seHeight")->setValue(256);
        QTest::mouseClick(control<QWidget>("im_8"), Qt::LeftButton); // keep a hand-picked part

        // Each showing of the dialog plays the next step of the script inside its modal loop.
        QObject::connect(m_rezak.get(), &TfmRezak::opened, m_rezak.get(), [this] {
            ++m_showings;
            QTimer::singleShot(0, m_rezak.get(), [this] {
                ASSERT_FALSE(m_script.empty());
                const auto step = std::move(m_script.front());
                m_script.pop_front();
                step(*m_rezak);
            });
        });
    }

    QString writeQuadrants(const QString &name) const
    {
        QImage picture(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                picture.setPixel(x, y, y < 150 ? (x < 200 ? Red : Green) : (x < 200 ? Blue : Yellow));
        const QString file = path(name);
        EXPECT_TRUE(picture.save(file, "BMP"));
        return file;
    }

    // Drags the frame with the left button from one point of the picture to another.
    static void dragFrame(TfmRezak &dialog, QPoint from, QPoint to)
    {
        const auto send = [&dialog](QEvent::Type type, QPoint inPicture, Qt::MouseButton button,
                                    Qt::MouseButtons buttons) {
            const QPoint local = inPicture - dialog.imSel->pos();
            QMouseEvent event(type, local, dialog.imSel->mapToGlobal(local), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(dialog.imSel, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    QImage output(const QString &name) const { return PictureLoader::load(path(QStringLiteral("out/") + name)); }

    QStringList messages() const
    {
        QStringList shown;
        for (const ScriptedDialogs::Call &call : m_dialogs.calls())
            shown << call.caption + QStringLiteral(": ") + call.text;
        return shown;
    }

    std::unique_ptr<TfmRezak> m_rezak;
    std::unique_ptr<TfmGauge> m_gauge;
    qint64 m_now = 0; // the progress window's clock: a millisecond per reading
    AppearanceLog m_gaugeShown;
    std::deque<std::function<void(TfmRezak &)>> m_script;
    int m_showings = 0;
};

// A square output of the landscape picture: the dialog opens with a 300 x 300 frame at the left.
// The user turns the picture clockwise (now 300 x 400, the frame free both ways), drags the
// frame 60 pixels down and darkens by half. The output is the turned picture under the frame:
// the bottom-left quadrant now top left, the border between the upper and lower halves at
// row 119.5 of 256 (it would be at 170.5 without the drag), every colour halved.
TEST_F(CropRunTest, AcceptedFrameTurnAndBrightnessShapeTheOutput)
{
    start();
    control<QListWidget>("lb2")->addItem(writeQuadrants(QStringLiteral("quad.bmp")));
    m_script.push_back([](TfmRezak &dialog) {
        EXPECT_EQ(dialog.imSel->geometry(), QRect(0, 0, 300, 300));
        dialog.seRight->click();
        EXPECT_EQ(dialog.im1->geometry(), QRect(0, 0, 300, 400));
        dragFrame(dialog, {150, 100}, {150, 160});
        EXPECT_EQ(dialog.imSel->geometry(), QRect(0, 60, 300, 300));
        dialog.tbYa->setValue(15);
        EXPECT_EQ(dialog.lbYa->text(), QStringLiteral("25%"));
        dialog.Button3->click();
    });
    control<QPushButton>("btnGo")->click();

    EXPECT_EQ(m_showings, 1);
    EXPECT_EQ(messages(), QStringList{closingMessage(1, path(QStringLiteral("out")))});
    expectQuadrants(output(QStringLiteral("quad.jpg")), {256, 256}, 128, 120,
                    {halved(Blue), halved(Red), halved(Yellow), halved(Green)});
    // The turn of the 300 source rows outlasted the progress window's timer.
    EXPECT_EQ(m_gaugeShown.titles, QStringList{QStringLiteral("Поворот")});
    EXPECT_TRUE(m_gauge->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The ways the user cancels the dialog: its Cancel button, or Esc where the keys go.
class CropCancelTest : public CropRunTest, public ::testing::WithParamInterface<void (*)(TfmRezak &)> {};

void clickCancel(TfmRezak &dialog)
{
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
}

void pressEscape(TfmRezak &dialog)
{
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndByKey, CropCancelTest, ::testing::Values(&clickCancel, &pressEscape),
                         [](const auto &way) { return way.param == &clickCancel ? "CancelButton" : "Escape"; });

// Five entries; the first is accepted with its frame dragged to the right edge (the border
// between left and right lands at column 85.5 instead of 170.5), the second is cancelled: the
// first file is written, the run stops with its message, three entries remain.
TEST_P(CropCancelTest, CancelOnTheSecondOfFiveEntriesStopsTheRun)
{
    start();
    auto *lb2 = control<QListWidget>("lb2");
    for (int i = 1; i <= 5; ++i)
        lb2->addItem(writeQuadrants(QStringLiteral("q%1.bmp").arg(i)));
    m_script.push_back([](TfmRezak &dialog) {
        dragFrame(dialog, {150, 100}, {350, 100});
        EXPECT_EQ(dialog.imSel->geometry(), QRect(100, 0, 300, 300));
        dialog.Button3->click();
    });
    m_script.push_back(GetParam());
    control<QPushButton>("btnGo")->click();

    EXPECT_EQ(m_showings, 2);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Результат конвертирования: Конвертирование прервано.")});
    expectQuadrants(output(QStringLiteral("q1.jpg")), {256, 256}, 86, 128, {Red, Green, Blue, Yellow});
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out/q2.jpg"))));
    ASSERT_EQ(lb2->count(), 4) << "the cancelled entry stays";
    EXPECT_EQ(lb2->item(0)->text(), path(QStringLiteral("q2.bmp")));
    EXPECT_EQ(control<QLabel>("lbWarning")->text(), QStringLiteral("Картинка 2 из 5"));
    EXPECT_FALSE(m_rezak->isVisible());
}

// A picture of the output's proportions needs no dialog unless "always" is ticked; then the
// dialog shows translated into the current language, and skipping writes nothing.
// A desktop session ending while the dialog waits: the dialog closes as if cancelled, the run
// stops without a question or a message, nothing is written but the settings, and the window
// closes.
TEST_F(CropRunTest, TerminationWhileTheDialogWaitsClosesEverythingWithoutAQuestion)
{
    start();
    TerminationSignal termination([this] { m_form->closeOnTermination(); });
    control<QListWidget>("lb2")->addItems(
        {writeQuadrants(QStringLiteral("a.bmp")), writeQuadrants(QStringLiteral("b.bmp"))});
    m_script.push_back([](TfmRezak &) { raise(SIGTERM); });
    control<QPushButton>("btnGo")->click();

    EXPECT_EQ(m_showings, 1);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(m_rezak->isVisible());
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_TRUE(QDir(path(QStringLiteral("out"))).isEmpty());
    EXPECT_TRUE(readFile(QStringLiteral("qvx.ini")).contains("\nWidth=256\n"));
}

TEST_F(CropRunTest, EqualProportionsShowTheTranslatedDialogOnlyWhenAlwaysTicked)
{
    QDir(m_folder.path()).mkdir(QStringLiteral("Lang"));
    writeFile(QStringLiteral("Lang/English.ini"),
              "[GENERAL]\nName=English\n[fmRezak]\nfmRezak=Cropping parameters\nButton1=Cancel\n");
    writeFile(QStringLiteral("qvx.ini"), "[GENERAL]\nLanguage=English\n");
    start();
    control<SpinEdit>("seWidth")->setValue(128);
    control<SpinEdit>("seHeight")->setValue(96);
    auto *lb2 = control<QListWidget>("lb2");

    lb2->addItem(writeQuadrants(QStringLiteral("whole.bmp")));
    control<QPushButton>("btnGo")->click();
    EXPECT_EQ(m_showings, 0);
    expectQuadrants(output(QStringLiteral("whole.jpg")), {128, 96}, 64, 48, {Red, Green, Blue, Yellow});

    control<QCheckBox>("cbAlways")->setChecked(true);
    lb2->addItem(writeQuadrants(QStringLiteral("skipped.bmp")));
    m_script.push_back([](TfmRezak &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cropping parameters"));
        EXPECT_EQ(dialog.Button1->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(dialog.Button2->text(), QStringLiteral("Пропустить"));
        EXPECT_EQ(dialog.imSel->geometry(), QRect(0, 0, 400, 300));
        dialog.Button2->click();
    });
    control<QPushButton>("btnGo")->click();
    EXPECT_EQ(m_showings, 1);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out/skipped.jpg"))));
    EXPECT_EQ(lb2->count(), 0);
    EXPECT_EQ(messages().back(), closingMessage(0, path(QStringLiteral("out"))));
}

// The progress window is up (as during a long GIF conversion) when a damaged entry ends the
// run: the error is shown and the window goes with the run.
TEST_F(CropRunTest, AnErrorEndsTheRunWithoutLeavingTheProgressWindowUp)
{
    start();
    writeFile(QStringLiteral("bad.jpg"), "not a picture");
    control<QListWidget>("lb2")->addItem(path(QStringLiteral("bad.jpg")));
    m_gauge->showProgress();
    for (int i = 0; i < 25 && m_gauge->isHidden(); ++i)
        m_gauge->processEvents();
    ASSERT_TRUE(m_gauge->isVisible());

    m_dialogs.answerChoice(2); // Stop
    control<QPushButton>("btnGo")->click();
    ASSERT_EQ(m_dialogs.calls().size(), 2u);
    EXPECT_EQ(m_dialogs.calls()[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_TRUE(m_gauge->isHidden());
    EXPECT_TRUE(control<QProgressBar>("pb")->isHidden());
}

} // namespace

// A GIF entry shares the progress window with its frame turns: the window shows the GIF's
// heading while it converts and is gone, with the busy cursor, when the run ends.
TEST_F(CropRunTest, AGifConversionShowsItsProgressInTheProgressWindow)
{
    start();
    QTest::mouseClick(control<QWidget>("Image1"), Qt::LeftButton); // stretch: no crop dialog
    // Twelve frames: long enough on the window's clock (a millisecond per reading) to show it.
    TGIFImage gif;
    prepareAnimation(gif);
    for (int i = 0; i < 12; ++i) {
        QImage frame(40, 30, QImage::Format_RGB32);
        frame.fill(QColor::fromHsv(i * 30, 200, 200));
        addAnimationFrame(gif, frame, 5);
    }
    gif.saveToFile(path(QStringLiteral("anim.gif")));
    control<QListWidget>("lb2")->addItem(path(QStringLiteral("anim.gif")));
    control<QPushButton>("btnGo")->click();

    EXPECT_EQ(m_showings, 0);
    EXPECT_EQ(messages(), QStringList{closingMessage(1, path(QStringLiteral("out")))});
    ASSERT_FALSE(m_gaugeShown.titles.isEmpty());
    EXPECT_EQ(m_gaugeShown.titles.front(), QStringLiteral("Конвертирование GIF"));
    EXPECT_TRUE(m_gauge->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    TGIFImage written;
    written.loadFromFile(path(QStringLiteral("out/anim.gif")));
    EXPECT_EQ(written.count(), 12);
    EXPECT_EQ(QSize(written.width(), written.height()), QSize(256, 256));
}
