#include "app/WindowConversionHost.h"

#include "app/ConversionTexts.h"
#include "convert/GifConversion.h"
#include "convert/GifProgress.h"
#include "convert/TfmGauge.h"
#include "convert/TfmRezak.h"
#include "gif/GifImage.h"
#include "lang/MessageTable.h"
#include "video/VideoDialog.h"
#include "widgets/BusyCursor.h"
#include "widgets/Dialogs.h"
#include "widgets/ImageControl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

#include <optional>

namespace {

// A GIF conversion in the window: the progress window, the busy cursor while it works, and
// the written GIF in the preview. With the real progress window its controls follow the
// model at every step; without one (a window under test) only the model keeps the state.
class WindowGifProgress : public GifWindowProgress {
public:
    WindowGifProgress(ProgressWindowModel &window, TfmGauge *fmGauge, ImageControl *preview,
                      const MessageTable &messages, std::function<bool()> stopRequested)
        : GifWindowProgress(
              window,
              [&window, fmGauge, stopRequested] {
                  if (fmGauge) {
                      fmGauge->processEvents();
                  } else {
                      QCoreApplication::processEvents();
                      window.eventsProcessed();
                  }
                  // A stop asked meanwhile abandons the GIF before it is written.
                  if (stopRequested())
                      throw RunStopped();
              },
              [&messages](const GifStepReport &report) { return gifProgressContent(messages, report); }),
          m_fmGauge(fmGauge), m_preview(preview)
    {
    }

    void conversionStarted(const GifStepReport &report) override
    {
        m_busy.emplace();
        GifWindowProgress::conversionStarted(report);
        if (m_fmGauge)
            m_fmGauge->showProgress();
    }
    void conversionEnded() override
    {
        GifWindowProgress::conversionEnded();
        if (m_fmGauge)
            m_fmGauge->hideProgress();
        m_busy.reset();
    }
    void gifWritten(const QString &, const std::shared_ptr<const TGIFImage> &gif) override
    {
        m_preview->setAnimation(gif);
    }

private:
    TfmGauge *m_fmGauge;
    ImageControl *m_preview;
    std::optional<BusyCursor> m_busy;
};

} // namespace

WindowConversionHost::WindowConversionHost(QListWidget *workList, QProgressBar *gauge, QLabel *counter,
                                           ImageControl *preview, const MessageTable &messages,
                                           std::function<ConversionSettings()> settings, ConversionWindows windows)
    : m_workList(workList), m_gauge(gauge), m_counter(counter), m_preview(preview), m_messages(messages),
      m_settings(std::move(settings)), m_windows(std::move(windows))
{
}

WindowConversionHost::~WindowConversionHost() = default;

void WindowConversionHost::setGifConversion(GifConversionState &state, ProgressWindowModel &progressWindow)
{
    m_gifState = &state;
    ProgressWindowModel &window = m_windows.fmGauge ? m_windows.fmGauge->model() : progressWindow;
    m_gifProgress = std::make_unique<WindowGifProgress>(window, m_windows.fmGauge, m_preview, m_messages,
                                                        [this] { return stopRequested(); });
}

std::unique_ptr<GifEntry> WindowConversionHost::loadGif(const QString &path)
{
    if (!m_gifState)
        return nullptr;
    return std::make_unique<GifFileEntry>(path, *m_gifState, *m_gifProgress);
}

QStringList WindowConversionHost::workList() const
{
    QStringList entries;
    for (int i = 0; i < m_workList->count(); ++i)
        entries << m_workList->item(i)->text();
    return entries;
}

int WindowConversionHost::entryCount() const
{
    return m_workList->count();
}

QString WindowConversionHost::firstEntry() const
{
    return m_workList->count() > 0 ? m_workList->item(0)->text() : QString();
}

void WindowConversionHost::removeFirstEntry()
{
    if (m_workList->count() > 0)
        delete m_workList->takeItem(0);
}

void WindowConversionHost::runStarted(int total)
{
    m_gauge->setRange(0, std::max(total, 1));
    m_gauge->setValue(0);
    m_gauge->show();
    m_preview->setPicture(QImage()); // the last run's result is not this run's
}

// The window stays painted and usable between entries.
void WindowConversionHost::entryStarted(int position, int total)
{
    m_gauge->setValue(position);
    m_counter->setText(m_messages.pictureCounter(position, total));
    QCoreApplication::processEvents();
}

// However the run ends, an error included, neither gauge stays up.
void WindowConversionHost::runEnded()
{
    m_gauge->hide();
    if (m_windows.fmGauge)
        m_windows.fmGauge->hideProgress();
    if (m_control.ended)
        m_control.ended();
}

ConversionSettings WindowConversionHost::currentSettings() const
{
    return m_settings();
}

void WindowConversionHost::outputWritten(const QString &, const QImage &picture)
{
    m_preview->setPicture(picture);
}

// The box names the file and the reason; closing it without a button stops the run.
FailureChoice WindowConversionHost::entryFailed(const QString &reason)
{
    if (m_control.closing && m_control.closing())
        return FailureChoice::Stop;
    const QStringList buttons{m_messages.text(QStringLiteral("FailSkip")),
                              m_messages.text(QStringLiteral("FailSkipAll")),
                              m_messages.text(QStringLiteral("FailStop"))};
    switch (Dialogs::current().choice(reason, QGuiApplication::applicationDisplayName(), buttons, true)) {
    case 0:
        return FailureChoice::Skip;
    case 1:
        return FailureChoice::SkipAll;
    default:
        return FailureChoice::Stop;
    }
}

bool WindowConversionHost::stopRequested() const
{
    return m_control.stopRequested && m_control.stopRequested();
}

void WindowConversionHost::runFinished(const RunReport &report)
{
    if (m_control.closing && m_control.closing())
        return;
    const QStringList buttons{m_messages.text(QStringLiteral("ButtonOK")),
                              m_messages.text(QStringLiteral("OpenFolder"))};
    if (Dialogs::current().choice(runReportText(m_messages, report), m_messages.text(QStringLiteral("RunResult")),
                                  buttons, false) == 1)
        Dialogs::current().showFolder(report.outputFolder);
}

void WindowConversionHost::runCancelled()
{
    if (m_control.closing && m_control.closing())
        return;
    Dialogs::current().message(m_messages.text(QStringLiteral("Conv1")), m_messages.text(QStringLiteral("RunResult")));
}

CropOutcome WindowConversionHost::cropStep(const QImage &source, const ConversionSettings &settings)
{
    TfmRezak *dialog = m_windows.fmRezak;
    if (!dialog)
        return ConversionHost::cropStep(source, settings);
    const CropOutcome outcome =
        runCropStep(dialog->model(), source, settings.target, settings.alwaysShowCropDialog, [this, dialog] {
            if (m_windows.applyLanguage)
                m_windows.applyLanguage(dialog->components());
            return dialog->execute();
        });
    dialog->releasePicture();
    return outcome;
}

// The video dialog opens the video before it is shown; a video that cannot be opened raises
// its error out of the run, which ends with that message and keeps the entry first in the list.
CropResult WindowConversionHost::videoEntry(const QString &path, const ConversionSettings &settings)
{
    VideoDialog *dialog = m_windows.fmFilm;
    if (!dialog)
        return ConversionHost::videoEntry(path, settings);
    dialog->openVideo(path, settings);
    if (m_windows.applyLanguage)
        m_windows.applyLanguage(dialog->components());
    if (m_windows.applySkin)
        m_windows.applySkin(dialog->components());
    switch (dialog->execute()) {
    case VideoDialog::Done:
        return CropResult::Accept;
    case VideoDialog::Skip:
        return CropResult::Skip;
    case VideoDialog::Cancel:
        break;
    }
    return CropResult::Cancel;
}

void WindowConversionHost::turnPicture(QImage &picture, int turns)
{
    if (m_windows.fmGauge)
        m_windows.fmGauge->rotate(picture, turns, m_messages.text(QStringLiteral("Rotate")));
    else
        ConversionHost::turnPicture(picture, turns);
}
