// The frames of a video stream in presentation order: frame n is the n-th smallest time
// stamp, so frame numbers stay exact for variable frame rates and reordered (B-)frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FrameIndex {
public:
    // Records one frame's presentation time stamp and whether it is a key frame.
    void add(int64_t timestamp, bool keyFrame);
    // Sorts the time stamps and drops duplicates; call once after the last add().
    void finish();

    int frameCount() const { return int(m_timestamps.size()); }
    int64_t timestampOf(int frame) const { return m_timestamps[std::size_t(frame)]; }
    // The number of the first frame shown at or after the time stamp (the last frame for
    // stamps beyond the end).
    int frameAt(int64_t timestamp) const;
    // Whether decoding forwards from the frame `from` reaches the frame `to` (to > from)
    // without passing a key frame, so no seek is needed.
    bool sameRun(int from, int to) const;
    // The number of the last key frame before the frame; 0 when there is none.
    int keyFrameBefore(int frame) const;

private:
    std::vector<int64_t> m_timestamps;
    std::vector<int64_t> m_keyTimestamps;
};
