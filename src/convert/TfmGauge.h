// The progress window: a borderless sky-blue panel with a title, a second line and one or two
// gauges, shown centred over the main window while long work runs. When it appears is
// ProgressWindowModel's decision; this window shows it, with a real 20 ms timer.
#pragma once

#include "convert/ProgressWindowModel.h"
#include "widgets/ComponentRegistry.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

class TfmGauge : public QWidget {
    Q_OBJECT
public:
    // Centred over `mainWindow` when it appears. The clock defaults to the system's monotonic
    // clock.
    explicit TfmGauge(const QWidget *mainWindow, ProgressWindowModel::Clock clock = {});

    ComponentRegistry &components() { return m_components; }
    ProgressWindowModel &model() { return m_model; }

    // Show switches the timer on; the window appears at its first tick, and only while
    // pending events are processed. Hide switches the timer off and closes the window.
    void showProgress();
    void hideProgress();
    // Between steps of long work: the controls take the model's texts and gauges, pending
    // events are processed, and a tick that has come due shows the window.
    void processEvents();

    // Turns `picture` clockwise by `turns` quarter turns under the busy cursor, showing the
    // turn here (headed `title`, one gauge) when it takes long enough for the timer to tick.
    void rotate(QImage &picture, int turns, const QString &title);

    QLabel *lbCaption = nullptr;
    QLabel *lbCaption1 = nullptr;
    QLabel *lbCaption2 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QLabel *lbCaption3 = nullptr;
    QProgressBar *Gauge2 = nullptr;

private:
    void createControls();
    // Timer1's tick: shows the window once pending events are being processed.
    void showWhenDue();
    // The window as the model has it: timer, visibility, layout and contents.
    void showModel();

    const QWidget *m_mainWindow;
    ComponentRegistry m_components;
    ProgressWindowModel m_model;
    QTimer *m_timer = nullptr; // Timer1
};
