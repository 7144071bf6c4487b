// The conversion run started from page 4, over the window's work list.
#include "app/PageConvert.h"

#include "convert/ConversionRun.h"

#include <QScopeGuard>

void PageConvert::convert()
{
    if (m_running)
        return;
    m_running = true;
    const auto done = qScopeGuard([this] { m_running = false; });
    WindowConversionHost host(lb2, pb, lbWarning, imSample, m_settings, m_windows);
    host.setGifConversion(m_gifState, m_messages, m_progressWindow);
    ConversionRun(host, m_messages).run();
}
