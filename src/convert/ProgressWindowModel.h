// The progress window without its widgets: its texts and gauges, the one- or two-gauge layout,
// and the 20 ms timer that keeps short work from flashing the window.
#pragma once

#include "picture/QuarterTurns.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

// A gauge: `progress` of `maxValue`, shown as a bar with its percentage.
struct GaugeValue {
    int maxValue = 100;
    int progress = 0;
    // Whole percent, rounded down; 0 while the maximum is 0 or less.
    int percent() const;
};

// What the window's controls show. It stays set while the window is hidden.
struct ProgressContent {
    QString caption;  // lbCaption, the title
    QString caption1; // lbCaption1, the second line
    QString caption2; // lbCaption2, above the first gauge
    QString caption3; // lbCaption3, above the second gauge
    bool twoBarLayout = false;
    GaugeValue gauge1;
    GaugeValue gauge2;
};

class ProgressWindowModel {
public:
    // Milliseconds from any fixed start, never going back.
    using Clock = std::function<qint64()>;

    static constexpr int TimerInterval = 20;
    static constexpr QSize FormSize{337, 155};
    static constexpr QRect Gauge1Rect{8, 80, 321, 17};
    static constexpr QRect Gauge2Rect{8, 120, 321, 17};

    explicit ProgressWindowModel(Clock clock) : m_clock(std::move(clock)) {}

    ProgressContent content;

    // Show switches the timer on (a timer already on runs on as it was); the window itself
    // appears only at the timer's first tick.
    void show();
    // Hide switches the timer off and closes the window.
    void hide();
    // Pending events are being processed: the timer ticks when its interval has passed since it
    // was switched on or last ticked. A tick shows the window and brings it to the front; a
    // window that was hidden becomes active and takes the height of its layout. Returns whether
    // the timer ticked.
    bool eventsProcessed();

    bool isTimerOn() const { return m_timerOn; }
    bool isVisible() const { return m_visible; }
    // The height the window took when it last became active (the form's until then).
    int height() const { return m_height; }

    // The bottom of the lowest gauge shown plus a margin: the lower gauge and its text are cut
    // off in the one-gauge layout.
    static int layoutHeight(bool twoBarLayout);
    // Where a window of `size` goes so that it is centred over `mainWindow`.
    static QPoint centredOver(const QRect &mainWindow, QSize size);

private:
    Clock m_clock;
    bool m_timerOn = false;
    bool m_visible = false;
    qint64 m_nextTick = 0;
    int m_height = FormSize.height();
};

// Shows a quarter turn in the progress window: the title, one gauge, a step per source line,
// and pending events processed at each step through `processEvents`.
class RotationProgress : public TurnProgress {
public:
    RotationProgress(ProgressWindowModel &window, QString title, std::function<void()> processEvents)
        : m_window(window), m_title(std::move(title)), m_processEvents(std::move(processEvents))
    {
    }

    void turnStarted() override;
    void stepsPlanned(int count) override;
    void stepReached(int position) override;
    void turnFinished() override;

private:
    ProgressWindowModel &m_window;
    QString m_title;
    std::function<void()> m_processEvents;
};
