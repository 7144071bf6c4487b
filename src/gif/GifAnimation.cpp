#include "gif/GifAnimation.h"

void prepareAnimation(TGIFImage &gif)
{
    gif.setPaletteMethod(TPaletteMethod::OctreeWithStaticColours);
    gif.setDitherKernel(TDitherKernel::FloydSteinberg);
}

std::shared_ptr<TGIFImage> newPlayedAnimation()
{
    auto gif = std::make_shared<TGIFImage>();
    prepareAnimation(*gif);
    gif->setDrawOptions(gif->drawOptions() | TGIFDrawOption::PlayFrames | TGIFDrawOption::DrawTransparent);
    return gif;
}

void addPlayedFrame(TGIFImage &gif, const QImage &picture, int delay)
{
    gif.frame(addAnimationFrame(gif, picture, delay))->setDisplayBitmap(QImage());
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
