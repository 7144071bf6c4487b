#include "video/FilmTimeline.h"

#include <algorithm>
#include <cstdint>

namespace {

// `pixels` of a bar `barWidth` wide showing `frames` frames, `quotient` frames to the pixel:
// the frames they stand for. With a zero quotient the frames are spread in proportion.
int framesFor(int pixels, int quotient, int frames, int barWidth)
{
    if (quotient > 0)
        return int(std::clamp<int64_t>(int64_t(pixels) * quotient, INT32_MIN, INT32_MAX));
    return barWidth > 0 ? int(int64_t(pixels) * frames / barWidth) : 0;
}

// The inverse: how many pixels of such a bar `frames` frames take.
int pixelsFor(int frames, int quotient, int totalFrames, int barWidth)
{
    if (quotient > 0)
        return frames / quotient;
    return totalFrames > 0 ? int(int64_t(frames) * barWidth / totalFrames) : 0;
}

constexpr int kEdge = 5;          // pixels at each end of the range bar that move that end
constexpr int kMinPathWidth = 10; // the right end keeps the range bar this wide

} // namespace

void FilmTimeline::activate(int filmLength)
{
    m_filmLength = std::max(filmLength, 0);
    m_pathLeft = m_layout.mainLeft;
    m_pathWidth = m_layout.mainWidth;
    m_framesPerPixel = m_layout.mainWidth > 0 ? m_filmLength / m_layout.mainWidth : 0;
    m_rangeStart = 0;
    m_rangeEnd = m_filmLength;
}

bool FilmTimeline::onPathEdge(int x) const
{
    return x < kEdge || x > m_pathWidth - kEdge;
}

void FilmTimeline::pathPressed(int x)
{
    m_pathGrabX = x;
    m_pathDrag = x < kEdge ? PathDrag::LeftEdge : x > m_pathWidth - kEdge ? PathDrag::RightEdge : PathDrag::Move;
}

// The first frame the range bar's pixel `pixels` from the film bar's left end stands for.
int FilmTimeline::rangeFramesAt(int pixels) const
{
    return framesFor(pixels, m_framesPerPixel, m_filmLength, m_layout.mainWidth);
}

void FilmTimeline::pathDragged(int x)
{
    const int mainLeft = m_layout.mainLeft;
    switch (m_pathDrag) {
    case PathDrag::LeftEdge: {
        const int left = m_pathLeft + x - m_pathGrabX;
        if (left >= m_pathLeft + m_pathWidth || left < mainLeft)
            return;
        m_pathWidth = m_pathLeft - left + m_pathWidth;
        m_pathLeft = left;
        m_rangeStart = rangeFramesAt(m_pathLeft - mainLeft);
        break;
    }
    case PathDrag::RightEdge: {
        const int width = m_pathWidth + x - m_pathGrabX;
        if (width < kMinPathWidth || m_pathLeft + width > mainLeft + m_layout.mainWidth)
            return;
        m_pathWidth = width;
        m_pathGrabX = x;
        m_rangeEnd = rangeFramesAt(m_pathLeft - mainLeft + m_pathWidth);
        break;
    }
    case PathDrag::Move: {
        const int left = m_pathLeft + x - m_pathGrabX;
        if (left >= mainLeft && left <= mainLeft + m_layout.mainWidth - m_pathWidth)
            m_pathLeft = left;
        m_rangeStart = rangeFramesAt(m_pathLeft - mainLeft);
        m_rangeEnd = rangeFramesAt(m_pathLeft - mainLeft + m_pathWidth);
        break;
    }
    }
}

int FilmTimeline::scalePixel(int x) const
{
    return std::clamp(x, 0, std::max(m_layout.scaleWidth - 1, 0));
}

int FilmTimeline::frameAtScale(int x) const
{
    const std::int64_t lastPixel = std::max(m_layout.scaleWidth - 1, 1);
    const std::int64_t range = m_rangeEnd - m_rangeStart;
    // The nearest frame, a half to the later one.
    return m_rangeStart + int((2 * scalePixel(x) * range + lastPixel) / (2 * lastPixel));
}

int FilmTimeline::pointerLeftAt(int x) const
{
    return m_layout.scaleLeft + scalePixel(x) - m_layout.pointerWidth / 2;
}

std::optional<int> FilmTimeline::pointerLeftFor(int position) const
{
    if (position < m_rangeStart || position > m_rangeEnd)
        return std::nullopt;
    const std::int64_t lastPixel = std::max(m_layout.scaleWidth - 1, 0);
    const std::int64_t range = m_rangeEnd - m_rangeStart;
    const int x = range > 0 ? int((2 * std::int64_t(position - m_rangeStart) * lastPixel + range) / (2 * range)) : 0;
    return pointerLeftAt(x);
}

int FilmTimeline::markerLeftFor(int position) const
{
    return pixelsFor(position, m_framesPerPixel, m_filmLength, m_layout.mainWidth) + m_layout.mainLeft -
           m_layout.markerWidth / 2;
}
