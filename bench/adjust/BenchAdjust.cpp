// Times ApplyBrightness and RotateQuarterTurns on a 4000 x 3000 picture against the same work
// done pixel by pixel through QImage::pixel and setPixel, and checks in the same run that both
// give identical pictures. Exits with 1 when a result differs.
#include "PixelByPixel.h"
#include "picture/Brightness.h"
#include "picture/QuarterTurns.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// A photograph-like spread of colours, the same in every run.
QImage samplePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = qRgb((x / 16 + (state >> 24)) & 0xff, (y / 12 + (state >> 16)) & 0xff, (state >> 8) & 0xff);
        }
    }
    return picture;
}

void brightnessPixelByPixel(QImage &picture, int position)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            picture.setPixel(
                x, y, position > 10 ? DarkenColor(c, (position - 10) * 10) : BrightenColor(c, (10 - position) * 10));
        }
}

// Counts the steps as the progress window would, without any window.
struct CountingProgress : TurnProgress {
    int steps = 0;
    void turnStarted() override {}
    void stepsPlanned(int) override {}
    void stepReached(int) override { ++steps; }
    void turnFinished() override {}
};

// The fastest of `runs` runs of `work` on a fresh copy of `original`, in milliseconds, and the
// picture it left.
double fastest(const QImage &original, int runs, const std::function<void(QImage &)> &work, QImage &result)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QImage picture = original.copy();
        const auto start = std::chrono::steady_clock::now();
        work(picture);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
        result = picture;
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QImage original = samplePicture(4000, 3000);
    struct Case {
        const char *name;
        std::function<void(QImage &)> plain;
        std::function<void(QImage &)> ours;
    };
    CountingProgress progress;
    const std::vector<Case> cases = {
        {"brightness 15 (darken 50%)", [](QImage &p) { brightnessPixelByPixel(p, 15); },
         [](QImage &p) { ApplyBrightness(p, 15); }},
        {"brightness 3 (brighten 70%)", [](QImage &p) { brightnessPixelByPixel(p, 3); },
         [](QImage &p) { ApplyBrightness(p, 3); }},
        {"quarter turn clockwise", [](QImage &p) { p = turnedPixelByPixel(p, 1); },
         [&](QImage &p) { RotateQuarterTurns(p, 1, &progress); }},
        {"half turn", [](QImage &p) { p = turnedPixelByPixel(p, 2); },
         [&](QImage &p) { RotateQuarterTurns(p, 2, &progress); }},
        {"quarter turn counter-clockwise", [](QImage &p) { p = turnedPixelByPixel(p, 3); },
         [&](QImage &p) { RotateQuarterTurns(p, 3, &progress); }},
    };

    std::printf("4000 x 3000 picture, fastest of %d runs each\n\n", runs);
    std::printf("| work | pixel()/setPixel() loop, ms | ours, ms | speed-up | identical |\n");
    std::printf("|---|---:|---:|---:|---|\n");
    bool allIdentical = true;
    for (const Case &c : cases) {
        QImage plainResult;
        QImage ourResult;
        const double plainMs = fastest(original, runs, c.plain, plainResult);
        const double ourMs = fastest(original, runs, c.ours, ourResult);
        const bool identical = plainResult == ourResult && ourResult.format() == QImage::Format_RGB32;
        allIdentical = allIdentical && identical;
        std::printf("| %s | %.1f | %.1f | %.1f x | %s |\n", c.name, plainMs, ourMs, plainMs / ourMs,
                    identical ? "yes" : "NO");
    }

    // What the plain loop of a turn pays before any pixel moves: the first write of a fresh
    // picture's memory, page by page.
    QImage fresh;
    const double firstWriteMs = fastest(
        original, runs,
        [](QImage &p) {
            p = QImage(3000, 4000, QImage::Format_RGB32);
            p.fill(0u);
        },
        fresh);
    std::printf("\nfirst write of a fresh 3000 x 4000 picture (QImage memory): %.1f ms\n", firstWriteMs);
    return allIdentical ? 0 : 1;
}
