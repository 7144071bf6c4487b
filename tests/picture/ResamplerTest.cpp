// The smooth scaler against ImageMagick's Lanczos resize of the same pixels, for shrinking,
// enlarging, odd sizes and one side only; 1:1 gives the picture back; drawing part of the output
// (clipped by the target or by a clip rectangle) gives the same pixels as drawing all of it.
#include "picture/Resampler.h"

#include "picture/Raster.h"
#include "support/TestTools.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TestTools;

namespace {

// Fine lines one pixel wide in both directions and rings on a photograph-like picture: what
// breaks up into dots and dashes when a picture is shrunk by dropping pixels.
QImage linesAndPhoto(int w, int h)
{
    QImage picture = syntheticPhoto(w, h, 7);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int dx = x - w / 2, dy = y - h / 2;
            if (x % 9 == 0 || y % 11 == 0 || (dx * dx + dy * dy) / 37 % 5 == 0)
                row[x] = qRgb(20, 20, 30);
        }
    }
    return picture;
}

QImage magickLanczos(const QImage &source, QSize size)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.ppm"));
    const QString out = dir.filePath(QStringLiteral("out.ppm"));
    if (!writeFile(in, toPpm(source)))
        return {};
    const QString geometry = QStringLiteral("%1x%2!").arg(size.width()).arg(size.height());
    if (runTool(kMagick,
                {in, QStringLiteral("-filter"), QStringLiteral("Lanczos"), QStringLiteral("-resize"), geometry, out})
            .exitCode != 0)
        return {};
    return readPnm(readFile(out));
}

} // namespace

TEST(Resampler, AgreesWithImageMagicksLanczosResize)
{
    const struct {
        QSize source, target;
    } cases[] = {
        {{400, 300}, {100, 75}},  // a quarter
        {{401, 299}, {37, 53}},   // odd sizes, another proportion
        {{640, 480}, {213, 160}}, // a third, not a whole factor
        {{90, 60}, {251, 167}},   // enlarged
        {{500, 80}, {123, 80}},   // one side only
        {{1000, 12}, {9, 12}},    // a hundredth of a side
        {{300, 200}, {299, 201}}, // almost 1:1
    };
    for (const auto &c : cases) {
        const QImage source = linesAndPhoto(c.source.width(), c.source.height());
        const QImage reference = magickLanczos(source, c.target);
        ASSERT_FALSE(reference.isNull()) << "ImageMagick did not run";
        const QImage ours = Resampler::scaled(source, c.target);
        // Not equal: sums are rounded differently, and which pass comes first decides where the
        // clamping between them cuts off the filter's overshoot at the lines' edges.
        EXPECT_GE(psnr(ours, reference), 40.0)
            << c.source.width() << "x" << c.source.height() << " -> " << c.target.width() << "x" << c.target.height();
    }
}

TEST(Resampler, OneToOneGivesThePictureBack)
{
    for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(300, 200)}) {
        const QImage source = linesAndPhoto(size.width(), size.height());
        EXPECT_TRUE(samePixels(Resampler::scaled(source, size), source)) << size.width() << "x" << size.height();
        // Moved by whole pixels inside a larger picture, still the same pixels.
        QImage target = Raster::newPicture(size.width() + 5, size.height() + 4);
        Resampler::drawSmooth(target, QRect(QPoint(3, 2), size), source);
        EXPECT_TRUE(samePixels(target.copy(QRect(QPoint(3, 2), size)), source));
        EXPECT_EQ(target.pixel(2, 1), 0xffffffffu) << "outside the rectangle nothing is drawn";
    }
}

TEST(Resampler, PartsOfTheOutputEqualTheWholeOutput)
{
    const QImage source = linesAndPhoto(300, 220);
    const QRect rect(-40, -25, 180, 132); // reaches past the target's top-left corner
    QImage whole = Raster::newPicture(180, 132);
    Resampler::drawSmooth(whole, rect.translated(40, 25), source);

    QImage cut = Raster::newPicture(100, 90);
    Resampler::drawSmooth(cut, rect, source);
    EXPECT_TRUE(samePixels(cut, whole.copy(40, 25, 100, 90))) << "cut off by the target's edges";

    const Resampler resampler(source.size(), {}, rect.translated(40, 25), whole.size());
    QImage clipped = Raster::newPicture(180, 132);
    const QRect clip(17, 33, 61, 40);
    resampler.draw(source, clipped, clip);
    EXPECT_TRUE(samePixels(clipped.copy(clip), whole.copy(clip)));
    EXPECT_EQ(clipped.pixel(16, 33), 0xffffffffu);
    EXPECT_EQ(clipped.pixel(78, 72), 0xffffffffu);
}

TEST(Resampler, ChangesStayInsideTheAffectedArea)
{
    QImage source = linesAndPhoto(240, 180);
    for (const QSize size : {QSize(80, 60), QSize(500, 333), QSize(240, 180)}) {
        const Resampler resampler(source.size(), {}, QRect(QPoint(), size), size);
        QImage before = Raster::newPicture(size.width(), size.height());
        resampler.draw(source, before);
        QImage changed = source;
        const QRect area(101, 47, 13, 9);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                changed.setPixel(x, y, qRgb(255, 0, 255));
        QImage after = Raster::newPicture(size.width(), size.height());
        resampler.draw(changed, after);
        const QRect affected = resampler.affectedBy(area);
        int differing = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ++differing;
                    ASSERT_TRUE(affected.contains(x, y)) << x << "," << y << " at " << size.width();
                }
        EXPECT_GT(differing, 0);
        // The area is tight: no wider than the change scaled, plus the filter's reach of three
        // source pixels (or three output pixels when shrinking) on each side.
        const double scale = size.width() / 240.0;
        EXPECT_LE(affected.width(), area.width() * scale + 6 * std::max(scale, 1.0) + 2);
    }
}

TEST(Resampler, AnAreaOfTheSourceMapsOntoTheRectangle)
{
    // The left half of the source drawn over the whole target is the whole source drawn twice
    // as wide, cut off at the middle.
    const QImage source = linesAndPhoto(200, 100);
    QImage half = Raster::newPicture(100, 50);
    Resampler::drawSmooth(half, half.rect(), source, QRectF(0, 0, 100, 100));
    QImage wide = Raster::newPicture(100, 50);
    Resampler::drawSmooth(wide, QRect(0, 0, 200, 50), source);
    EXPECT_TRUE(samePixels(half, wide));
}
