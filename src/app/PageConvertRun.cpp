// The conversion run started from page 4, over the window's work list.
#include "app/PageConvert.h"

#include "convert/ConversionRun.h"
#include "lang/MessageTable.h"

#include <QPushButton>
#include <QShortcut>

bool PageConvert::running()
{
    return ConversionRun::inProgress();
}

void PageConvert::stopRunAndClose()
{
    m_stopRequested = true;
    m_closeAfterRun = true;
}

// Events are processed during a run, so btnGo can be pressed again: it then stops the run.
void PageConvert::convertOrStop()
{
    if (running())
        m_stopRequested = true;
    else
        convert();
}

void PageConvert::convert()
{
    m_stopRequested = false;
    m_closeAfterRun = false;
    const QString caption = btnGo->text();
    btnGo->setText(m_messages.text(QStringLiteral("RunStop")));
    m_stopKey->setEnabled(true);
    WindowConversionHost host(lb2, pb, lbWarning, imSample, m_messages, m_settings, m_windows);
    host.setGifConversion(m_gifState, m_progressWindow);
    host.setRunControl({[this] { return m_stopRequested; }, [this] { return m_closeAfterRun; },
                        [this, caption] {
                            btnGo->setText(caption);
                            m_stopKey->setEnabled(false);
                        }});
    ConversionRun(host).run();
    if (m_closeAfterRun)
        window()->close();
}
