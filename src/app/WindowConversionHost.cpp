#include "app/WindowConversionHost.h"

#include "convert/GifConversion.h"
#include "convert/GifProgress.h"
#include "gif/GifImage.h"
#include "widgets/BusyCursor.h"
#include "widgets/Dialogs.h"
#include "widgets/ImageControl.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

#include <optional>

namespace {

// A GIF conversion in the window: the progress window, the busy cursor while it works, and
// the written GIF in the preview.
class WindowGifProgress : public GifWindowProgress {
public:
    WindowGifProgress(ProgressWindowModel &window, ImageControl *preview)
        : GifWindowProgress(window,
                            [&window] {
                                QCoreApplication::processEvents();
                                window.eventsProcessed();
                            }),
          m_preview(preview)
    {
    }

    void conversionStarted(const ProgressContent &content) override
    {
        m_busy.emplace();
        GifWindowProgress::conversionStarted(content);
    }
    void conversionEnded() override
    {
        GifWindowProgress::conversionEnded();
        m_busy.reset();
    }
    void gifWritten(const QString &, const std::shared_ptr<const TGIFImage> &gif) override
    {
        m_preview->setStretch(false);
        m_preview->setAnimation(gif);
    }

private:
    ImageControl *m_preview;
    std::optional<BusyCursor> m_busy;
};

} // namespace

WindowConversionHost::WindowConversionHost(QListWidget *workList, QProgressBar *gauge, QLabel *counter,
                                           ImageControl *preview)
    : m_workList(workList), m_gauge(gauge), m_counter(counter), m_preview(preview)
{
}

WindowConversionHost::~WindowConversionHost() = default;

void WindowConversionHost::setGifConversion(GifConversionState &state, const MessageTable &messages,
                                            ProgressWindowModel &progressWindow)
{
    m_gifState = &state;
    m_messages = &messages;
    m_gifProgress = std::make_unique<WindowGifProgress>(progressWindow, m_preview);
}

std::unique_ptr<GifEntry> WindowConversionHost::loadGif(const QString &path)
{
    if (!m_gifState)
        return nullptr;
    return std::make_unique<GifFileEntry>(path, *m_gifState, *m_messages, *m_gifProgress);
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
