// The conversion run started from page 4, over the window's work list.
#include "app/PageConvert.h"

#include "convert/ConversionRun.h"

// Events are processed during a run, so btnGo can be pressed again: ConversionRun then does
// nothing.
void PageConvert::convert()
{
    if (ConversionRun::inProgress())
        return;
    WindowConversionHost host(lb2, pb, lbWarning, imSample, m_messages, m_settings, m_windows);
    host.setGifConversion(m_gifState, m_progressWindow);
    ConversionRun(host).run();
}
