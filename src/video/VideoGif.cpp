#include "video/VideoGif.h"

#include "gif/GifAnimation.h"
#include "gif/GifImage.h"
#include "picture/Raster.h"

std::shared_ptr<TGIFImage> assembleVideoGif(const QList<QImage> &frames, const QSize &target, const QRect &drawRect,
                                            int delay, const std::function<void(int)> &frameAdded)
{
    auto gif = std::make_shared<TGIFImage>();
    prepareAnimation(*gif);
    gif->setDrawOptions(gif->drawOptions() | TGIFDrawOption::PlayFrames | TGIFDrawOption::DrawTransparent);
    QImage work = Raster::newPicture(target.width(), target.height());
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (drawRect != work.rect())
            work.fill(Qt::white);
        Raster::stretchDraw(work, drawRect, frames[i]);
        const int index = addAnimationFrame(*gif, work, delay);
        // The frame's reduced picture is needed only to show it; the pixel indices are what
        // is written and played.
        gif->frame(index)->setDisplayBitmap(QImage());
        if (frameAdded)
            frameAdded(int(i) + 1);
    }
    return gif;
}
