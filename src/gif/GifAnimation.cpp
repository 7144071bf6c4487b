#include "gif/GifAnimation.h"

void prepareAnimation(TGIFImage &gif)
{
    gif.setPaletteMethod(TPaletteMethod::OctreeWithStaticColours);
    gif.setDitherKernel(TDitherKernel::FloydSteinberg);
    gif.setCodingMethod(TGIFCodingMethod::LZW);
}

int addAnimationFrame(TGIFImage &gif, const QImage &picture, int delay)
{
    const int index = gif.add(picture);
    TGIFSubImage *frame = gif.frame(index);
    if (index == 0)
        frame->extensions().add(std::make_unique<TGIFAppExtNSLoop>(frame));
    auto control = std::make_unique<TGIFGraphicControlExtension>(frame);
    control->setDelay(delay);
    frame->extensions().add(std::move(control));
    return index;
}
