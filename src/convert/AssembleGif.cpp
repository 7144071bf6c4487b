#include "convert/AssembleGif.h"

#include "gif/GifAnimation.h"
#include "gif/GifImage.h"

GifConversionState::GifConversionState() : GifResult(std::make_shared<TGIFImage>())
{
}

GifConversionState::~GifConversionState() = default;

void AssembleGif(GifConversionState &state)
{
    auto gif = std::make_shared<TGIFImage>();
    prepareAnimation(*gif);
    gif->setDrawOptions(gif->drawOptions() | TGIFDrawOption::PlayFrames | TGIFDrawOption::DrawTransparent);
    for (qsizetype i = 0; i < state.GifFrames.size(); ++i) {
        const int index = addAnimationFrame(*gif, state.GifFrames[i], state.GifDelays.value(i));
        // The reduced picture is kept by the frame only for showing it; the pixel indices are
        // what is written and played, so the copy would only double the result's memory.
        gif->frame(index)->setDisplayBitmap(QImage());
    }
    state.GifResult = std::move(gif);
}
