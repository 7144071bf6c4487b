// What the reader fuzzer does with each input, shared with the regression test of its
// findings: read arbitrary bytes, then use the image the way the program does (first-frame
// picture, every frame drawn, written and read back; and, decoding on demand as a conversion
// does, every frame composed and released). Large pictures are refused early so that every
// input runs fast.
#pragma once

#include "gif/GifCompositor.h"
#include "gif/GifImage.h"

struct ReaderOutcome {
    QString loadError; // empty when loading succeeded
    int frames = 0;
};

inline ReaderOutcome exerciseReader(const uchar *data, qsizetype size)
{
    // A 512 × 512 frame: a frame of a megabyte took most of a second under ASan.
    constexpr qint64 kMemoryLimit = 1 << 18;
    ReaderOutcome outcome;
    TGIFImage gif;
    gif.setMemoryLimit(kMemoryLimit);
    GifInput in(data, size);
    try {
        gif.loadFromStream(in);
    } catch (const GIFException &e) {
        outcome.loadError = e.message();
    }
    outcome.frames = gif.count();
    try {
        (void)gif.bitmap();
    } catch (const GIFException &) {
    }
    QImage surface(37, 23, QImage::Format_RGB32);
    surface.fill(0xFFFFFFFF);
    for (int i = 0; i < gif.count(); ++i) {
        try {
            gif.drawFrame(surface, surface.rect(), i, true);
            (void)gif.frame(i)->mask();
        } catch (const GIFException &) {
        }
    }
    try {
        if (!gif.empty()) {
            const QByteArray written = gif.saveToBytes();
            TGIFImage again;
            again.setMemoryLimit(kMemoryLimit);
            again.loadFromBytes(written);
        }
    } catch (const GIFException &) {
    }
    try {
        TGIFImage onDemand;
        onDemand.setMemoryLimit(kMemoryLimit);
        onDemand.setDecodeOnDemand(true);
        onDemand.loadFromBytes(QByteArray::fromRawData(reinterpret_cast<const char *>(data), size));
        onDemand.checkPictureSize(onDemand.width(), onDemand.height(), 4);
        QImage white(onDemand.width(), onDemand.height(), QImage::Format_RGB32);
        white.fill(0xFFFFFFFF);
        GifCompositor compositor(onDemand, white, 0xFFFFFFFF, true);
        for (int i = 0; i < onDemand.count(); ++i) {
            compositor.draw(i);
            onDemand.frame(i)->releasePixels();
        }
    } catch (const GIFException &) {
    }
    return outcome;
}
