// What the reader fuzzer does with each input, shared with the regression test of its
// findings: read arbitrary bytes, then use the image the way the program does (first-frame
// picture, every frame drawn, written and read back). Large pictures are refused early so
// that every input runs fast.
#pragma once

#include "gif/GifImage.h"

struct ReaderOutcome {
    QString loadError; // empty when loading succeeded
    int frames = 0;
};

inline ReaderOutcome exerciseReader(const uchar *data, qsizetype size)
{
    constexpr qint64 kMemoryLimit = 1 << 20;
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
    return outcome;
}
