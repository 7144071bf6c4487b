#include "convert/ProgressWindowModel.h"

int GaugeValue::percent() const
{
    return maxValue > 0 ? int(qint64(progress) * 100 / maxValue) : 0;
}

void ProgressWindowModel::show()
{
    if (m_timerOn)
        return; // a running timer keeps its rhythm
    m_timerOn = true;
    m_nextTick = m_clock() + TimerInterval;
}

void ProgressWindowModel::hide()
{
    m_timerOn = false;
    m_visible = false;
}

bool ProgressWindowModel::eventsProcessed()
{
    if (!m_timerOn)
        return false;
    const qint64 now = m_clock();
    if (now < m_nextTick)
        return false;
    m_nextTick = now + TimerInterval;
    if (!m_visible) {
        m_visible = true;
        m_height = layoutHeight(content.twoBarLayout);
    }
    return true;
}

int ProgressWindowModel::layoutHeight(bool twoBarLayout)
{
    const QRect &lowest = twoBarLayout ? Gauge2Rect : Gauge1Rect;
    return lowest.y() + lowest.height() + 10;
}

QPoint ProgressWindowModel::centredOver(const QRect &mainWindow, QSize size)
{
    return {mainWindow.x() + (mainWindow.width() - size.width()) / 2,
            mainWindow.y() + (mainWindow.height() - size.height()) / 2};
}

void RotationProgress::turnStarted()
{
    ProgressContent &content = m_window.content;
    content.twoBarLayout = false;
    content.caption = m_title;
    content.caption1.clear();
    content.caption2.clear();
    content.gauge1 = {3, 0};
    m_window.show();
}

void RotationProgress::stepsPlanned(int count)
{
    m_window.content.gauge1.maxValue = count;
}

void RotationProgress::stepReached(int position)
{
    m_window.content.gauge1.progress = position;
    m_processEvents();
}

void RotationProgress::turnFinished()
{
    m_window.hide();
}
