// The size limit's search finds what a scan of every quality finds: the highest quality up to
// the chosen one whose file fits, or quality 1 reported as not fitting.
#include "picture/JpegSizeLimit.h"

#include "picture/JpegCodec.h"
#include "support/TestTools.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TestTools;

namespace {

// The answer by brute force: the highest quality up to `maxQuality` that fits; 0 for none.
int scannedQuality(const QImage &picture, int maxQuality, qint64 maxBytes)
{
    for (int quality = maxQuality; quality >= 1; --quality)
        if (JpegCodec::encode(picture, quality).size() <= maxBytes)
            return quality;
    return 0;
}

TEST(JpegSizeLimit, FindsTheHighestQualityThatFits)
{
    const QImage photo = syntheticPhoto(240, 320, 7);
    const qint64 atEighty = JpegCodec::encode(photo, 80).size();
    const qint64 atOne = JpegCodec::encode(photo, 1).size();
    for (const qint64 limit : {atEighty * 2, atEighty, atEighty - 1, atEighty * 2 / 3, atEighty / 3, atOne + 200, atOne,
                               atOne - 1, qint64(1)}) {
        SCOPED_TRACE(limit);
        const LimitedJpeg result = encodeWithin(photo, 80, limit, Pipeline::Classic);
        const int expected = scannedQuality(photo, 80, limit);
        EXPECT_EQ(result.fits, expected > 0);
        EXPECT_EQ(result.quality, expected > 0 ? expected : 1);
        EXPECT_EQ(result.bytes, JpegCodec::encode(photo, result.quality));
        if (result.fits) {
            EXPECT_LE(result.bytes.size(), limit);
        }
        EXPECT_LE(result.encodings, 8);
    }
}

// Every limit between the sizes at quality 1 and the chosen quality, against the sizes of all
// qualities: the search lands on the scan's answer and needs few encodings on the way, also
// from a chosen quality above 95, where the tables stop shrinking evenly, and across the step to
// full colour resolution at 90.
TEST(JpegSizeLimit, EveryLimitBetweenTheLowestAndTheChosenQuality)
{
    const QImage photo = syntheticPhoto(240, 320, 11);
    for (const int maxQuality : {80, 100}) {
        SCOPED_TRACE(maxQuality);
        std::vector<qint64> sizes(maxQuality + 1, 0);
        for (int quality = 1; quality <= maxQuality; ++quality)
            sizes[quality] = JpegCodec::encode(photo, quality, JpegCodec::chromaFor(quality, Pipeline::Smooth)).size();
        for (qint64 limit = sizes[1]; limit < sizes[maxQuality]; limit += (sizes[maxQuality] - sizes[1]) / 40) {
            SCOPED_TRACE(limit);
            int expected = 1;
            while (expected < maxQuality && sizes[expected + 1] <= limit)
                ++expected;
            const LimitedJpeg result = encodeWithin(photo, maxQuality, limit, Pipeline::Smooth);
            EXPECT_TRUE(result.fits);
            EXPECT_EQ(result.quality, expected);
            EXPECT_LE(result.encodings, 7);
        }
    }
}

} // namespace
