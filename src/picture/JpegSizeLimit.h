// Fitting a JPEG into a size limit: the highest quality, up to the chosen one, whose encoding
// is no larger than the limit.
#pragma once

#include "picture/Pipeline.h"

#include <QByteArray>
#include <QImage>

struct LimitedJpeg {
    QByteArray bytes;
    int quality = 0;
    bool fits = false; // false: not even quality 1 fits, and `bytes` holds quality 1
    int encodings = 0; // how many encodings the search took
};

// Searches the qualities 1..maxQuality, assuming that a higher quality never gives a smaller
// file: the chosen quality first, then where the size, as a power of libjpeg's quantisation
// scale, meets the limit between the nearest qualities known to fit and not to fit, until they
// are neighbours. Three or four encodings for most photographs.
// Each quality is encoded with the colour resolution the pipeline gives it.
LimitedJpeg encodeWithin(const QImage &picture, int maxQuality, qint64 maxBytes, Pipeline pipeline);
