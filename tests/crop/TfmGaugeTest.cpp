// The progress window as a window: it stays away during short work, appears centred over the
// main window once its timer ticks during long work, takes the height of its layout, and
// never stays up after the work ends, by an error or otherwise.
#include "convert/TfmGauge.h"

#include "base/Error.h"
#include "lang/MessageTable.h"
#include "widgets/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Time that passes only as it is read: a millisecond per reading, so a turn of many steps
// outlasts the timer's interval and a turn of a few does not.
struct SteppingClock {
    qint64 now = 0;
    std::function<void()> onRead;
    ProgressWindowModel::Clock clock()
    {
        return [this] {
            if (onRead)
                onRead();
            return ++now;
        };
    }
};

// What the window looked like when it appeared.
struct Appearance {
    QRect geometry;
    QString title;
    int gauge1 = 0;
};

class AppearanceWatch : public QObject {
public:
    explicit AppearanceWatch(TfmGauge &window) : m_window(window) { window.installEventFilter(this); }
    std::vector<Appearance> seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            seen.push_back({m_window.geometry(), m_window.lbCaption->text(), m_window.Gauge1->value()});
        return false;
    }

private:
    TfmGauge &m_window;
};

class TfmGaugeTest : public ::testing::Test {
protected:
    TfmGaugeTest() { messages.loadDefaults(); }

    QImage numbered(int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, qRgb(x, y, 7));
        return picture;
    }

    QTimer *timer(TfmGauge &window) { return window.findChild<QTimer *>(QStringLiteral("Timer1")); }

    ScriptedDialogs dialogs;
    QWidget mainWindow;
    MessageTable messages;
    SteppingClock time;
};

TEST_F(TfmGaugeTest, HasItsControlsInTheirPlaces)
{
    TfmGauge window(&mainWindow, time.clock());
    EXPECT_EQ(window.objectName(), QStringLiteral("fmGauge"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.size(), QSize(337, 155));
    QStringList order;
    for (const Component &component : window.components().components())
        order << component.name();
    EXPECT_EQ(order.mid(0, 4), QStringList({"lbCaption", "lbCaption2", "lbCaption3", "lbCaption1"}));
    EXPECT_EQ(window.lbCaption->geometry(), QRect(8, 8, 321, 25));
    EXPECT_EQ(window.lbCaption1->geometry(), QRect(8, 32, 321, 25));
    EXPECT_EQ(window.lbCaption2->pos(), QPoint(8, 64));
    EXPECT_EQ(window.lbCaption3->pos(), QPoint(8, 104));
    EXPECT_EQ(window.Gauge1->geometry(), QRect(8, 80, 321, 17));
    EXPECT_EQ(window.Gauge2->geometry(), QRect(8, 120, 321, 17));
    EXPECT_EQ(timer(window)->interval(), 20);
    EXPECT_FALSE(timer(window)->isActive());
    EXPECT_TRUE(window.isHidden());
}

// A 3 x 2 turn takes two steps, far less than the timer's interval: the window never shows. A
// 200 x 100 turn takes a hundred: it shows once, titled "Поворот", one gauge high, centred over
// the main window, with the gauge on its way, and is gone when the turn is done.
TEST_F(TfmGaugeTest, AQuarterTurnShowsTheWindowOnlyWhenItTakesLong)
{
    mainWindow.setGeometry(100, 100, 750, 549);
    TfmGauge window(&mainWindow, time.clock());
    AppearanceWatch watch(window);

    QImage small = numbered(3, 2);
    window.rotate(small, 1, messages.text(QStringLiteral("Rotate")));
    EXPECT_EQ(small.size(), QSize(2, 3));
    EXPECT_TRUE(watch.seen.empty());

    QImage large = numbered(200, 100);
    window.rotate(large, 1, messages.text(QStringLiteral("Rotate")));
    EXPECT_EQ(large.size(), QSize(100, 200));
    EXPECT_EQ(large.pixel(99, 0), qRgb(0, 0, 7)); // the top-left pixel went to the top-right corner
    ASSERT_EQ(watch.seen.size(), 1u);
    EXPECT_EQ(watch.seen[0].geometry, QRect(306, 321, 337, 107));
    EXPECT_EQ(watch.seen[0].title, QStringLiteral("Поворот"));
    EXPECT_GT(watch.seen[0].gauge1, 0);
    EXPECT_LT(watch.seen[0].gauge1, 100);
    EXPECT_TRUE(window.isHidden());
    EXPECT_FALSE(timer(window)->isActive());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TfmGaugeTest, TheTwoGaugeLayoutShowsTheLowerGaugeAndItsText)
{
    TfmGauge window(&mainWindow, time.clock());
    ProgressContent &content = window.model().content;
    content.twoBarLayout = true;
    content.caption = QStringLiteral("Конвертирование GIF");
    content.caption1 = QStringLiteral("Кадр 2 из 4");
    content.caption3 = QStringLiteral("Сохранение кадра");
    content.gauge2 = {4, 2};
    window.showProgress();
    for (int i = 0; i < 25 && window.isHidden(); ++i)
        window.processEvents();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.height(), 147);
    EXPECT_EQ(window.lbCaption1->text(), QStringLiteral("Кадр 2 из 4"));
    EXPECT_EQ(window.lbCaption3->text(), QStringLiteral("Сохранение кадра"));
    EXPECT_EQ(window.lbCaption3->width(), window.lbCaption3->sizeHint().width());
    EXPECT_EQ(window.Gauge2->value(), 50);
    EXPECT_EQ(window.Gauge2->text(), QStringLiteral("50%"));

    window.hideProgress();
    EXPECT_TRUE(window.isHidden());
    EXPECT_FALSE(timer(window)->isActive());

    // The next appearance takes the layout as it is then.
    content.twoBarLayout = false;
    window.showProgress();
    for (int i = 0; i < 25 && window.isHidden(); ++i)
        window.processEvents();
    EXPECT_EQ(window.height(), 107);
    window.hideProgress();
}

// The real timer: with the system clock the window appears by itself once events have been
// processed for a while.
TEST_F(TfmGaugeTest, TheTimerShowsTheWindowWhileEventsAreProcessed)
{
    TfmGauge window(&mainWindow);
    window.showProgress();
    EXPECT_TRUE(window.isHidden());
    EXPECT_TRUE(timer(window)->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 5000));
    window.hideProgress();
    EXPECT_TRUE(window.isHidden());
    EXPECT_FALSE(timer(window)->isActive());
}

TEST_F(TfmGaugeTest, AnErrorDuringATurnLeavesNothingOnScreen)
{
    TfmGauge window(&mainWindow, time.clock());
    AppearanceWatch watch(window);
    time.onRead = [&] {
        if (time.now >= 60)
            throw AppError(QStringLiteral("Out of memory"));
    };
    QImage picture = numbered(200, 100);
    EXPECT_THROW(window.rotate(picture, 3, messages.text(QStringLiteral("Rotate"))), AppError);
    EXPECT_EQ(watch.seen.size(), 1u); // it was up when the error came
    EXPECT_TRUE(window.isHidden());
    EXPECT_FALSE(timer(window)->isActive());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
