#include "app/WindowConversionHost.h"

#include "convert/TfmGauge.h"
#include "convert/TfmRezak.h"
#include "widgets/Dialogs.h"
#include "widgets/ImageControl.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

WindowConversionHost::WindowConversionHost(QListWidget *workList, QProgressBar *gauge, QLabel *counter,
                                           ImageControl *preview, ConversionWindows windows)
    : m_workList(workList), m_gauge(gauge), m_counter(counter), m_preview(preview), m_windows(std::move(windows))
{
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
}

// The window stays painted and usable between entries.
void WindowConversionHost::entryStarted(int position, int, const QString &counterText)
{
    m_gauge->setValue(position);
    m_counter->setText(counterText);
    QCoreApplication::processEvents();
}

// However the run ends, an error included, neither gauge stays up.
void WindowConversionHost::runEnded()
{
    m_gauge->hide();
    if (m_windows.fmGauge)
        m_windows.fmGauge->hideProgress();
}

// The preview shows the output at its own size from its top-left corner, cut to its area.
void WindowConversionHost::outputWritten(const QString &, const QImage &picture)
{
    m_preview->setStretch(false);
    m_preview->setPicture(picture);
}

void WindowConversionHost::showMessage(const QString &text, const QString &caption)
{
    Dialogs::current().message(text, caption);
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

void WindowConversionHost::turnPicture(QImage &picture, int turns)
{
    if (m_windows.fmGauge)
        m_windows.fmGauge->rotate(picture, turns);
    else
        ConversionHost::turnPicture(picture, turns);
}
