#include "picture/JpegSizeLimit.h"

#include "picture/JpegCodec.h"

#include <algorithm>

LimitedJpeg encodeWithin(const QImage &picture, int maxQuality, qint64 maxBytes)
{
    LimitedJpeg result;
    maxQuality = std::clamp(maxQuality, 1, 100);
    const auto encodeAt = [&](int quality) {
        ++result.encodings;
        return JpegCodec::encode(picture, quality);
    };
    QByteArray tooLarge = encodeAt(maxQuality);
    if (tooLarge.size() <= maxBytes) {
        result.bytes = std::move(tooLarge);
        result.quality = maxQuality;
        result.fits = true;
        return result;
    }
    // The qualities `fitting` (0: none known; its size counts as 0 bytes) and `failing` bracket
    // the answer; each probe lies strictly between them where the sizes' straight line crosses
    // the limit.
    int failing = maxQuality;
    qint64 failingSize = tooLarge.size();
    QByteArray failingBytes = std::move(tooLarge);
    int fitting = 0;
    qint64 fittingSize = 0;
    QByteArray best;
    while (failing - fitting > 1) {
        const double share = double(maxBytes - fittingSize) / double(failingSize - fittingSize);
        const int probe = std::clamp(fitting + int(share * (failing - fitting)), fitting + 1, failing - 1);
        QByteArray bytes = encodeAt(probe);
        if (bytes.size() <= maxBytes) {
            fitting = probe;
            fittingSize = bytes.size();
            best = std::move(bytes);
        } else {
            failing = probe;
            failingSize = bytes.size();
            failingBytes = std::move(bytes);
        }
    }
    if (fitting == 0) {                         // not even quality 1 fits: it is written all the same
        result.bytes = std::move(failingBytes); // the loop ends with `failing` at 1
        result.quality = 1;
        return result;
    }
    result.bytes = std::move(best);
    result.quality = fitting;
    result.fits = true;
    return result;
}
