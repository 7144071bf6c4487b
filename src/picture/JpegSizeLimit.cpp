#include "picture/JpegSizeLimit.h"

#include "picture/JpegCodec.h"

#include <algorithm>
#include <cmath>

namespace {

// libjpeg scales its quantisation tables by this percentage for a quality.
double tableScale(double quality)
{
    return quality < 50 ? 5000.0 / quality : 200.0 - 2.0 * quality;
}
double qualityOfScale(double scale)
{
    return scale > 100 ? 5000.0 / scale : (200.0 - scale) / 2.0;
}
// The logarithm of the scale; below 1 % every table entry is 1 already.
double logScale(int quality)
{
    return std::log(std::max(tableScale(quality), 1.0));
}

// A JPEG file shrinks about as a power of the tables' scale: size ~ scale^-k, with k near 0.8
// for photographs. Only the first guess uses this; later ones take the exponent from the
// encodings made so far.
constexpr double kPhotoExponent = 0.8;

} // namespace

LimitedJpeg encodeWithin(const QImage &picture, int maxQuality, qint64 maxBytes, Pipeline pipeline)
{
    LimitedJpeg result;
    maxQuality = std::clamp(maxQuality, 1, 100);
    const auto encodeAt = [&](int quality) {
        ++result.encodings;
        return JpegCodec::encode(picture, quality, JpegCodec::chromaFor(quality, pipeline));
    };
    QByteArray tooLarge = encodeAt(maxQuality);
    if (tooLarge.size() <= maxBytes) {
        result.bytes = std::move(tooLarge);
        result.quality = maxQuality;
        result.fits = true;
        return result;
    }
    // The qualities `fitting` (0: none known) and `failing` bracket the answer. Each probe lies
    // strictly between them, where the straight line through their (log scale, log size) points
    // crosses the limit, rounded down: when that guess fits, the probe after it is usually its
    // neighbour, which does not. A guess that missed on the same side twice running is moved one
    // further, so that a curve the line does not follow still closes the bracket quickly.
    const double limit = std::log(double(std::max<qint64>(maxBytes, 1)));
    int failing = maxQuality;
    double failingSize = std::log(double(tooLarge.size()));
    QByteArray failingBytes = std::move(tooLarge);
    int fitting = 0;
    double fittingSize = 0;
    QByteArray best;
    int missesOnOneSide = 0;
    bool lastFitted = false;
    while (failing - fitting > 1) {
        const double crossing = fitting == 0 ? logScale(failing) + (failingSize - limit) / kPhotoExponent
                                             : logScale(fitting) + (limit - fittingSize) / (failingSize - fittingSize) *
                                                                       (logScale(failing) - logScale(fitting));
        double guess = std::floor(qualityOfScale(std::exp(crossing)));
        if (std::isnan(guess))
            guess = (fitting + failing) / 2;
        if (missesOnOneSide >= 2)
            guess += lastFitted ? 1 : -1;
        const int probe = int(std::clamp(guess, double(fitting + 1), double(failing - 1)));
        QByteArray bytes = encodeAt(probe);
        const bool fits = bytes.size() <= maxBytes;
        missesOnOneSide = fits == lastFitted ? missesOnOneSide + 1 : 1;
        lastFitted = fits;
        if (fits) {
            fitting = probe;
            fittingSize = std::log(double(std::max<qsizetype>(bytes.size(), 1)));
            best = std::move(bytes);
        } else {
            failing = probe;
            failingSize = std::log(double(bytes.size()));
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
