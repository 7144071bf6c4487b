// Reading GIF files: what the reader tolerates (with warnings), what stops it (with errors),
// how the LZW data of a frame is decoded, and decoding on demand.
#include "GifTestSupport.h"
#include "gif/GifImage.h"

#include <set>
#include <utility>

#include <gtest/gtest.h>

namespace {

struct Loaded {
    QString error;
    QStringList warnings;
    std::unique_ptr<TGIFImage> gif = std::make_unique<TGIFImage>();
};

// Loads the bytes; decoding on demand, every frame's pixels are then asked for once, so that the
// warnings of decoding are there too.
Loaded load(const QByteArray &bytes, bool onDemand = false)
{
    // The warning handler is installed before loading, so every message the reader reports, during
    // loading or during the pixel reads below, is appended to warnings in the order it arrives.
    Loaded result;
    result.gif->setWarningHandler(
        [&warnings = result.warnings](const void *, GIFSeverity, const QString &message) { warnings << message; });
    // Decoding mode must be set before loadFromBytes, because it decides whether the frames'
    // pixels are decoded during the load or only when data() is first asked for.
    result.gif->setDecodeOnDemand(onDemand);
    try {
        // The first GIFException stops the load. Frames read before it stay in gif, which is why
        // the error tests can still count one frame.
        result.gif->loadFromBytes(bytes);
        // Asking each frame for its pixels through the const data() is what makes an on-demand
        // frame decode. Doing it inside the try means both decoder errors and decoder warnings
        // land in result the same way in either mode.
        for (const auto &frame : result.gif->images())
            (void)std::as_const(*frame).data();
    } catch (const GIFException &e) {
        result.error = e.message();
    }
    return result;
}

// Copies exactly dataSize() bytes, width times height, of a frame's pixels into a vector that can
// be compared. Through the const data(), an on-demand frame is decoded first.
std::vector<quint8> pixelsOf(const TGIFSubImage *frame)
{
    const quint8 *pixels = std::as_const(*frame).data();
    return std::vector<quint8>(pixels, pixels + frame->dataSize());
}

// A 2×2 frame with a 4-entry local table and pixels 0 1 2 3.
GifBuilder simpleFile(const char *signature = "GIF89a")
{
    GifBuilder b;
    b.header(signature).screen(2, 2).image(0, 0, 2, 2, greyTable(4), literalLzw(2, {0, 1, 2, 3}));
    return b;
}

// Writes every code at minimumCodeSize + 1 bits with no width growth, so it only suits short
// sequences that stay below the next width step. For example, codes(3, {8, 1, 8, 9}) writes four
// 4-bit codes: clear is 8 and end is 9. The minimum code size byte comes first, then the codes cut
// into sub-blocks.
QByteArray codes(int minimumCodeSize, std::initializer_list<int> values)
{
    CodeWriter writer;
    for (int v : values)
        writer.put(v, minimumCodeSize + 1);
    QByteArray data;
    data.append(char(minimumCodeSize));
    return data + subBlocks(writer.bytes());
}

// A 3×3 frame with an 8-entry table whose data is given, followed by a 1×1 frame of pixel 7 that
// shows where the reader stands after the first frame's data.
QByteArray threeByThreeThenOne(const QByteArray &imageData)
{
    return GifBuilder()
        .header()
        .screen(3, 3)
        .image(0, 0, 3, 3, greyTable(8), imageData)
        .image(0, 0, 1, 1, greyTable(8), literalLzw(3, {7}))
        .trailer()
        .bytes();
}

// 6000 pixels of a 100×60 frame with a 256-entry table, then a 1×1 frame of pixel 42.
std::vector<quint8> sixThousandPixels()
{
    std::vector<quint8> pixels;
    // Each value (i * 7) % 256 fits the 8-bit minimum code size used with it. The sequence spreads
    // over all 256 indices, which keeps filling the LZW table, so the clear and full-table quirks
    // are really exercised.
    for (int i = 0; i < 6000; ++i)
        pixels.push_back(quint8((i * 7) % 256));
    return pixels;
}

// The 1×1 frame of pixel 42 after the big frame shows that the reader resynchronises on the next
// block, whatever the options change in the first frame's data.
QByteArray sixThousandThenOne(LiteralLzwOptions options)
{
    const std::vector<quint8> pixels = sixThousandPixels();
    return GifBuilder()
        .header()
        .screen(100, 60)
        .image(0, 0, 100, 60, greyTable(256), literalLzw(8, std::vector<int>(pixels.begin(), pixels.end()), options))
        .image(0, 0, 1, 1, greyTable(256), literalLzw(8, {42}))
        .trailer()
        .bytes();
}

} // namespace

// One row (or more) for every tolerance of the reader, each read with pixels decoded while
// loading and on demand.
TEST(GifReader, EveryToleratedDefectIsReadAsItsRuleSays)
{
    // Each case lists the quirk it covers, the bytes, the expected frame count and the exact
    // warnings. pixels holds only the frames that are not empty; its default fits the single 2×2
    // frame of simpleFile.
    struct Case {
        GifQuirk quirk;
        const char *name;
        QByteArray bytes;
        int frames;
        QStringList warnings;
        std::vector<std::vector<quint8>> pixels = {{0, 1, 2, 3}}; // of the frames with pixels, in order
    };
    const QByteArray simple = simpleFile().trailer().bytes();
    // An image block whose leading image separator is overwritten by '-', so the byte after the
    // graphic control extension is neither a valid extension introducer nor an image separator.
    QByteArray badIntroducer = GifBuilder().image(0, 0, 2, 2, greyTable(4), literalLzw(2, {0, 1, 2, 3})).bytes();
    badIntroducer[0] = '-';
    // Byte 0 of the LZW data is the minimum code size and byte 1 is the first sub-block's length.
    // Set to 200, that length runs past the bytes that remain.
    QByteArray pastEnd = literalLzw(2, {0, 1, 2, 3}, {.endCode = false});
    pastEnd.chop(1);        // no terminator
    pastEnd[1] = char(200); // a sub-block longer than what is left
    const std::vector<quint8> many = sixThousandPixels();
    // Nine zero pixels: the whole 3×3 frame left at its fill value.
    const std::vector<quint8> fill = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Several quirks have more than one case; "extensions only" and "graphic control cut short"
    // expect one frame but no pixels, because that frame is empty.
    const Case cases[] = {
        {GifQuirk::BytesBeforeSignature, "4 bytes before the signature", bin("junk") + simple, 1, {}},
        {GifQuirk::SignatureInAnyCase, "lower-case signature", simpleFile("gif87a").trailer().bytes(), 1, {}},
        {GifQuirk::AnyVersion, "any version", simpleFile("GIF12x").trailer().bytes(), 1, {}},
        {GifQuirk::ZeroBytesBetweenBlocks,
         "zero bytes between blocks",
         GifBuilder(simpleFile()).raw(QByteArray(3, '\0')).trailer().bytes(),
         1,
         {}},
        {GifQuirk::JunkBetweenBlocks,
         "junk before the trailer",
         GifBuilder(simpleFile()).raw(bin("\x05;")).bytes(),
         1,
         {"Unknown GIF block type"}},
        {GifQuirk::JunkBetweenBlocks,
         "junk between two frames",
         GifBuilder(simpleFile())
             .raw(bin("JUNK\x01"))
             .image(0, 0, 1, 1, greyTable(2), literalLzw(2, {1}))
             .trailer()
             .bytes(),
         2,
         {"Unknown GIF block type"},
         {{0, 1, 2, 3}, {1}}},
        {GifQuirk::JunkBetweenBlocks,
         "junk up to the end",
         GifBuilder(simpleFile()).raw(bin("XY")).bytes(),
         1,
         {"Unknown GIF block type"}},
        {GifQuirk::JunkBetweenBlocks,
         "junk holding something like an image separator",
         GifBuilder(simpleFile()).raw(bin("x,\x01")).bytes(),
         1,
         {"Unknown GIF block type"}},
        {GifQuirk::MissingTrailer, "no trailer", simpleFile().bytes(), 1, {}},
        {GifQuirk::ExtensionsWithoutImage,
         "comment after the last image",
         GifBuilder(simpleFile()).raw(bin("\x21\xFE\x02hi\x00")).trailer().bytes(),
         1,
         {}},
        {GifQuirk::ExtensionsWithoutImage,
         "extensions only",
         GifBuilder().header().screen(2, 2).raw(bin("\x21\xFE\x02hi\x00")).trailer().bytes(),
         1,
         {},
         {}},
        {GifQuirk::InvalidExtensionIntroducer,
         "image separator of another value after an extension",
         GifBuilder().header().screen(2, 2).graphicControl(0, 5, 0).raw(badIntroducer).trailer().bytes(),
         1,
         {"Invalid extension introducer"}},
        {GifQuirk::ShortGraphicControl,
         "graphic control cut short",
         GifBuilder().header().screen(2, 2).raw(bin("\x21\xF9\x04\x01")).bytes(),
         1,
         {"Premature end of data"},
         {}},
        {GifQuirk::OddApplicationBlockSize,
         "application blocks of 10 and 12 bytes",
         GifBuilder(simpleFile())
             .raw(bin("\x21\xFF\x0A"
                      "ABCDEFGHIJ\x02xy\x00"
                      "\x21\xFF\x0C"
                      "QUORVEX01.0Z\x01q\x00"))
             .trailer()
             .bytes(),
         1,
         {}},
        {GifQuirk::AnimextsLoopingExtension,
         "ANIMEXTS looping extension",
         GifBuilder(simpleFile())
             .raw(bin("\x21\xFF\x0B"
                      "ANIMEXTS1.0\x03\x01\x05\x00\x00"))
             .trailer()
             .bytes(),
         1,
         {}},
        {GifQuirk::ZeroFrameSize,
         "frame of width 0",
         GifBuilder().header().screen(3, 2).image(0, 0, 0, 5, greyTable(2), literalLzw(2, {1, 1, 1, 1, 1, 1})).bytes(),
         1,
         {"Image exceeds Logical Screen size"},
         {{1, 1, 1, 1, 1, 1}}},
        {GifQuirk::FrameBeyondScreen,
         "frame larger than the screen",
         GifBuilder().header().screen(1, 1).image(0, 0, 2, 2, greyTable(4), literalLzw(2, {0, 1, 2, 3})).bytes(),
         1,
         {}},
        {GifQuirk::MissingImageData,
         "image descriptor at the end of the file",
         GifBuilder().header().screen(2, 2).image(0, 0, 2, 2, greyTable(4), {}).bytes(),
         1,
         {},
         {{0, 0, 0, 0}}},
        {GifQuirk::SubBlockPastEnd,
         "sub-block past the end",
         GifBuilder().header().screen(2, 2).image(0, 0, 2, 2, greyTable(4), pastEnd).bytes(),
         1,
         {"Premature end of data"}},
        {GifQuirk::MissingClearCode,
         "no clear code at the start",
         sixThousandThenOne({.startWithClear = false}),
         2,
         {},
         {many, {42}}},
        {GifQuirk::FullTableWithoutClear,
         "full table without clear",
         sixThousandThenOne({.clearWhenFull = false}),
         2,
         {},
         {many, {42}}},
        {GifQuirk::EarlyEndCode,
         "end code before the last pixel",
         threeByThreeThenOne(literalLzw(3, {1, 2, 3, 4})),
         2,
         {},
         {{1, 2, 3, 4, 0, 0, 0, 0, 0}, {7}}},
        {GifQuirk::NoPixelAfterClear,
         "end code after a clear code",
         threeByThreeThenOne(codes(3, {8, 1, 8, 9})),
         2,
         {},
         {{1, 0, 0, 0, 0, 0, 0, 0, 0}, {7}}},
        {GifQuirk::NoPixelAfterClear,
         "code not in the table after a clear code",
         threeByThreeThenOne(codes(3, {8, 12, 1, 9})),
         2,
         {},
         {fill, {7}}},
        {GifQuirk::DataRunsOut,
         "terminator before the last pixel",
         threeByThreeThenOne(literalLzw(3, {1, 2, 3, 4}, {.endCode = false})),
         2,
         {"Decoder bit buffer under-run"},
         {{1, 2, 3, 4, 0, 0, 0, 0, 0}, {7}}},
        {GifQuirk::MissingEndCode, "no end code", sixThousandThenOne({.endCode = false}), 2, {}, {many, {42}}},
    };
    // Records the quirks that have a case, so the loop at the end can check that the rule table is
    // fully covered.
    std::set<GifQuirk> covered;
    for (const Case &c : cases) {
        covered.insert(c.quirk);
        // A quirk with a warning must list that warning among its expected ones. A quirk without
        // one must expect no warnings at all, so silent tolerances stay silent.
        if (const char *warning = gifQuirkWarning(c.quirk))
            EXPECT_TRUE(c.warnings.contains(QString::fromUtf8(warning))) << c.name;
        else
            EXPECT_TRUE(c.warnings.isEmpty()) << c.name;
        // Both modes must give the same frames, warnings and pixels, so decoding on demand never
        // changes what a file reads as.
        for (bool onDemand : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (onDemand ? ", on demand" : ", while loading"));
            const Loaded loaded = load(c.bytes, onDemand);
            EXPECT_EQ(loaded.error, "");
            EXPECT_EQ(loaded.gif->count(), c.frames);
            EXPECT_EQ(loaded.warnings, c.warnings);
            std::vector<std::vector<quint8>> pixels;
            for (const auto &frame : loaded.gif->images())
                if (!frame->empty())
                    pixels.push_back(pixelsOf(frame.get()));
            EXPECT_EQ(pixels, c.pixels);
        }
    }
    // Fails for any entry of kGifQuirks that no case above covers, so a newly added tolerance
    // needs a row here.
    for (const GifQuirkRule &rule : kGifQuirks)
        EXPECT_TRUE(covered.count(rule.quirk)) << "no case for tolerance " << int(rule.quirk);
}

TEST(GifReader, ExtensionsAreReadIntoTheModel)
{
    // Every extension before the image is attached to that one frame, in file order: the loop
    // extension, two graphic controls, two application blocks of odd sizes and a plain text block.
    const QByteArray bytes = GifBuilder()
                                 .header()
                                 .screen(2, 2, greyTable(2))
                                 .raw(bin("\x21\xFF\x0B"
                                          "NETSCAPE2.0\x03\x01\x07\x00\x05\x02\x01\x00\x00\x00\x00"))
                                 .graphicControl(0x09, 300, 1)
                                 .graphicControl(0x00, 5, 0)
                                 .raw(bin("\x21\xFF\x0A"
                                          "ABCDEFGHIJ\x02xy\x00"))
                                 .raw(bin("\x21\xFF\x0C"
                                          "QUORVEX01.0Z\x01q\x00"))
                                 .raw(bin("\x21\x01\x0C\x01\x00\x02\x00\x03\x00\x04\x00\x05\x06\x07\x08\x01t\x00"))
                                 .image(0, 0, 2, 2, {}, literalLzw(2, {0, 1, 0, 1}))
                                 .trailer()
                                 .bytes();
    const Loaded loaded = load(bytes);
    ASSERT_EQ(loaded.error, "");
    ASSERT_EQ(loaded.gif->count(), 1);
    const TGIFSubImage *frame = loaded.gif->frame(0);
    // Six extensions means the 12-byte application block is kept as an extension too, even though
    // its data is skipped.
    ASSERT_EQ(frame->extensions().count(), 6);
    auto *loop = dynamic_cast<TGIFAppExtNSLoop *>(frame->extensions()[0]);
    ASSERT_NE(loop, nullptr);
    // The loop sub-block of the NETSCAPE block carries 7 and the buffer sub-block carries 1. Both
    // are read back here.
    EXPECT_EQ(loop->loops(), 7);
    EXPECT_EQ(loop->bufferSize(), 1u);
    const TGIFGraphicControlExtension *control = frame->graphicControlExtension();
    // The frame uses only the first of the two graphic control extensions. The second stays in the
    // list but does not override it.
    ASSERT_EQ(control, frame->extensions()[1]) << "the first graphic control extension is the frame's";
    EXPECT_EQ(control->delay(), 300);
    // The flags 0x09 hold the transparency bit (bit 0) and, in bits 2 to 4, the disposal method:
    // (0x09 >> 2) & 7 = 2.
    EXPECT_EQ(control->disposal(), 2);
    EXPECT_EQ(control->transparentColorIndex(), 1);
    EXPECT_TRUE(frame->transparent());
    // A 10-byte application block: its 11th identification byte is the first data byte.
    auto *ten = dynamic_cast<TGIFUnknownAppExtension *>(frame->extensions()[3]);
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->identifier(), "ABCDEFGH");
    EXPECT_EQ(ten->blocks(), QList<QByteArray>({"xy"}));
    // A 12-byte block: the plain class, data skipped.
    EXPECT_EQ(typeid(*frame->extensions()[4]), typeid(TGIFApplicationExtension));
    // The grid fields in this block read left 1, top 2, width 3, height 4, cells 5 × 6, foreground
    // 7, background 8; the width and the background are checked.
    auto *text = dynamic_cast<TGIFTextExtension *>(frame->extensions()[5]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->grid().width, 3);
    EXPECT_EQ(text->grid().backgroundColorIndex, 8);
    EXPECT_EQ(text->text(), QList<QByteArray>({"t"}));
}

TEST(GifReader, ErrorsStopLoadingAndKeepEarlierFrames)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QString error;
        int frames;
    };
    // Most cases append their defect after this one valid frame, so the expected count of 1 shows
    // that earlier frames survive an error.
    const GifBuilder one = simpleFile();
    const Case cases[] = {
        {"no signature", bin("GIX89a\x02\x00\x02\x00\x00\x00\x00 more bytes"), "Invalid GIF signature", 0},
        {"short header", bin("GIF8"), "Premature end of data", 0},
        {"short screen descriptor", bin("GIF89a\x02\x00"), "Premature end of data", 0},
        {"short global table", GifBuilder().header().raw(bin("\x02\x00\x02\x00\x81\x00\x00\x01\x02")).bytes(),
         "Premature end of data", 0},
        {"short image descriptor", GifBuilder(one).raw(bin(",\x01\x00")).bytes(), "Premature end of data", 1},
        {"unknown extension", GifBuilder(one).raw(bin("\x21\x77\x00")).bytes(), "Unknown extension type", 1},
        {"application block too small",
         GifBuilder(one)
             .raw(bin("\x21\xFF\x05"
                      "ABCDE\x00"))
             .bytes(),
         "Unsupported Application Extension block size", 1},
        {"application block cut short",
         GifBuilder(one)
             .raw(bin("\x21\xFF\x0A"
                      "ABC"))
             .bytes(),
         "Unknown extension type", 1},
        {"short loop count",
         GifBuilder(one)
             .raw(bin("\x21\xFF\x0B"
                      "NETSCAPE2.0\x02\x01\x05\x00"))
             .bytes(),
         "Invalid GIF data", 1},
        {"short buffer size",
         GifBuilder(one)
             .raw(bin("\x21\xFF\x0B"
                      "NETSCAPE2.0\x04\x02\x05\x00\x00\x00"))
             .bytes(),
         "Invalid GIF data", 1},
        {"loop count cut by the end",
         GifBuilder(one)
             .raw(bin("\x21\xFF\x0B"
                      "NETSCAPE2.0\x03\x01\x05"))
             .bytes(),
         "Premature end of data", 1},
        {"comment sub-block cut by the end",
         GifBuilder(one)
             .raw(bin("\x21\xFE\x09"
                      "abc"))
             .bytes(),
         "Premature end of data", 1},
        {"self-referring table entry",
         GifBuilder(one).image(0, 0, 8, 8, greyTable(256), codes(8, {256, 0, 259, 259, 259})).bytes(),
         "Circular decoder table entry", 1},
        {"entries referring to each other",
         GifBuilder(one).image(0, 0, 8, 8, greyTable(256), codes(8, {256, 0, 260, 259, 260, 259})).bytes(),
         "Circular decoder table entry", 1},
        {"minimum code size 12", GifBuilder(one).image(0, 0, 2, 2, greyTable(2), bin("\x0C\x01\x00\x00")).bytes(),
         "Unsupported LZW minimum code size 12", 1},
        {"screen of width 0",
         GifBuilder().header().screen(0, 2).image(0, 0, 2, 2, greyTable(4), literalLzw(2, {0, 1, 2, 3})).bytes(),
         "The logical screen has no width or height (0 x 2)", 0},
    };
    // Every case is read with decoding while loading, so errors that sit in the LZW data are
    // raised during the load.
    for (const Case &c : cases) {
        const Loaded loaded = load(c.bytes);
        EXPECT_EQ(loaded.error, c.error) << c.name;
        EXPECT_EQ(loaded.gif->count(), c.frames) << c.name;
    }
    // Refusals that do not wait for the pixels: reading that decodes them later refuses alike.
    for (const Case &c : {cases[std::size(cases) - 2], cases[std::size(cases) - 1]}) {
        const Loaded loaded = load(c.bytes, true);
        EXPECT_EQ(loaded.error, c.error) << c.name << ", on demand";
    }
}

TEST(GifReader, StreamGoesBackWhereLoadingBegan)
{
    // Two junk bytes come before the GIF, and the file ends with an unknown extension, which makes
    // loading throw after it has read forward through the frame.
    const QByteArray bytes = QByteArray("xx") + GifBuilder(simpleFile()).raw(bin("\x21\x77")).bytes();
    GifInput in(bytes);
    in.seek(2);
    TGIFImage gif;
    EXPECT_THROW(gif.loadFromStream(in), GIFException);
    // Even though loading fails, the stream is put back at the offset where loading started rather
    // than left where the error happened.
    EXPECT_EQ(in.position(), 2);
}

TEST(GifReader, ShortDataLeavesTheFillValue)
{
    for (bool transparent : {false, true}) {
        GifBuilder b;
        b.header().screen(3, 3);
        // The flags 0x01 set only the transparency bit, so index 5 becomes the frame's transparent
        // colour.
        if (transparent)
            b.graphicControl(0x01, 0, 5);
        b.image(0, 0, 3, 3, greyTable(8), literalLzw(3, {1, 2, 3, 4}, {.endCode = true}));
        b.image(0, 0, 1, 1, greyTable(8), literalLzw(3, {7}));
        const Loaded loaded = load(b.trailer().bytes());
        ASSERT_EQ(loaded.gif->count(), 2);
        // Pixels the data never reached take the transparent index when the frame has one, and 0
        // otherwise.
        const quint8 fill = transparent ? 5 : 0;
        EXPECT_EQ(pixelsOf(loaded.gif->frame(0)), (std::vector<quint8>{1, 2, 3, 4, fill, fill, fill, fill, fill}));
        EXPECT_EQ(pixelsOf(loaded.gif->frame(1)), (std::vector<quint8>{7})) << "the next block is read correctly";
    }
}

TEST(GifReader, InterlacedRowsAreFilledOnceInDisplayOrder)
{
    for (int height : {1, 2, 3, 5, 9, 17}) {
        // Each stored row holds its display row number; stored rows come in interlaced order.
        std::vector<int> rows;
        // Builds the interlaced storage order: pass 1 starts at row 0 with step 8, pass 2 at row 4
        // with step 8, pass 3 at row 2 with step 4, pass 4 at row 1 with step 2. For height 9 that
        // gives 0 8 4 2 6 1 3 5 7. Heights 1 to 3 leave some passes empty.
        for (int start : {0, 4, 2, 1})
            for (int row = start; row < height; row += (start == 0 || start == 4) ? 8 : (start == 2 ? 4 : 2))
                rows.push_back(row);
        std::vector<int> pixels;
        for (int row : rows)
            for (int x = 0; x < 3; ++x)
                pixels.push_back(row);
        const Loaded loaded = load(GifBuilder()
                                       .header()
                                       .screen(3, height)
                                       .image(0, 0, 3, height, greyTable(32), literalLzw(5, pixels), true)
                                       .trailer()
                                       .bytes());
        ASSERT_EQ(loaded.gif->count(), 1) << height;
        const TGIFSubImage *frame = loaded.gif->frame(0);
        // Each display row y must hold the value y, which holds only if every stored row landed at
        // its display row.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 3; ++x)
                ASSERT_EQ(frame->data()[y * 3 + x], y) << "height " << height << " row " << y;
    }
}

TEST(GifReader, RoundTripThroughTheWriter)
{
    TGIFImage gif;
    QImage picture(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            picture.setPixel(x, y, qRgb(x * 7, y * 11, (x ^ y) * 5));
    // The RGB picture must be reduced to indices by add, and pixelsOf(gif.frame(i)) below compares
    // against those indices rather than the original RGB.
    gif.add(picture);
    gif.frame(0)->extensions().add(std::make_unique<TGIFAppExtNSLoop>(gif.frame(0)));
    gif.add(picture.mirrored());
    gif.frame(1)->extensions().add(std::make_unique<TGIFGraphicControlExtension>(gif.frame(1)));
    const QByteArray bytes = gif.saveToBytes();
    const Loaded loaded = load(bytes);
    ASSERT_EQ(loaded.error, "");
    ASSERT_EQ(loaded.gif->count(), 2);
    EXPECT_TRUE(loaded.warnings.isEmpty());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pixelsOf(loaded.gif->frame(i)), pixelsOf(gif.frame(i)));
        // Each frame read back carries a 256-entry colour map, as the writer stored it.
        EXPECT_EQ(loaded.gif->frame(i)->colorMap().count(), 256);
    }
    // Saving what was read reproduces the written bytes exactly, so reading loses nothing the
    // writer puts out.
    EXPECT_EQ(loaded.gif->saveToBytes(), bytes);
}

TEST(GifReader, AFrameAboveTheFrameLimitIsRefusedBeforeItsPixelsAreAllocated)
{
    // 60 bytes that declare a 40000 × 40000 frame: 1.6 GB if its pixels were allocated.
    const QByteArray huge =
        GifBuilder().header().screen(40000, 40000).image(0, 0, 40000, 40000, greyTable(4), codes(2, {4, 1, 5})).bytes();
    EXPECT_LE(huge.size(), 60);
    // One row more than the limit of 8192 × 8192 pixels.
    const QByteArray aboveLimit =
        GifBuilder().header().screen(8192, 8193).image(0, 0, 8192, 8193, greyTable(4), codes(2, {4, 1, 5})).bytes();
    for (bool onDemand : {false, true}) {
        EXPECT_EQ(load(huge, onDemand).error, "Not enough memory for a frame of 40000 × 40000 pixels");
        const Loaded loaded = load(aboveLimit, onDemand);
        EXPECT_EQ(loaded.error, "Not enough memory for a frame of 8192 × 8193 pixels");
        // The oversized frame is refused before it is added, so no frame is left in the image, in
        // either mode.
        EXPECT_EQ(loaded.gif->count(), 0);
    }
}

TEST(GifReader, DecodingOnDemandHoldsOneFrameAtATime)
{
    GifBuilder b;
    b.header().screen(4, 4, greyTable(16));
    for (int i = 0; i < 5; ++i) {
        std::vector<int> pixels(16);
        for (int p = 0; p < 16; ++p)
            pixels[size_t(p)] = (p + i) % 16;
        // Every odd frame is interlaced, so decoding on demand goes through the interlaced path as
        // well.
        b.image(0, 0, 4, 4, {}, literalLzw(4, pixels), i % 2 == 1);
    }
    const QByteArray bytes = b.trailer().bytes();
    const Loaded decoded = load(bytes);
    ASSERT_EQ(decoded.gif->count(), 5);

    // Room for the pixels of two frames: too little to decode all five while loading, enough to
    // decode them one at a time.
    TGIFImage gif;
    // 32 bytes is room for the 16-byte pixels of two 4×4 frames. Loading all five, 80 bytes, must
    // throw, while on demand only one frame is decoded at a time.
    gif.setMemoryLimit(2 * 16);
    EXPECT_THROW(gif.loadFromBytes(bytes), GIFException);
    gif.setDecodeOnDemand(true);
    gif.loadFromBytes(bytes);
    ASSERT_EQ(gif.count(), 5);
    for (int i = 0; i < 5; ++i) {
        const TGIFSubImage *frame = gif.frame(i);
        // After an on-demand load, no frame has been decoded until its pixels are asked for.
        EXPECT_FALSE(frame->pixelsDecoded()) << i;
        EXPECT_EQ(pixelsOf(frame), pixelsOf(decoded.gif->frame(i))) << i;
        EXPECT_TRUE(frame->pixelsDecoded()) << i;
        // releasePixels gives up an on-demand frame's pixels, and the next data() decodes them
        // again from the kept LZW data.
        gif.frame(i)->releasePixels();
        EXPECT_FALSE(frame->pixelsDecoded()) << i;
        EXPECT_EQ(pixelsOf(frame), pixelsOf(decoded.gif->frame(i))) << "decoded again, frame " << i;
    }
    // Written out, the frames are the same file.
    EXPECT_EQ(gif.saveToBytes(), decoded.gif->saveToBytes());

    // A frame decoded while loading keeps its pixels.
    decoded.gif->frame(0)->releasePixels();
    EXPECT_TRUE(decoded.gif->frame(0)->pixelsDecoded());
}

TEST(GifReader, DecodingOnDemandRaisesTheDecodersErrorsWhenTheFrameIsDecoded)
{
    // Frame 1 holds the same circular table data that fails while loading in the error test.
    // Loading on demand has to succeed, because its codes are not read yet.
    const QByteArray bytes =
        GifBuilder(simpleFile()).image(0, 0, 8, 8, greyTable(256), codes(8, {256, 0, 259, 259, 259})).trailer().bytes();
    TGIFImage gif;
    gif.setDecodeOnDemand(true);
    gif.loadFromBytes(bytes);
    ASSERT_EQ(gif.count(), 2);
    EXPECT_EQ(pixelsOf(gif.frame(0)), (std::vector<quint8>{0, 1, 2, 3}));
    try {
        (void)std::as_const(*gif.frame(1)).data();
        ADD_FAILURE() << "no error";
    } catch (const GIFException &e) {
        EXPECT_EQ(e.message(), "Circular decoder table entry");
    }
    // A failed decode leaves the frame undecoded, so a later data() call tries again rather than
    // returning partial pixels.
    EXPECT_FALSE(gif.frame(1)->pixelsDecoded());
}
