// Feeds arbitrary bytes to the GIF reader, then uses what it read the way the program does:
// the first-frame picture, every frame drawn, and the image written and read back.
#include "gif/GifImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TGIFImage gif;
    gif.setMemoryLimit(16 << 20);
    GifInput in(data, qsizetype(size));
    try {
        gif.loadFromStream(in);
    } catch (const GIFException &) {
    }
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
            again.setMemoryLimit(16 << 20);
            again.loadFromBytes(written);
        }
    } catch (const GIFException &) {
    }
    return 0;
}
