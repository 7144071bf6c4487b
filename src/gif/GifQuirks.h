// Every defect and variation the GIF reader tolerates, in one list: what it does about each and
// the warning it gives (to the image's warning handler; none where it accepts it silently).
// Defects not listed here stop loading with an error.
#pragma once

enum class GifQuirk {
    BytesBeforeSignature,
    SignatureInAnyCase,
    AnyVersion,
    ZeroBytesBetweenBlocks,
    JunkBetweenBlocks,
    MissingTrailer,
    ExtensionsWithoutImage,
    InvalidExtensionIntroducer,
    ShortGraphicControl,
    OddApplicationBlockSize,
    AnimextsLoopingExtension,
    ZeroFrameSize,
    FrameBeyondScreen,
    MissingImageData,
    SubBlockPastEnd,
    MissingClearCode,
    FullTableWithoutClear,
    EarlyEndCode,
    NoPixelAfterClear,
    DataRunsOut,
    MissingEndCode,
};

struct GifQuirkRule {
    GifQuirk quirk;
    const char *warning; // nullptr: accepted silently
};

inline constexpr GifQuirkRule kGifQuirks[] = {
    // Four bytes before "GIF" (a header some programs put in front): skipped.
    {GifQuirk::BytesBeforeSignature, nullptr},
    // "gif" in any letter case.
    {GifQuirk::SignatureInAnyCase, nullptr},
    // The three version bytes are not examined: any version is accepted.
    {GifQuirk::AnyVersion, nullptr},
    // Zero bytes between blocks are skipped.
    {GifQuirk::ZeroBytesBetweenBlocks, nullptr},
    // Bytes that start no block are skipped up to the next extension, image or trailer; a frame
    // found that way that cannot be read ends the reading, the frames before it stay.
    {GifQuirk::JunkBetweenBlocks, "Unknown GIF block type"},
    // The file ends after the last frame.
    {GifQuirk::MissingTrailer, nullptr},
    // Extensions after the last image (a comment, say) are read and left out: they make no
    // frame. A file of extensions only keeps them as one frame without pixels.
    {GifQuirk::ExtensionsWithoutImage, nullptr},
    // A byte other than '!' in a frame's run of extensions ends the run; it is then read as the
    // image separator.
    {GifQuirk::InvalidExtensionIntroducer, "Invalid extension introducer"},
    // A graphic control extension cut short by the end of the file keeps what was read.
    {GifQuirk::ShortGraphicControl, "Premature end of data"},
    // An application block of 10 bytes takes its 11th identification byte from the data; one
    // of more than 11 bytes is read as an unnamed application extension and its data skipped.
    {GifQuirk::OddApplicationBlockSize, nullptr},
    // The looping extension is also read under the older identification "ANIMEXTS1.0".
    {GifQuirk::AnimextsLoopingExtension, nullptr},
    // An image of width or height 0 takes the logical screen's size.
    {GifQuirk::ZeroFrameSize, "Image exceeds Logical Screen size"},
    // A frame reaching past the logical screen is kept as it is (and cut off when drawn).
    {GifQuirk::FrameBeyondScreen, nullptr},
    // An image descriptor at the end of the file, without data: its pixels hold the fill value
    // (the transparent index of a transparent frame, else 0).
    {GifQuirk::MissingImageData, nullptr},
    // An image data sub-block longer than the rest of the file: the bytes there are decoded.
    {GifQuirk::SubBlockPastEnd, "Premature end of data"},
    // Data that does not begin with a clear code decodes as if it did.
    {GifQuirk::MissingClearCode, nullptr},
    // Once the code table is full, codes stay 12 bits wide and add no entries until a clear code.
    {GifQuirk::FullTableWithoutClear, nullptr},
    // An end code before the last pixel: the pixels not reached hold the fill value.
    {GifQuirk::EarlyEndCode, nullptr},
    // After a clear code, the end code or a code not yet in the table ends the frame's data;
    // the pixels not reached hold the fill value. Such a code is never stored as a pixel.
    {GifQuirk::NoPixelAfterClear, nullptr},
    // The data sub-blocks end (terminator or end of file) before the last pixel and without an
    // end code: the pixels not reached hold the fill value.
    {GifQuirk::DataRunsOut, "Decoder bit buffer under-run"},
    // The terminator right after the last pixel, without an end code.
    {GifQuirk::MissingEndCode, nullptr},
};

// The warning the reader gives for a tolerated defect; nullptr when it gives none.
constexpr const char *gifQuirkWarning(GifQuirk quirk)
{
    for (const GifQuirkRule &rule : kGifQuirks)
        if (rule.quirk == quirk)
            return rule.warning;
    return nullptr;
}
