/*
 * Frames sit in a list numbered from 1. m_firstShown is the number of the frame in the first slot,
 * and add, remove and scroll move it so that frameInSlot can map slots onto frames.
 */
#include "video/FrameStrip.h"

void FrameStrip::placeFirst()
{
    // Only the first frame added places the strip; later adds keep its place.
    if (count() > 0 && m_firstShown == 0)
        m_firstShown = 1;
}

void FrameStrip::add(const QImage &frame)
{
    m_frames.append(frame);
    placeFirst();
}

void FrameStrip::clear()
{
    m_frames.clear();
    m_frames.squeeze();
    m_firstShown = 0;
}

void FrameStrip::removeHighlighted()
{
    if (!m_highlighted)
        return;
    const std::optional<int> frame = frameInSlot(*m_highlighted);
    if (!frame)
        return;
    // Removing the only frame drops firstShown to 0, so the next add places the strip again.
    m_frames.removeAt(*frame - 1);
    // The strip keeps its place; once it shows past the last frame it steps back onto it.
    if (m_firstShown > count())
        m_firstShown = count();
}

std::optional<int> FrameStrip::frameInSlot(int slot) const
{
    // For example, with 5 frames and the first slot showing frame 4, slot 1 shows frame 5 and slot
    // 2 is empty.
    if (slot < 0 || slot >= kSlots || m_firstShown == 0 || m_firstShown + slot > count())
        return std::nullopt;
    return m_firstShown + slot;
}

void FrameStrip::scrollBack()
{
    if (canScrollBack())
        --m_firstShown;
}

void FrameStrip::scrollOn()
{
    if (canScrollOn())
        ++m_firstShown;
}

void FrameStrip::highlight(int slot)
{
    if (slot >= 0 && slot < kSlots)
        m_highlighted = slot;
}
