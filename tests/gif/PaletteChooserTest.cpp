// The palettes of the smooth pipeline's GIF frames: few colours kept exactly; many reduced with
// no more error than ImageMagick's colour reduction leaves on the same picture; the nearest
// colour search agreeing with a plain scan; and the error of a palette as meanError reports it.
#include "gif/PaletteChooser.h"
#include "gif/NearestColour.h"

#include "support/TestTools.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// The mean squared distance (red, green and blue together) of the pixels to their nearest colour.
double errorOf(const QImage &picture, const std::vector<TGIFColor> &palette)
{
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            int best = 1 << 30;
            for (const TGIFColor &c : palette) {
                const int dr = qRed(p) - c.red, dg = qGreen(p) - c.green, db = qBlue(p) - c.blue;
                best = std::min(best, dr * dr + dg * dg + db * db);
            }
            sum += best;
        }
    return sum / (picture.width() * picture.height());
}

std::vector<TGIFColor> chosen(const QImage &picture, int maxColors)
{
    PaletteChooser chooser;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            chooser.add(picture.pixel(x, y));
    return chooser.choose(maxColors);
}

TEST(PaletteChooser, FewColoursAreKeptExactly)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, qRgb(x % 8 * 30, y % 6 * 40, 100 + (x + y) % 3)); // 144 colours
    std::vector<TGIFColor> palette = chosen(picture, 256);
    EXPECT_LE(palette.size(), 256u);
    EXPECT_EQ(errorOf(picture, palette), 0.0);

    QImage plain(5, 5, QImage::Format_RGB32);
    plain.fill(qRgb(12, 34, 56));
    palette = chosen(plain, 255);
    ASSERT_EQ(palette.size(), 1u);
    EXPECT_EQ(palette[0], (TGIFColor{12, 34, 56}));
    EXPECT_TRUE(PaletteChooser().choose(256).empty());
}

TEST(PaletteChooser, ManyColoursComeAsCloseAsImageMagicksReduction)
{
    const QImage photo = TestTools::syntheticPhoto(160, 120, 5);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("photo.ppm"));
    const QString out = dir.filePath(QStringLiteral("reduced.ppm"));
    ASSERT_TRUE(TestTools::writeFile(in, TestTools::toPpm(photo)));
    for (const int colours : {255, 64, 16}) {
        ASSERT_EQ(TestTools::runTool(TestTools::kMagick, {in, QStringLiteral("+dither"), QStringLiteral("-colors"),
                                                          QString::number(colours), out})
                      .exitCode,
                  0);
        const QImage reduced = TestTools::readPnm(TestTools::readFile(out));
        ASSERT_EQ(reduced.size(), photo.size());
        double magickError = 0;
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) {
                const QRgb p = photo.pixel(x, y), q = reduced.pixel(x, y);
                const int dr = qRed(p) - qRed(q), dg = qGreen(p) - qGreen(q), db = qBlue(p) - qBlue(q);
                magickError += dr * dr + dg * dg + db * db;
            }
        magickError /= photo.width() * photo.height();
        const std::vector<TGIFColor> palette = chosen(photo, colours);
        EXPECT_LE(int(palette.size()), colours);
        EXPECT_LE(errorOf(photo, palette), magickError) << colours << " colours";
    }
}

TEST(PaletteChooser, MeanErrorMeasuresThePixelsAgainstAPalette)
{
    const QImage photo = TestTools::syntheticPhoto(64, 48, 2);
    PaletteChooser chooser;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            chooser.add(photo.pixel(x, y));
    const NearestColour black({{0, 0, 0}});
    // Against black alone, the mean of the squared channels, within the cells' rounding.
    double expected = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb p = photo.pixel(x, y);
            expected += qRed(p) * qRed(p) + qGreen(p) * qGreen(p) + qBlue(p) * qBlue(p);
        }
    expected /= 64 * 48;
    EXPECT_NEAR(chooser.meanError(black), expected, expected * 0.02);
    // Measured by the cells' means, the picture's own colours are nearer than fewer colours, and
    // far nearer than black alone.
    const double own = chooser.meanError(NearestColour(chooser.choose(255)));
    const double few = chooser.meanError(NearestColour(chooser.choose(16)));
    EXPECT_GT(own, 0.0);
    EXPECT_LT(own, few);
    EXPECT_LT(few, expected / 10);
}

TEST(NearestColour, AgreesWithAScanOfThePalette)
{
    std::mt19937 random(3);
    for (const int size : {1, 2, 17, 255, 256}) {
        std::vector<TGIFColor> palette;
        for (int i = 0; i < size; ++i)
            palette.push_back({quint8(random() % 256), quint8(random() % 256), quint8(random() % 256)});
        if (size > 2)
            palette[2] = palette[1]; // a repeated colour: the lower index wins
        NearestColour nearest(palette);
        for (int n = 0; n < 3000; ++n) {
            const int r = int(random() % 256), g = int(random() % 256), b = int(random() % 256);
            int best = 0, bestDistance = 1 << 30;
            for (int i = 0; i < size; ++i) {
                const int dr = r - palette[i].red, dg = g - palette[i].green, db = b - palette[i].blue;
                if (dr * dr + dg * dg + db * db < bestDistance) {
                    bestDistance = dr * dr + dg * dg + db * db;
                    best = i;
                }
            }
            const int guess = n % 3 == 0 ? -1 : int(random() % unsigned(size));
            ASSERT_EQ(nearest.nearest(r, g, b, guess), best) << size << " colours, guess " << guess;
        }
    }
}

} // namespace
