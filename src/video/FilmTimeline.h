// The video dialog's two-level timeline: the whole-film bar with its range bar, whose ends
// choose the range of frames the scale below shows, and the pointers on both. Positions are
// pixels of the dialog's layout, frames are frame numbers. The film bar's frames per pixel are
// an integer quotient, so ranges chosen with the range bar are multiples of it; for a film
// shorter than the bar is wide the quotient is zero, and frames are then spread over the
// pixels in proportion instead. The scale spreads its range over its pixels from end to end.
#pragma once

#include <optional>

class FilmTimeline {
public:
    struct Layout {
        int mainLeft = 4; // the whole-film bar `shpMain`
        int mainWidth = 533;
        int markerWidth = 8; // its position marker `imPointer1`
        int scaleLeft = 8;   // the scale `imShkala`
        int scaleWidth = 529;
        int pointerWidth = 9; // the scale's pointer `imPointer`
    };
    enum class PathDrag { LeftEdge = 1, RightEdge = 2, Move = 3 };

    FilmTimeline() = default;
    explicit FilmTimeline(const Layout &layout) : m_layout(layout) {}
    const Layout &layout() const { return m_layout; }

    // A newly opened film of `filmLength` (the last frame's number): the range bar covers the
    // whole film and the scale shows all of it.
    void activate(int filmLength);

    int filmLength() const { return m_filmLength; }
    int framesPerPixel() const { return m_framesPerPixel; }
    int rangeStart() const { return m_rangeStart; }
    int rangeEnd() const { return m_rangeEnd; }
    // The numbers under the scale: its start, middle and end frame.
    int rangeMiddle() const { return m_rangeStart + (m_rangeEnd - m_rangeStart) / 2; }

    // ---- The range bar `imPath`; x is the mouse x inside it. ----
    int pathLeft() const { return m_pathLeft; }
    int pathWidth() const { return m_pathWidth; }
    // Whether x lies on one of the bar's ends (the cursor then shows a horizontal resize).
    bool onPathEdge(int x) const;
    void pathPressed(int x);
    void pathDragged(int x);

    // ---- The scale `imShkala` and its pointer, whose middle points at a pixel of the scale;
    // x is a pixel of the scale, taken onto it when it lies beyond either end. ----
    // The frame under x: the range's first frame at the scale's left end, its last at the right.
    int frameAtScale(int x) const;
    // Where the pointer goes to point at x.
    int pointerLeftAt(int x) const;
    // Where the pointer stands for the frame on display; nothing (hidden) outside the range.
    std::optional<int> pointerLeftFor(int position) const;
    // Where the whole-film bar's marker stands for the frame on display.
    int markerLeftFor(int position) const;

private:
    int rangeFramesAt(int pixels) const;
    int scalePixel(int x) const;

    Layout m_layout;
    int m_filmLength = 0;
    int m_framesPerPixel = 0;
    int m_rangeStart = 0;
    int m_rangeEnd = 0;
    int m_pathLeft = 4;
    int m_pathWidth = 533;
    int m_pathGrabX = 0;
    PathDrag m_pathDrag = PathDrag::Move;
};
