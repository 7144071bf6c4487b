// Reducing true-colour pictures to a 256-entry palette: the quantizer's palette, the static
// colours around it, the nearest-entry search and the error diffusion.
#include "gif/ColorReduction.h"
#include "gif/ColorQuantizer.h"
#include "gif/Ditherer.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

TGIFColor colorAt(const QImage &indexed, int x, int y)
{
    const QRgb rgb = indexed.color(indexed.pixelIndex(x, y));
    return {quint8(qRed(rgb)), quint8(qGreen(rgb)), quint8(qBlue(rgb))};
}

QImage randomPicture(int width, int height, unsigned seed, int distinctColors = 0)
{
    std::mt19937 random(seed);
    std::vector<QRgb> colors;
    for (int i = 0; i < distinctColors; ++i)
        colors.push_back(qRgb(int(random() % 256), int(random() % 256), int(random() % 256)));
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             distinctColors > 0 ? colors[random() % colors.size()]
                                                : qRgb(int(random() % 256), int(random() % 256), int(random() % 256)));
    return picture;
}

} // namespace

TEST(ColorReduction, StaticColoursFrameTheQuantizerColours)
{
    const QImage reduced = reduceColors(randomPicture(40, 30, 1));
    ASSERT_EQ(reduced.format(), QImage::Format_Indexed8);
    ASSERT_EQ(reduced.colorCount(), 256);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(reduced.color(i), kStaticColors[size_t(i)].rgb()) << i;
        EXPECT_EQ(reduced.color(246 + i), kStaticColors[size_t(10 + i)].rgb()) << 246 + i;
    }
    EXPECT_EQ(kStaticColors[9], (TGIFColor{166, 202, 240}));
    EXPECT_EQ(kStaticColors[10], (TGIFColor{255, 251, 240}));
}

TEST(ColorReduction, FewColoursAreKeptExactly)
{
    for (int distinct : {1, 17, 236}) {
        const QImage picture = randomPicture(64, 48, unsigned(distinct), distinct);
        const QImage reduced = reduceColors(picture);
        std::set<QRgb> used;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                used.insert(picture.pixel(x, y));
                ASSERT_EQ(colorAt(reduced, x, y).rgb(), picture.pixel(x, y))
                    << distinct << " colours at " << x << "," << y;
            }
        // Each distinct colour is an entry of its own; unfilled slots are black.
        std::set<QRgb> quantized;
        for (int i = 10; i < 10 + int(used.size()); ++i)
            quantized.insert(reduced.color(i));
        EXPECT_EQ(quantized, used);
        for (int i = 10 + int(used.size()); i < 246; ++i)
            ASSERT_EQ(reduced.color(i), qRgb(0, 0, 0)) << i;
    }
}

TEST(ColorReduction, SingleColourGoesToSlotTen)
{
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(qRgb(12, 34, 56));
    const QImage reduced = reduceColors(picture);
    EXPECT_EQ(reduced.color(10), qRgb(12, 34, 56));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(reduced.pixelIndex(x, y), 10);
}

TEST(ColorQuantizer, MergesTheNewestDeepestNodeUntilFewEnoughLeaves)
{
    TColorQuantizer quantizer(4, 8);
    // Four colours in four different top-level branches.
    quantizer.addColor(0, 0, 0);
    quantizer.addColor(255, 0, 0);
    quantizer.addColor(0, 255, 0);
    quantizer.addColor(0, 0, 255);
    EXPECT_EQ(quantizer.leafCount(), 4);
    // A fifth colour makes the newest branch the deepest: its single-child nodes merge without
    // lowering the count, so reductions go on until at most four leaves remain.
    quantizer.addColor(255, 255, 255);
    EXPECT_LE(quantizer.leafCount(), 4);
    // Two colours that differ only in the lowest bit merge first into their average.
    TColorQuantizer pair(1, 8);
    pair.addColor(10, 10, 10);
    pair.addColor(11, 11, 11);
    EXPECT_EQ(pair.leafCount(), 1);
    EXPECT_EQ(pair.palette(), (std::vector<TGIFColor>{{10, 10, 10}}));
}

TEST(ColorQuantizer, PaletteWalksChildrenInOrder)
{
    TColorQuantizer quantizer(236, 8);
    quantizer.addColor(255, 255, 255);
    quantizer.addColor(0, 0, 0);
    quantizer.addColor(0, 0, 0);
    quantizer.addColor(200, 0, 0);
    EXPECT_EQ(quantizer.palette(), (std::vector<TGIFColor>{{0, 0, 0}, {200, 0, 0}, {255, 255, 255}}));
}

TEST(ColorLookup, GridFindsTheSameEntryAsTheFullScan)
{
    std::mt19937 random(3);
    for (int round = 0; round < 6; ++round) {
        std::array<TGIFColor, 256> palette{};
        for (TGIFColor &c : palette) {
            // Clustered palettes, with duplicates, make ties likely.
            const int spread = round < 3 ? 256 : 16;
            c = {quint8(random() % spread), quint8(random() % spread), quint8(random() % spread)};
        }
        TSlowColorLookup grid(palette.data(), 256, TSlowColorLookup::Search::Grid);
        TSlowColorLookup scan(palette.data(), 256, TSlowColorLookup::Search::Scan);
        for (int i = 0; i < 20000; ++i) {
            const int r = int(random() % 256), g = int(random() % 256), b = int(random() % 256);
            ASSERT_EQ(grid.lookup(r, g, b), scan.lookup(r, g, b)) << r << "," << g << "," << b;
        }
    }
}

TEST(ColorReduction, GridAndScanGiveIdenticalPictures)
{
    const QImage picture = randomPicture(120, 90, 11);
    EXPECT_EQ(reduceColors(picture, TPaletteMethod::OctreeWithStaticColours, TDitherKernel::FloydSteinberg,
                           TSlowColorLookup::Search::Grid),
              reduceColors(picture, TPaletteMethod::OctreeWithStaticColours, TDitherKernel::FloydSteinberg,
                           TSlowColorLookup::Search::Scan));
}

TEST(FloydSteinberg, ErrorsFollowTheSerpentineRows)
{
    // Black, white and grey 100; two rows of two pixels.
    const TGIFColor palette[3] = {{0, 0, 0}, {255, 255, 255}, {100, 100, 100}};
    TSlowColorLookup lookup(palette, 3);
    TFloydSteinbergDitherer ditherer(2, lookup);
    // Row 0, left to right: 30 maps to black (error 30); 30 + (7·30 + 8) div 16 = 43 is black too.
    EXPECT_EQ(ditherer.column(), 0);
    EXPECT_EQ(ditherer.dither(30, 30, 30), 0);
    EXPECT_EQ(ditherer.dither(30, 30, 30), 0);
    ditherer.nextLine();
    // Row 1, right to left: 100 is exact; column 0 gets the 5/16 + 1/16 sum of row 0 (245) and
    // 40 + (245 + 8) div 16 = 55 maps to grey, where 40 alone would map to black.
    EXPECT_EQ(ditherer.column(), 1);
    EXPECT_EQ(ditherer.direction(), -1);
    EXPECT_EQ(ditherer.dither(100, 100, 100), 2);
    EXPECT_EQ(ditherer.column(), 0);
    EXPECT_EQ(ditherer.dither(40, 40, 40), 2);
    EXPECT_EQ(ditherer.column(), -1);
}
