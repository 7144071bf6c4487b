// Frame pictures and drawing: palettes, transparency masks, the mapping of a frame into a
// rectangle, the shown frame and the first-frame picture.
#include "GifTestSupport.h"
#include "gif/GifImage.h"
#include "gif/GifPictureReader.h"
#include "picture/PictureLoader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A screen of the given size holding one frame per rectangle; frame pixels count 0, 1, 2…
// modulo the table size. Tables: a local one per frame when localColors > 0.
void addFrame(TGIFImage &gif, QRect bounds, int localColors, int transparentIndex = -1)
{
    auto frame = std::make_unique<TGIFSubImage>(&gif);
    TGIFImageDescriptor descriptor;
    descriptor.left = quint16(bounds.left());
    descriptor.top = quint16(bounds.top());
    descriptor.width = quint16(bounds.width());
    descriptor.height = quint16(bounds.height());
    frame->setImageDescriptor(descriptor);
    if (localColors > 0) {
        std::vector<TGIFColor> colors;
        for (int i = 0; i < localColors; ++i)
            colors.push_back({quint8(10 * i), quint8(100 + i), quint8(200 - i)});
        frame->colorMap().setColors(colors.data(), localColors);
    }
    frame->allocateData();
    for (qsizetype i = 0; i < frame->dataSize(); ++i)
        frame->data()[i] = quint8(i % qMax(1, localColors > 0 ? localColors : 4));
    if (transparentIndex >= 0) {
        auto control = std::make_unique<TGIFGraphicControlExtension>(frame.get());
        control->setTransparentColorIndex(transparentIndex);
        control->setTransparent(true);
        frame->extensions().add(std::move(control));
    }
    gif.add(std::move(frame));
}

QRgb localColor(int index)
{
    return qRgb(10 * index, 100 + index, 200 - index);
}

QImage whiteSurface(int width, int height)
{
    QImage surface(width, height, QImage::Format_RGB32);
    surface.fill(qRgb(255, 255, 255));
    return surface;
}

} // namespace

TEST(GifRender, FramePictureTakesTheActiveTable)
{
    TGIFImage gif;
    gif.header().width = 4;
    gif.header().height = 4;
    addFrame(gif, {0, 0, 2, 2}, 3);
    addFrame(gif, {0, 0, 2, 2}, 0);
    const QImage first = gif.frame(0)->bitmap();
    ASSERT_EQ(first.format(), QImage::Format_Indexed8);
    EXPECT_EQ(first.colorCount(), 256);
    EXPECT_EQ(first.color(2), localColor(2));
    EXPECT_EQ(first.pixelIndex(1, 0), 1);
    // Without a global table the second frame borrows frame 0's colours…
    EXPECT_EQ(gif.frame(1)->bitmap().color(1), localColor(1));
    // …and a global table wins over them.
    const TGIFColor grey[2] = {{7, 7, 7}, {9, 9, 9}};
    gif.globalColorMap().setColors(grey, 2);
    EXPECT_EQ(gif.frame(1)->bitmap().color(1), qRgb(9, 9, 9));
}

// Without any colour table each index shows as the grey of its level, as ImageMagick and
// Pillow show such a file.
TEST(GifRender, NoTableAnywhereShowsGreyLevels)
{
    TGIFImage gif;
    gif.header().width = 2;
    gif.header().height = 2;
    addFrame(gif, {0, 0, 2, 2}, 0); // indices 0 1 / 2 3
    addFrame(gif, {0, 0, 2, 2}, 0);
    QImage surface = whiteSurface(2, 2);
    gif.setShownFrame(1);
    gif.draw(surface, surface.rect());
    EXPECT_EQ(surface.pixel(1, 0), qRgb(1, 1, 1));
    EXPECT_EQ(surface.pixel(1, 1), qRgb(3, 3, 3));
}

TEST(GifRender, MaskMarksTransparentPixels)
{
    TGIFImage gif;
    gif.header().width = 9;
    gif.header().height = 2;
    addFrame(gif, {0, 0, 9, 2}, 4, 2);
    addFrame(gif, {0, 0, 9, 2}, 4, 7); // transparent, but no pixel has index 7
    const QImage mask = gif.frame(0)->mask();
    ASSERT_FALSE(mask.isNull());
    ASSERT_EQ(mask.format(), QImage::Format_Mono);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(mask.pixelIndex(x, y), (y * 9 + x) % 4 == 2 ? 1 : 0) << x << "," << y;
    EXPECT_TRUE(gif.frame(1)->mask().isNull());
}

TEST(GifRender, FrameIsMappedIntoTheRectangleWithMulDiv)
{
    TGIFImage gif;
    gif.header().width = 10;
    gif.header().height = 10;
    addFrame(gif, {0, 0, 10, 10}, 2);
    addFrame(gif, {3, 3, 4, 4}, 2);
    gif.setDrawOptions({});
    gif.setShownFrame(1);
    QImage surface = whiteSurface(40, 40);
    // Into (5, 5) 25 × 25: left 5 + 3·25/10 = 12.5 → 13, right 5 + 7·25/10 = 22.5 → 23.
    gif.draw(surface, QRect(5, 5, 25, 25));
    for (int x = 0; x < 40; ++x) {
        const bool inside = x >= 13 && x < 23;
        EXPECT_EQ(surface.pixel(x, 15) != qRgb(255, 255, 255), inside) << x;
        EXPECT_EQ(surface.pixel(15, x) != qRgb(255, 255, 255), inside) << x;
    }
    // Nearest pixel: destination column d of 10 samples source column (2d + 1)·4 div 20.
    const int expected[10] = {0, 0, 1, 1, 1, 2, 2, 3, 3, 3};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(surface.pixel(13 + i, 13), localColor(expected[i] % 2)) << i;
}

TEST(GifRender, ShownFrameAndTransparency)
{
    TGIFImage gif;
    gif.header().width = 4;
    gif.header().height = 1;
    addFrame(gif, {0, 0, 4, 1}, 4, 1);
    addFrame(gif, {0, 0, 4, 1}, 4);
    addFrame(gif, {0, 0, 4, 1}, 4);
    gif.setDrawOptions(TGIFDrawOption::DrawTransparent);
    gif.setShownFrame(7); // not a frame: frame 0 is drawn
    QImage surface = whiteSurface(4, 1);
    gif.draw(surface, surface.rect());
    EXPECT_EQ(surface.pixel(0, 0), localColor(0));
    EXPECT_EQ(surface.pixel(1, 0), qRgb(255, 255, 255)) << "transparent pixel left alone";
    EXPECT_EQ(surface.pixel(2, 0), localColor(2));

    gif.setDrawOptions({});
    gif.draw(surface, surface.rect());
    EXPECT_EQ(surface.pixel(1, 0), localColor(1)) << "drawn opaque without DrawTransparent";
}

TEST(GifRender, FirstFramePicture)
{
    // A frame covering the screen: its own picture, transparent pixels in their palette colour.
    TGIFImage full;
    full.header().width = 3;
    full.header().height = 1;
    addFrame(full, {0, 0, 3, 1}, 3, 1);
    const QImage picture = full.bitmap();
    ASSERT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.pixel(1, 0), localColor(1));

    // A smaller frame: drawn at its place on the colour nearest to white of the image's palette.
    TGIFImage part;
    part.header().width = 4;
    part.header().height = 3;
    addFrame(part, {1, 1, 2, 1}, 3, 0);
    const QImage placed = part.bitmap();
    ASSERT_EQ(placed.size(), QSize(4, 3));
    EXPECT_EQ(placed.pixel(0, 0), localColor(2)) << "entry 2 is the palette's nearest to white";
    EXPECT_EQ(placed.pixel(1, 1), localColor(0)) << "drawn without transparency";
    EXPECT_EQ(placed.pixel(2, 1), localColor(1));
    const TGIFColor white[2] = {{255, 255, 255}, {0, 0, 0}};
    part.globalColorMap().setColors(white, 2);
    EXPECT_EQ(part.bitmap().pixel(3, 2), qRgb(255, 255, 255));
    EXPECT_TRUE(TGIFImage().bitmap().isNull());
}

TEST(GifRender, EachFrameAloneOnWhite)
{
    // What converting a GIF frame by frame obtains: frame i at its own place, nothing else.
    TGIFImage gif;
    gif.header().width = 6;
    gif.header().height = 4;
    addFrame(gif, {0, 0, 6, 4}, 2);
    addFrame(gif, {2, 1, 2, 2}, 4, 3);
    gif.setDrawOptions(gif.drawOptions() & ~TGIFDrawOptions(TGIFDrawOption::PlayFrames));
    gif.setShownFrame(1);
    QImage surface = whiteSurface(6, 4);
    gif.draw(surface, surface.rect());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inFrame = x >= 2 && x < 4 && y >= 1 && y < 3;
            const int index = ((y - 1) * 2 + (x - 2)) % 4;
            const QRgb expected = inFrame && index != 3 ? localColor(index) : qRgb(255, 255, 255);
            EXPECT_EQ(surface.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(GifPictureReader, ThePictureLoaderOpensAGifAsItsFirstFrame)
{
    registerGifPictureReader();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.GIF"));
    TGIFImage image;
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    image.add(red);
    QImage blue(4, 3, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    image.add(blue);
    image.saveToFile(path);

    const QImage loaded = PictureLoader::load(path);
    ASSERT_EQ(loaded.size(), QSize(4, 3));
    EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
    EXPECT_EQ(loaded.pixel(3, 2), qRgb(255, 0, 0));
}
