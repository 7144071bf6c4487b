#include "video/VideoGif.h"

#include "gif/GifAnimation.h"
#include "gif/GifImage.h"
#include "gif/ScaledAnimation.h"
#include "picture/Raster.h"

std::shared_ptr<TGIFImage> assembleVideoGif(const QList<QImage> &frames, const QSize &target, const QRect &drawRect,
                                            int delay, Pipeline pipeline, const std::function<void(int)> &frameAdded)
{
    if (pipeline == Pipeline::Smooth && !frames.isEmpty()) {
        ScaledAnimation animation(target, drawRect);
        for (qsizetype i = 0; i < frames.size(); ++i) {
            animation.add(frames[i], delay);
            if (frameAdded)
                frameAdded(int(i) + 1);
        }
        return animation.gif();
    }
    std::shared_ptr<TGIFImage> gif = newPlayedAnimation();
    QImage work = Raster::newPicture(target.width(), target.height());
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (drawRect != work.rect())
            work.fill(Qt::white);
        Raster::stretchDraw(work, drawRect, frames[i]);
        addPlayedFrame(*gif, work, delay);
        if (frameAdded)
            frameAdded(int(i) + 1);
    }
    return gif;
}
