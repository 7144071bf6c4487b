/*
 * Decodes a video's first frame and renders it in the decoder's orientation. It shrinks the frame
 * to fit the bound, keeping its aspect ratio.
 */
#include "video/VideoStill.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "video/FrameRenderer.h"
#include "video/VideoDecoder.h"

#include <QDir>

QImage firstVideoFrame(const QString &path, QSize bound)
{
    VideoDecoder decoder(path);
    const AVFrame *frame = decoder.seek(0);
    // One error serves both failures: nothing decoded at time 0, or a render that yields no
    // picture.
    const auto refused = [&path] {
        return AppError(Reasons::text("ReasonCannotOpenVideo")
                            .arg(QDir::toNativeSeparators(path), Reasons::text("ReasonNoFrameDecodes")));
    };
    if (!frame)
        throw refused();
    QSize size = decoder.naturalSize();
    // Frames are only ever shrunk, never enlarged. For example, 1920×1080 in a 320×240 bound
    // becomes 320×180, and 10000×1 in 100×100 scales to 100×0 and is raised to 100×1.
    if (size.width() > bound.width() || size.height() > bound.height())
        size = size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QImage picture = FrameRenderer(decoder.orientation()).render(*frame, size);
    if (picture.isNull())
        throw refused();
    return picture;
}
