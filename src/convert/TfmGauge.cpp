// The progress window's components, by the object names language and skin files give them:
//
//   object name    control                              handler
//   lbCaption      the title                            (shown by showModel)
//   lbCaption1     the second line                      (shown by showModel)
//   lbCaption2     the upper gauge's caption            (shown by showModel)
//   Gauge1         the upper gauge                      (shown by showModel)
//   lbCaption3     the lower gauge's caption            (shown by showModel)
//   Gauge2         the lower gauge                      (shown by showModel)
//   Timer1         the 20 ms timer                      showWhenDue
#include "convert/TfmGauge.h"

#include "widgets/BusyCursor.h"
#include "widgets/HandlerGuard.h"
#include "widgets/Label.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>

#include <memory>

namespace {

ProgressWindowModel::Clock systemClock()
{
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return started->elapsed(); };
}

// A turn shown in the window: the model's turn progress, with the window following the model
// as the turn starts and as it ends, however it ends.
class WindowRotation : public RotationProgress {
public:
    WindowRotation(TfmGauge &window, const QString &title)
        : RotationProgress(window.model(), title, [&window] { window.processEvents(); }), m_window(window)
    {
    }

    void turnStarted() override
    {
        RotationProgress::turnStarted();
        m_window.showProgress();
    }
    void turnFinished() override
    {
        RotationProgress::turnFinished();
        m_window.hideProgress();
    }

private:
    TfmGauge &m_window;
};

} // namespace

TfmGauge::TfmGauge(const QWidget *mainWindow, ProgressWindowModel::Clock clock)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_mainWindow(mainWindow), m_components(this),
      m_model(clock ? std::move(clock) : systemClock())
{
    setObjectName(QStringLiteral("fmGauge"));
    resize(ProgressWindowModel::FormSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xa6, 0xca, 0xf0)); // sky blue
    setPalette(palette);
    setAutoFillBackground(true);
    QFont face = font();
    face.setPointSize(8);
    setFont(face);
    createControls();
}

void TfmGauge::createControls()
{
    ComponentRegistry &c = m_components;
    const QString placeholder = QStringLiteral("lbCaption");
    const auto gauge = [&c, this](const char *name, const QRect &place) {
        auto *bar = c.create<QProgressBar>(this, QString::fromLatin1(name), ComponentKind::OtherControl, place);
        bar->setRange(0, 100);
        bar->setFormat(QStringLiteral("%p%"));
        bar->setAlignment(Qt::AlignCenter);
        return bar;
    };

    lbCaption = createLabel(c, this, QStringLiteral("lbCaption"), placeholder, QRect(8, 8, 321, 25));
    QFont title = lbCaption->font();
    title.setBold(true);
    title.setPointSize(12);
    lbCaption->setFont(title);
    lbCaption->setAlignment(Qt::AlignCenter);
    lbCaption2 = createLabel(c, this, QStringLiteral("lbCaption2"), placeholder, QRect(8, 64, 0, 0));
    lbCaption3 = createLabel(c, this, QStringLiteral("lbCaption3"), placeholder, QRect(8, 104, 0, 0));
    lbCaption1 = createLabel(c, this, QStringLiteral("lbCaption1"), placeholder, QRect(8, 32, 321, 25));
    QFont bold = lbCaption1->font();
    bold.setBold(true);
    lbCaption1->setFont(bold);
    lbCaption1->setAlignment(Qt::AlignCenter);
    lbCaption2->adjustSize();
    lbCaption3->adjustSize();
    Gauge1 = gauge("Gauge1", ProgressWindowModel::Gauge1Rect);
    Gauge2 = gauge("Gauge2", ProgressWindowModel::Gauge2Rect);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(ProgressWindowModel::TimerInterval);
    m_timer->setTimerType(Qt::PreciseTimer);
    c.add(m_timer, ComponentKind::NonVisual);
    connect(m_timer, &QTimer::timeout, this, guarded([this] { showWhenDue(); }));
}

void TfmGauge::showProgress()
{
    m_model.show();
    showModel();
}

void TfmGauge::hideProgress()
{
    m_model.hide();
    showModel();
}

// A tick that came due while the events were processed counts even when the timer's own
// event is still on its way.
void TfmGauge::processEvents()
{
    showModel();
    QCoreApplication::processEvents();
    showWhenDue();
}

void TfmGauge::showWhenDue()
{
    if (!m_model.eventsProcessed())
        return;
    showModel();
    raise();
}

void TfmGauge::rotate(QImage &picture, int turns, const QString &title)
{
    const BusyCursor busy;
    WindowRotation progress(*this, title);
    RotateQuarterTurns(picture, turns, &progress);
}

void TfmGauge::showModel()
{
    if (!m_model.isTimerOn())
        m_timer->stop();
    else if (!m_timer->isActive())
        m_timer->start();

    const ProgressContent &content = m_model.content;
    lbCaption->setText(content.caption);
    lbCaption1->setText(content.caption1);
    lbCaption2->setText(content.caption2);
    lbCaption2->adjustSize();
    lbCaption3->setText(content.caption3);
    lbCaption3->adjustSize();
    Gauge1->setValue(content.gauge1.percent());
    Gauge2->setValue(content.gauge2.percent());

    if (!m_model.isVisible()) {
        hide();
        return;
    }
    if (isVisible())
        return;
    // Appearing: the layout's height cuts the lower gauge off in the one-gauge layout.
    resize(width(), m_model.height());
    if (m_mainWindow)
        move(ProgressWindowModel::centredOver(m_mainWindow->frameGeometry(), size()));
    show();
}
