#include "convert/AssembleGif.h"

#include "gif/GifAnimation.h"
#include "gif/GifImage.h"

GifConversionState::GifConversionState() : GifResult(std::make_shared<TGIFImage>())
{
}

GifConversionState::~GifConversionState() = default;

void AssembleGif(GifConversionState &state)
{
    std::shared_ptr<TGIFImage> gif = newPlayedAnimation();
    for (qsizetype i = 0; i < state.GifFrames.size(); ++i)
        addPlayedFrame(*gif, state.GifFrames[i], state.GifDelays.value(i));
    state.GifResult = std::move(gif);
}
