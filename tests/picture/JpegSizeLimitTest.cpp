// The size limit's search finds what a scan of every quality finds: the highest quality up to
// the chosen one whose file fits, or quality 1 reported as not fitting.
#include "picture/JpegSizeLimit.h"

#include "picture/JpegCodec.h"
#include "support/TestTools.h"

#include <gtest/gtest.h>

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
        const LimitedJpeg result = encodeWithin(photo, 80, limit);
        const int expected = scannedQuality(photo, 80, limit);
        EXPECT_EQ(result.fits, expected > 0);
        EXPECT_EQ(result.quality, expected > 0 ? expected : 1);
        EXPECT_EQ(result.bytes, JpegCodec::encode(photo, result.quality));
        if (result.fits)
            EXPECT_LE(result.bytes.size(), limit);
        EXPECT_LE(result.encodings, 8);
    }
}

} // namespace
