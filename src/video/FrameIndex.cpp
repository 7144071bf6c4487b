/*
 * Collects time stamps through add(), then finish() sorts and deduplicates both lists so that
 * every lookup can binary search them.
 */
#include "video/FrameIndex.h"

#include <algorithm>
#include <iterator>

namespace {

void sortUnique(std::vector<int64_t> &values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

} // namespace

void FrameIndex::add(int64_t timestamp, bool keyFrame)
{
    m_timestamps.push_back(timestamp);
    if (keyFrame)
        m_keyTimestamps.push_back(timestamp);
}

void FrameIndex::finish()
{
    sortUnique(m_timestamps);
    sortUnique(m_keyTimestamps);
}

int FrameIndex::frameAt(int64_t timestamp) const
{
    const auto found = std::lower_bound(m_timestamps.begin(), m_timestamps.end(), timestamp);
    // Past the end lower_bound yields frameCount(), which is pulled back to the last frame.
    return std::min(int(found - m_timestamps.begin()), frameCount() - 1);
}

bool FrameIndex::sameRun(int from, int to) const
{
    const auto key = std::upper_bound(m_keyTimestamps.begin(), m_keyTimestamps.end(), timestampOf(from));
    // A key frame lying exactly at to's stamp counts as passed, so the answer is then false.
    return key == m_keyTimestamps.end() || *key > timestampOf(to);
}

int FrameIndex::keyFrameBefore(int frame) const
{
    const auto key = std::lower_bound(m_keyTimestamps.begin(), m_keyTimestamps.end(), timestampOf(frame));
    // The key before the one found is the last key strictly earlier, so a key frame gives the key
    // frame before it.
    return key == m_keyTimestamps.begin() ? 0 : frameAt(*std::prev(key));
}
