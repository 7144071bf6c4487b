// The fitting geometry, case by case: the edge cases that matter, the ties of Nearest,
// and the hand-picked rectangle.
#include "convert/Geometry.h"
#include "convert/ConversionSettings.h"

#include <gtest/gtest.h>

namespace {
const char *name(FitMode m)
{
    return m == FitMode::Stretch ? "stretch" : m == FitMode::Fit ? "fit" : "crop";
}

struct Case {
    QSize source, target;
    FitMode mode;
    CropAnchor anchor;
    QSize picture;
    DrawRect rect;
};

using A = CropAnchor;
constexpr FitMode S = FitMode::Stretch, C = FitMode::Crop, F = FitMode::Fit;

constexpr int kMax = kMaxTargetSide; // the largest target side

const Case kCases[] = {
    // Equal ratios in Crop: ScaledSize is the target, nothing is cut, whatever the anchor.
    {{200, 150}, {128, 96}, C, A::TopLeft, {128, 96}, {0, 0, 128, 96}},
    {{200, 150}, {128, 96}, C, A::TopRight, {128, 96}, {0, 0, 128, 96}},
    {{200, 150}, {128, 96}, C, A::BottomLeft, {128, 96}, {0, 0, 128, 96}},
    {{200, 150}, {128, 96}, C, A::BottomRight, {128, 96}, {0, 0, 128, 96}},
    {{200, 150}, {128, 96}, C, A::Centre, {128, 96}, {0, 0, 128, 96}},
    // A wide picture cropped at the centre: the middle 128 columns remain.
    {{400, 100}, {128, 96}, C, A::Centre, {128, 96}, {-128, 0, 256, 96}},
    {{400, 100}, {128, 96}, C, A::TopLeft, {128, 96}, {0, 0, 384, 96}},
    {{400, 100}, {128, 96}, C, A::TopRight, {128, 96}, {-256, 0, 128, 96}},
    {{400, 100}, {128, 96}, C, A::BottomRight, {128, 96}, {-256, 0, 128, 96}},
    // A tall picture: ScaledSize 101 x 202; the last column of the output is covered.
    {{100, 200}, {101, 80}, C, A::Centre, {101, 80}, {0, -61, 101, 141}},
    {{100, 200}, {101, 80}, C, A::TopLeft, {101, 80}, {0, 0, 101, 202}},
    {{100, 200}, {101, 80}, C, A::TopRight, {101, 80}, {0, 0, 101, 202}},
    {{100, 200}, {101, 80}, C, A::BottomLeft, {101, 80}, {0, -122, 101, 80}},
    {{100, 200}, {101, 80}, C, A::BottomRight, {101, 80}, {0, -122, 101, 80}},
    // Nearest ties in Crop: 10 x 1 / 4 = 2.5 goes to 2, 10 x 3 / 4 = 7.5 goes to 8.
    {{4, 1}, {10, 2}, C, A::Centre, {10, 2}, {0, 0, 10, 2}},
    {{4, 3}, {10, 2}, C, A::Centre, {10, 2}, {0, -3, 10, 5}},
    {{4, 3}, {10, 2}, C, A::BottomLeft, {10, 2}, {0, -6, 10, 2}},
    // A photograph to a phone screen: 4000 x 3000 to 240 x 320, ScaledSize 427 x 320.
    {{4000, 3000}, {240, 320}, C, A::Centre, {240, 320}, {-93, 0, 334, 320}},
    {{3000, 4000}, {240, 320}, C, A::Centre, {240, 320}, {0, 0, 240, 320}},
    // Hand-picked: the centre's rectangle until the crop step replaces it.
    {{400, 100}, {128, 96}, C, A::HandPicked, {128, 96}, {-128, 0, 256, 96}},
    // Fit: 2.5 goes to 2, 3.5 to 4; equal ratios give exactly the target.
    {{5, 2}, {3, 1}, F, A::Centre, {2, 1}, {0, 0, 2, 1}},
    {{7, 2}, {4, 1}, F, A::Centre, {4, 1}, {0, 0, 4, 1}},
    {{200, 150}, {128, 96}, F, A::Centre, {128, 96}, {0, 0, 128, 96}},
    {{400, 100}, {128, 96}, F, A::TopLeft, {128, 32}, {0, 0, 128, 32}},
    {{100, 200}, {101, 80}, F, A::BottomRight, {40, 80}, {0, 0, 40, 80}},
    {{4000, 3000}, {240, 320}, F, A::Centre, {240, 180}, {0, 0, 240, 180}},
    // Fit never gives a side of 0 pixels: a very wide picture keeps a row.
    {{10000, 1}, {4, 2}, F, A::Centre, {4, 1}, {0, 0, 4, 1}},
    // Stretch: the target, the whole of it, whatever the anchor.
    {{400, 100}, {128, 96}, S, A::Centre, {128, 96}, {0, 0, 128, 96}},
    {{100, 200}, {101, 80}, S, A::BottomRight, {101, 80}, {0, 0, 101, 80}},
    {{1, 1}, {kMax, kMax}, S, A::HandPicked, {kMax, kMax}, {0, 0, kMax, kMax}},
    // Tiny sources enlarge.
    {{1, 1}, {3, 2}, C, A::Centre, {3, 2}, {0, -0, 3, 3}},
    {{1, 1}, {3, 2}, F, A::Centre, {2, 2}, {0, 0, 2, 2}},
};
} // namespace

TEST(Geometry, FittingModesAndAnchors)
{
    for (const Case &c : kCases) {
        const OutputGeometry g = computeGeometry(c.source, c.target, c.mode, c.anchor);
        const OutputGeometry expected{c.picture, c.rect};
        EXPECT_EQ(g, expected) << c.source.width() << "x" << c.source.height() << " to " << c.target.width() << "x"
                               << c.target.height() << " " << name(c.mode) << " anchor " << int(c.anchor) << ": got "
                               << g.target.width() << "x" << g.target.height() << " (" << g.drawRect.left << ", "
                               << g.drawRect.top << ", " << g.drawRect.right << ", " << g.drawRect.bottom << ")";
    }
}

TEST(Geometry, InCropOnlyOneDirectionCuts)
{
    for (int sw = 1; sw <= 60; sw += 7) {
        for (int sh = 1; sh <= 60; sh += 5) {
            for (const QSize target : {QSize(128, 96), QSize(1, 1), QSize(17, 64)}) {
                const OutputGeometry g = computeGeometry({sw, sh}, target, FitMode::Crop, CropAnchor::TopLeft);
                EXPECT_EQ(g.target, target);
                EXPECT_GE(g.drawRect.width(), target.width());
                EXPECT_GE(g.drawRect.height(), target.height());
                EXPECT_TRUE(g.drawRect.width() == target.width() || g.drawRect.height() == target.height());
            }
        }
    }
}

TEST(Geometry, HandPickedRectangle)
{
    const struct {
        int fx, fy, fh;
        QSize display;
        int th;
        DrawRect expected;
    } cases[] = {
        {0, 0, 300, {400, 300}, 96, {0, 0, 128, 96}},
        {10, 20, 150, {400, 300}, 96, {-6, -13, 250, 179}}, // 6.4, 12.8, 256, 192
        {5, 3, 2, {10, 8}, 1, {-2, -2, 3, 2}},              // 2.5 to 2, 1.5 to 2, 5, 4
        {100, 0, 400, {300, 400}, 320, {-80, 0, 160, 320}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(handPickedRect(c.fx, c.fy, c.fh, c.display, c.th), c.expected) << c.fx << "," << c.fy << "," << c.fh;
}
