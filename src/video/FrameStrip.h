// The frames picked for the animation, in the order they were added, and the strip of three
// thumbnail slots that shows them: which frames the slots show, which slot is highlighted,
// and which of the strip's buttons can act. Frames are numbered from 1 in the strip.
#pragma once

#include <QImage>
#include <QList>

#include <optional>

class FrameStrip {
public:
    static constexpr int kSlots = 3;

    const QList<QImage> &frames() const { return m_frames; }
    int count() const { return int(m_frames.size()); }

    void add(const QImage &frame);
    // Releases every frame; the strip starts again at its first slot.
    void clear();
    // Removes the frame shown in the highlighted slot; nothing when no slot is highlighted or
    // it shows no frame.
    void removeHighlighted();

    // The number of the frame in the first slot; 0 while the strip is empty and unplaced.
    int firstShown() const { return m_firstShown; }
    // The number of the frame a slot shows; nothing for an empty slot.
    std::optional<int> frameInSlot(int slot) const;
    void scrollBack();
    void scrollOn();

    // The highlight belongs to the slot, not to the frame: it stays when the strip scrolls.
    void highlight(int slot);
    std::optional<int> highlightedSlot() const { return m_highlighted; }

    bool canScrollBack() const { return m_firstShown > 1; }
    bool canScrollOn() const { return m_firstShown + 2 < count(); }
    bool canClear() const { return count() > 0; }
    bool canRemove() const { return count() > 0; }
    bool canAssemble() const { return count() > 0; }

private:
    void placeFirst();

    QList<QImage> m_frames;
    int m_firstShown = 0;
    std::optional<int> m_highlighted;
};
