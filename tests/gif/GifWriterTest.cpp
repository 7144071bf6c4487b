// The bytes the writer produces: versions, screen and image descriptors, colour tables,
// extensions, and what building and copying an image leaves in the model.
#include "GifTestSupport.h"
#include "gif/GifAnimation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An 8-bit picture of the given size whose palette has `colors` grey entries and whose pixels
// cycle through them.
QImage indexedPicture(int width, int height, int colors)
{
    QImage picture(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Rgb &c : greyTable(colors))
        table.append(qRgb(c.r, c.g, c.b));
    picture.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.scanLine(y)[x] = uchar((x + y) % colors);
    return picture;
}

// Each value keeps only its low byte.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

QImage colourfulPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / qMax(1, width - 1), y * 255 / qMax(1, height - 1), (x * y) % 256));
    return picture;
}

} // namespace

TEST(GifWriter, ColourTablesArePaddedToAPowerOfTwo)
{
    struct Case {
        int colors, sizeField, entries;
    };
    // Each case gives the colour count, the expected size field and the padded entry count. For
    // example, 3 colours give field 1 and 4 entries.
    for (const Case &c : {Case{1, 0, 2}, Case{3, 1, 4}, Case{256, 7, 256}}) {
        TGIFImage gif;
        gif.add(indexedPicture(2, 1, c.colors));
        const QByteArray file = gif.saveToBytes();
        EXPECT_EQ(file.left(6), "GIF87a");
        // Byte 10 is the screen packed byte. The test expects the colour resolution and size field
        // to share the value, with no global table flag set.
        EXPECT_EQ(quint8(file[10]), c.sizeField << 4 | c.sizeField)
            << "screen packed fields, " << c.colors << " colours";
        // Header plus screen descriptor take 13 bytes and there is no global table, so the image
        // separator sits at offset 13.
        const qsizetype descriptor = 13;
        EXPECT_EQ(quint8(file[descriptor]), 0x2C);
        // Offset 9 in the descriptor is its packed byte: the local table flag plus the size field.
        EXPECT_EQ(quint8(file[descriptor + 9]), 0x80 | c.sizeField);
        const QByteArray table = file.mid(descriptor + 10, c.entries * 3);
        for (int i = 0; i < c.entries; ++i) {
            // Padding entries must be black. Only the red channel is compared.
            const Rgb expected = i < c.colors ? greyTable(c.colors)[size_t(i)] : Rgb{};
            EXPECT_EQ(quint8(table[3 * i]), expected.r) << "entry " << i;
        }
        // The minimum code size follows the table and is never below 2. One colour (field 0) gives
        // 2, and 256 colours give 8.
        EXPECT_EQ(quint8(file[descriptor + 10 + c.entries * 3]), qMax(2, c.sizeField + 1)) << "minimum code size";
    }
}

TEST(GifWriter, VersionFollowsWhatTheFramesNeed)
{
    TGIFImage gif;
    gif.add(indexedPicture(2, 2, 4));
    // A plain indexed frame stays at 87a, while a sorted table or a graphic control extension
    // requires 89a.
    EXPECT_EQ(gif.saveToBytes().left(6), "GIF87a");
    gif.frame(0)->colorMap().setSorted(true);
    EXPECT_EQ(gif.saveToBytes().left(6), "GIF89a");
    gif.frame(0)->colorMap().setSorted(false);
    gif.frame(0)->extensions().add(std::make_unique<TGIFGraphicControlExtension>(gif.frame(0)));
    EXPECT_EQ(gif.saveToBytes().left(6), "GIF89a");
}

TEST(GifWriter, ProgramFramesCarryLoopingAndControlExtensions)
{
    TGIFImage gif;
    prepareAnimation(gif);
    addAnimationFrame(gif, colourfulPicture(3, 2), 20);
    addAnimationFrame(gif, colourfulPicture(3, 2), 7);
    const QByteArray file = gif.saveToBytes();

    // Screen 3x2 with packed byte 0x77: field 7 in both places and no global table.
    EXPECT_EQ(file.left(13), QByteArray("GIF89a") + bytesOf({3, 0, 2, 0, 0x77, 0, 0}));
    // The first frame is preceded by the looping extension (sub-block id 1, loop count 0) and a
    // control extension with delay 20 (0x14). The descriptor's 0x87 declares a 256-entry local
    // table.
    const QByteArray expectedStart = bytesOf({0x21, 0xFF, 0x0B}) + "NETSCAPE2.0" + bytesOf({3, 1, 0, 0, 0}) +
                                     bytesOf({0x21, 0xF9, 4, 0, 0x14, 0x00, 0, 0}) +
                                     bytesOf({0x2C, 0, 0, 0, 0, 3, 0, 2, 0, 0x87});
    EXPECT_EQ(file.mid(13, expectedStart.size()), expectedStart);
    // A 256-entry table, then a minimum code size of 8.
    EXPECT_EQ(quint8(file[13 + expectedStart.size() + 768]), 8);
    // The second frame has its control extension only.
    const qsizetype second = file.indexOf(bytesOf({0x21, 0xF9}), 13 + expectedStart.size());
    // The search starts past the first frame's prefix, so it finds the second frame's control
    // extension with delay 7.
    EXPECT_EQ(file.mid(second, 18), bytesOf({0x21, 0xF9, 4, 0, 7, 0, 0, 0, 0x2C, 0, 0, 0, 0, 3, 0, 2, 0, 0x87}));
    EXPECT_EQ(file.back(), ';');
    // The looping extension appears once, before the first frame only.
    EXPECT_EQ(file.indexOf("NETSCAPE", second), -1);
}

TEST(GifWriter, OnePixelFrameWithAFullTable)
{
    TGIFImage gif;
    gif.add(indexedPicture(1, 1, 256));
    const QByteArray file = gif.saveToBytes();
    // After the 768-byte local table comes the same one-pixel code stream that the encoder test
    // expects, then the trailer.
    EXPECT_EQ(file.mid(13 + 10 + 768), QByteArray("\x08\x04\x00\x01\x04\x04\x00;", 8));
}

TEST(GifWriter, ImageWithoutFramesWritesNothing)
{
    TGIFImage gif;
    QByteArray bytes("kept");
    GifOutput out(bytes);
    try {
        // With no frames, saving throws before writing, so the buffer keeps its earlier content.
        gif.saveToStream(out);
        FAIL() << "no error";
    } catch (const GIFException &e) {
        EXPECT_EQ(e.message(), "Unsupported GIF version");
    }
    EXPECT_EQ(bytes, "kept");

    QTemporaryDir dir;
    const QString path = dir.filePath("old.gif");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old content");
    file.close();
    // A failed saveToFile must leave the existing file as it was.
    EXPECT_THROW(gif.saveToFile(path), GIFException);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old content");
}

TEST(GifWriter, TextExtensionsAreCutIntoSubBlocks)
{
    TGIFImage gif;
    gif.add(indexedPicture(1, 1, 2));
    TGIFSubImage *frame = gif.frame(0);
    auto comment = std::make_unique<TGIFCommentExtension>(frame);
    // The expected bytes show the 300-byte line split into 255 and 45, and no sub-block at all for
    // the empty line.
    comment->text() = {QByteArray(300, 'a'), QByteArray(), QByteArray("b")};
    frame->extensions().add(std::move(comment));
    auto text = std::make_unique<TGIFTextExtension>(frame);
    // Four 16-bit grid words followed by four single bytes, as the expected output lays them out.
    text->grid() = {1, 2, 3, 4, 5, 6, 7, 8};
    text->text() = {QByteArray("hi")};
    frame->extensions().add(std::move(text));
    auto app = std::make_unique<TGIFUnknownAppExtension>(frame);
    app->setIdentification("QUORVEX0", "1.0");
    app->blocks() = {QByteArray("xyz")};
    frame->extensions().add(std::move(app));
    auto loop = std::make_unique<TGIFAppExtNSLoop>(frame);
    loop->setLoops(3);
    // The buffer size appears as a sub-block with id 2, its four bytes least significant first.
    loop->setBufferSize(0x01020304);
    frame->extensions().add(std::move(loop));

    const QByteArray file = gif.saveToBytes();
    const QByteArray expected =
        bytesOf({0x21, 0xFE, 255}) + QByteArray(255, 'a') + bytesOf({45}) + QByteArray(45, 'a') + bytesOf({1, 'b', 0}) +
        bytesOf({0x21, 0x01, 12, 1, 0, 2, 0, 3, 0, 4, 0, 5, 6, 7, 8, 2, 'h', 'i', 0}) + bytesOf({0x21, 0xFF, 11}) +
        "QUORVEX01.0" + bytesOf({3, 'x', 'y', 'z', 0}) + bytesOf({0x21, 0xFF, 11}) + "NETSCAPE2.0" +
        bytesOf({3, 1, 3, 0, 5, 2, 4, 3, 2, 1, 0, 0x2C});
    EXPECT_EQ(file.mid(13, expected.size()), expected);

    // And they read back the same.
    TGIFImage back;
    back.loadFromBytes(file);
    ASSERT_EQ(back.count(), 1);
    // Loading and saving again must reproduce the file byte for byte.
    EXPECT_EQ(back.saveToBytes(), file);
}

TEST(GifWriter, AddingFramesGrowsTheScreenWithWarnings)
{
    TGIFImage gif;
    QStringList warnings;
    // The handler collects warnings instead of letting them throw while frames are added.
    gif.setWarningHandler([&](const void *, GIFSeverity, const QString &message) { warnings << message; });
    gif.add(indexedPicture(4, 2, 2));
    EXPECT_TRUE(warnings.isEmpty());
    // A 5x3 frame on a 4x2 screen grows the screen and raises three warnings, in this order.
    gif.add(indexedPicture(5, 3, 2));
    EXPECT_EQ(gif.width(), 5);
    EXPECT_EQ(gif.height(), 3);
    EXPECT_EQ(warnings,
              QStringList({"Image width too small for contained frames", "Image height too small for contained frames",
                           "Image exceeds Logical Screen size"}));
    try {
        // Once frames exist, shrinking the screen below them throws instead.
        gif.setWidth(4);
        FAIL();
    } catch (const GIFException &e) {
        EXPECT_EQ(e.message(), "Image width too small for contained frames");
    }
    EXPECT_THROW(gif.setHeight(2), GIFException);
    // An empty QImage still adds a frame, at index 2, which is empty.
    EXPECT_EQ(gif.add(QImage()), 2);
    EXPECT_TRUE(gif.frame(2)->empty());
    // Null frames and frames belonging to another image are refused.
    EXPECT_THROW(gif.add(std::unique_ptr<TGIFSubImage>()), GIFException);
    TGIFImage other;
    EXPECT_THROW(gif.add(std::make_unique<TGIFSubImage>(&other)), GIFException);
}

TEST(GifWriter, GraphicControlFieldsAndLifetime)
{
    TGIFImage gif;
    gif.add(indexedPicture(2, 2, 4));
    TGIFSubImage *frame = gif.frame(0);
    auto owned = std::make_unique<TGIFGraphicControlExtension>(frame);
    TGIFGraphicControlExtension *control = owned.get();
    // Constructing the extension for a frame already makes it the frame's control extension,
    // before it is in the list.
    EXPECT_EQ(frame->graphicControlExtension(), control);
    EXPECT_TRUE(frame->extensions().isEmpty()) << "creating does not add it";
    // The expected packed fields hold disposal 2 in bits 2 to 4, user input as 2, and transparency
    // as 1.
    control->setDisposal(10);
    control->setUserInput(true);
    control->setTransparent(true);
    EXPECT_EQ(control->packedFields(), (2 << 2) | 2 | 1);
    EXPECT_TRUE(frame->transparent());
    frame->extensions().add(std::move(owned));
    // Removing it from the list detaches it, taking the frame's transparency with it.
    frame->extensions().remove(control);
    EXPECT_EQ(frame->graphicControlExtension(), nullptr);
    EXPECT_FALSE(frame->transparent());
}

TEST(GifWriter, CopyIsEqualAndOwnsItsExtensions)
{
    TGIFImage source;
    addAnimationFrame(source, colourfulPicture(6, 4), 12);
    addAnimationFrame(source, colourfulPicture(6, 4), 34);
    // Non-default shown frame and draw options, so the test can check that assign copies them as
    // well.
    source.setShownFrame(1);
    source.setDrawOptions(TGIFDrawOption::DrawTransparent);

    TGIFImage copy;
    copy.assign(source);
    EXPECT_EQ(copy.saveToBytes(), source.saveToBytes());
    EXPECT_EQ(copy.shownFrame(), 1);
    EXPECT_EQ(copy.drawOptions(), TGIFDrawOptions(TGIFDrawOption::DrawTransparent));
    for (int i = 0; i < 2; ++i) {
        TGIFSubImage *frame = copy.frame(i);
        ASSERT_NE(frame->graphicControlExtension(), nullptr);
        EXPECT_EQ(frame->graphicControlExtension()->subImage(), frame);
        // Each copied control extension keeps its list position: after one other extension on
        // frame 0, and first on frame 1.
        EXPECT_EQ(frame->extensions().indexOf(frame->graphicControlExtension()), i == 0 ? 1 : 0);
        EXPECT_FALSE(frame->displayBitmap().isNull());
    }
    EXPECT_EQ(copy.frame(1)->graphicControlExtension()->delay(), 34);
}
