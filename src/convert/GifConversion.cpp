#include "convert/GifConversion.h"

#include "convert/GifProgress.h"
#include "gif/GifCompositor.h"
#include "gif/GifImage.h"
#include "gif/ScaledAnimation.h"
#include "picture/Brightness.h"
#include "picture/QuarterTurns.h"
#include "picture/Raster.h"

#include <QScopeGuard>

#include <optional>

GifFileEntry::GifFileEntry(const QString &path, GifConversionState &state, GifProgress &progress)
    : m_gif(std::make_unique<TGIFImage>()), m_state(state), m_progress(progress)
{
    // A long animation is converted one frame at a time: each frame's pixels are decoded when
    // it is drawn and released after it.
    m_gif->setDecodeOnDemand(true);
    m_gif->loadFromFile(path);
}

GifFileEntry::~GifFileEntry() = default;

QImage GifFileEntry::firstFrame() const
{
    return m_gif ? m_gif->bitmap() : QImage();
}

void GifFileEntry::convert(const OutputGeometry &geometry, int turns, int brightness, Pipeline pipeline,
                           const QString &outputPath)
{
    const int count = m_gif->count();
    const QRect drawRect = geometry.drawRect.rect();

    m_progress.conversionStarted({GifStep::Started, 0, count});
    const auto ended = qScopeGuard([this] { m_progress.conversionEnded(); });
    const auto reached = [this, count](GifStep step, int frame) { m_progress.stepShown({step, frame, count}); };

    // Frames are drawn one at a time, not played.
    m_gif->setDrawOptions(m_gif->drawOptions() & ~TGIFDrawOptions(TGIFDrawOption::PlayFrames));
    m_state.GifFrames.clear();
    m_state.GifDelays.clear();
    m_state.GifDelays.reserve(count);
    if (pipeline == Pipeline::Classic)
        m_state.GifFrames.reserve(count);
    // The smooth pipeline adds each frame to the new GIF as soon as it is made; the classic one
    // keeps them all for the assembly.
    std::optional<ScaledAnimation> smooth;
    if (pipeline == Pipeline::Smooth)
        smooth.emplace(geometry.target, drawRect, brightness);
    // Every frame as a viewer shows it at that point of the animation, starting from white; the
    // background that disposal 2 restores is white too.
    m_gif->checkPictureSize(m_gif->width(), m_gif->height(), 4);
    const QImage white = Raster::newPicture(m_gif->width(), m_gif->height());
    GifCompositor compositor(*m_gif, white, qRgb(255, 255, 255), true);

    for (int i = 0; i < count; ++i) {
        reached(GifStep::GoingToFrame, i + 1);

        QImage frame = compositor.draw(i);
        QRectF changed = compositor.changedArea(i);
        m_gif->frame(i)->releasePixels();

        reached(GifStep::Turning, i + 1);
        if (turns >= 1 && turns <= 3) {
            changed = turnedArea(changed, frame.size(), turns);
            m_progress.turnFrame(frame, turns);
        }

        const TGIFGraphicControlExtension *control = m_gif->frame(i)->graphicControlExtension();
        const int delay = control ? control->delay() : 0;
        if (smooth) {
            smooth->add(frame, delay, changed.toAlignedRect());
        } else {
            QImage converted = Raster::newPicture(geometry.target.width(), geometry.target.height());
            Raster::stretchDraw(converted, drawRect, frame);
            if (brightness != 10)
                ApplyBrightness(converted, brightness);
            // Held until the assembly as 24-bit pictures: all frames wait in memory at once, and
            // the fourth byte of each 32-bit pixel would only make them a third larger.
            m_state.GifFrames.append(converted.convertToFormat(QImage::Format_RGB888));
        }
        frame = QImage();

        reached(GifStep::SavingFrame, i + 1);
        m_state.GifDelays.append(delay);
        reached(GifStep::FrameSaved, i + 1);
    }
    reached(GifStep::SavingGif, count);

    m_gif.reset();
    if (smooth)
        m_state.GifResult = smooth->gif();
    else
        AssembleGif(m_state);
    m_state.GifResult->saveToFile(outputPath);
    m_progress.gifWritten(outputPath, m_state.GifResult);
}
