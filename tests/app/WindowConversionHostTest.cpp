#include "Form1Fixture.h"

#include "app/ConversionTexts.h"
#include "app/WindowConversionHost.h"
#include "lang/MessageTable.h"
#include "widgets/ImageControl.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

namespace {

using WindowConversionHostTest = Form1Fixture;

// The run's side of page 4: entries from the top of lb2, the gauge and counter, the
// preview of the last output and the closing message in a box captioned as asked.
TEST_F(WindowConversionHostTest, ShowsTheRunOnPageFour)
{
    createForm();
    auto *lb2 = control<QListWidget>("lb2");
    auto *pb = control<QProgressBar>("pb");
    auto *imSample = control<ImageControl>("imSample");
    ConversionSettings pages;
    WindowConversionHost host(lb2, pb, control<QLabel>("lbWarning"), imSample, m_form->messages(),
                              [&pages] { return pages; });
    EXPECT_EQ(control<QLabel>("lbWarning")->text(), QStringLiteral("Картинка 0 из 0"));
    EXPECT_TRUE(pb->isHidden());

    lb2->addItems({"/p/one.jpg", "/p/two.bmp"});
    host.runStarted(2);
    EXPECT_FALSE(pb->isHidden());
    EXPECT_EQ(pb->maximum(), 2);
    EXPECT_EQ(host.entryCount(), 2);
    EXPECT_EQ(host.firstEntry(), QStringLiteral("/p/one.jpg"));
    EXPECT_EQ(host.workList(), (QStringList{"/p/one.jpg", "/p/two.bmp"}));
    pages.quality = 33; // the settings as the pages show them when asked
    EXPECT_EQ(host.currentSettings().quality, 33);
    host.entryStarted(1, 2);
    EXPECT_EQ(pb->value(), 1);
    EXPECT_EQ(control<QLabel>("lbWarning")->text(), QStringLiteral("Картинка 1 из 2"));

    // A tall result shows whole, in its proportions: its blue lower half reaches the bottom of
    // the preview, and the sides of the preview stay empty.
    QImage output(720, 1520, QImage::Format_RGB32);
    output.fill(Qt::red);
    for (int y = 760; y < 1520; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(output.scanLine(y)), 720, qRgb(0, 0, 255));
    host.outputWritten(QStringLiteral("/out/one.jpg"), output);
    EXPECT_EQ(imSample->picture(), output);
    QImage shown(imSample->size(), QImage::Format_ARGB32);
    shown.fill(Qt::transparent);
    imSample->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    const int middle = shown.width() / 2;
    EXPECT_EQ(shown.pixel(middle, 10), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(middle, shown.height() - 10), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(shown.pixel(5, shown.height() / 2)), 0);
    // The next run starts with an empty preview.
    host.runStarted(1);
    EXPECT_TRUE(imSample->picture().isNull());
    host.removeFirstEntry();
    EXPECT_EQ(host.firstEntry(), QStringLiteral("/p/two.bmp"));

    host.runEnded();
    EXPECT_TRUE(pb->isHidden());
    RunReport report;
    report.written = 1;
    report.outputFolder = QStringLiteral("/out");
    report.notConverted = QStringList{QStringLiteral("/p/two.bmp: повреждённая картинка BMP")};
    m_dialogs.answerChoice(1); // Open folder
    host.runFinished(report);
    report.stopped = true;
    host.runFinished(report);
    host.runCancelled();
    ASSERT_EQ(m_dialogs.calls().size(), 4u);
    const ScriptedDialogs::Call &finished = m_dialogs.calls()[0];
    EXPECT_EQ(finished.kind, ScriptedDialogs::Kind::Choice);
    EXPECT_EQ(finished.text, QStringLiteral("Конвертирование завершено.\nЗаписано файлов: 1, папка: /out\n"
                                            "Не преобразованы:\n/p/two.bmp: повреждённая картинка BMP"));
    EXPECT_EQ(finished.caption, QStringLiteral("Результат конвертирования"));
    EXPECT_EQ(finished.buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Открыть папку")}));
    EXPECT_EQ(m_dialogs.calls()[1].kind, ScriptedDialogs::Kind::ShowFolder);
    EXPECT_EQ(m_dialogs.calls()[1].text, QStringLiteral("/out"));
    EXPECT_TRUE(m_dialogs.calls()[2].text.startsWith(QStringLiteral("Конвертирование прервано.\nЗаписано файлов: 1")));
    EXPECT_EQ(m_dialogs.calls()[3].text, QStringLiteral("Конвертирование прервано."));
    EXPECT_EQ(m_dialogs.calls()[3].caption, QStringLiteral("Результат конвертирования"));
}

// The box of a failing entry names the file and the reason and offers Skip, Skip all and Stop;
// closed without a button, it stops.
TEST_F(WindowConversionHostTest, AFailingEntryAsksWhatToDo)
{
    createForm();
    WindowConversionHost host(control<QListWidget>("lb2"), control<QProgressBar>("pb"), control<QLabel>("lbWarning"),
                              control<ImageControl>("imSample"), m_form->messages(),
                              [] { return ConversionSettings(); });
    const QString reason = QStringLiteral("/p/a.jpg: это не картинка JPEG");
    const struct {
        int button;
        FailureChoice choice;
    } cases[] = {
        {0, FailureChoice::Skip}, {1, FailureChoice::SkipAll}, {2, FailureChoice::Stop}, {-1, FailureChoice::Stop}};
    for (const auto &c : cases) {
        m_dialogs.clear();
        m_dialogs.answerChoice(c.button);
        EXPECT_EQ(host.entryFailed(reason), c.choice) << c.button;
        ASSERT_EQ(m_dialogs.calls().size(), 1u);
        EXPECT_EQ(m_dialogs.calls()[0].kind, ScriptedDialogs::Kind::Error);
        EXPECT_EQ(m_dialogs.calls()[0].text, reason);
        EXPECT_EQ(m_dialogs.calls()[0].buttons,
                  (QStringList{QStringLiteral("Пропустить"), QStringLiteral("Пропустить все"),
                               QStringLiteral("Остановить")}));
    }
}

// A GIF conversion's steps in the progress window's words: the title, the frame counter and
// the step above the gauges.
TEST(GifProgressContent, WordsEachStepFromTheMessageTable)
{
    MessageTable messages;
    messages.loadDefaults();
    const struct {
        GifStepReport report;
        const char *counter;
        const char *step;
    } cases[] = {
        {{GifStep::Started, 0, 3}, "Кадр", ""},
        {{GifStep::GoingToFrame, 2, 3}, "Кадр 2 из 3", "Переходим на кадр 2"},
        {{GifStep::Turning, 2, 3}, "Кадр 2 из 3", "Поворот"},
        {{GifStep::SavingFrame, 2, 3}, "Кадр 2 из 3", "Сохранение кадра"},
        {{GifStep::FrameSaved, 2, 3}, "Кадр 2 из 3", "Сохранение кадра"},
        {{GifStep::SavingGif, 3, 3}, "Кадр 3 из 3", "Сохранение GIF"},
    };
    for (const auto &c : cases) {
        const ProgressContent content = gifProgressContent(messages, c.report);
        EXPECT_EQ(content.caption, QStringLiteral("Конвертирование GIF"));
        EXPECT_EQ(content.caption1, QString::fromUtf8(c.counter));
        EXPECT_EQ(content.caption2, QString::fromUtf8(c.step)) << c.step;
        const ProgressContent gauges = gifStepGauges(c.report);
        EXPECT_EQ(content.gauge1.progress, gauges.gauge1.progress);
        EXPECT_EQ(content.gauge2.progress, gauges.gauge2.progress);
        EXPECT_TRUE(content.twoBarLayout);
    }
}

} // namespace
