#include "app/WindowConversionHost.h"

#include "widgets/Dialogs.h"
#include "widgets/ImageControl.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

WindowConversionHost::WindowConversionHost(QListWidget *workList, QProgressBar *gauge, QLabel *counter,
                                           ImageControl *preview)
    : m_workList(workList), m_gauge(gauge), m_counter(counter), m_preview(preview)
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

void WindowConversionHost::runEnded()
{
    m_gauge->hide();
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
