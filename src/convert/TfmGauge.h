// The progress window: a borderless sky-blue panel with a title, a second line and one or two
// gauges, shown centred over the main window while long work runs. When it appears is
// ProgressWindowModel's decision; this window shows it, with a real 20 ms timer.
#pragma once

#include "convert/ProgressWindowModel.h"
#include "widgets/ComponentRegistry.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

class MessageTable;
class QLabel;
class QProgressBar;

class TfmGauge : public QWidget {
    Q_OBJECT
public:
    // Centred over `mainWindow` when it appears; texts such as the turn's title come from
    // `messages`. The clock defaults to the system's monotonic clock.
    TfmGauge(const QWidget *mainWindow, const MessageTable &messages, ProgressWindowModel::Clock clock = {});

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
    // turn here (heading `Rotate`, one gauge) when it takes long enough for the timer to tick.
    void rotate(QImage &picture, int turns);

    QLabel *lbCaption = nullptr;
    QLabel *lbCaption1 = nullptr;
    QLabel *lbCaption2 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QLabel *lbCaption3 = nullptr;
    QProgressBar *Gauge2 = nullptr;

private:
    void createControls();
    void Timer1Timer();
    // The window as the model has it: timer, visibility, layout and contents.
    void showModel();

    const QWidget *m_mainWindow;
    const MessageTable &m_messages;
    ComponentRegistry m_components;
    ProgressWindowModel m_model;
    QTimer *Timer1 = nullptr;
};
