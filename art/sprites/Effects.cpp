// The pop-up effects of the board: the ribbon of a new best, the rays behind a combo and
// the band of the "no more space" banner. The rays and the band are white for code to
// tint; the ribbon keeps its red and gold, because they are what it means.
#include <cmath>

#include "Shading.h"
#include "SpriteCatalog.h"

namespace art {

namespace {

// The ribbon: 512x176, sliced left and right so it stretches to any text. The band sits
// high, the two notched tails behind it a little lower, joined by folds in shadow.
constexpr int kRibbonWidth = 512, kRibbonHeight = 176;
constexpr int kRibbonSide = 156;
constexpr Rect kRibbonBand{62, 20, 450, 132};
constexpr float kRibbonRadius = 20;

Shape RibbonTail(bool left) {
    const float x0 = left ? 6.0f : kRibbonWidth - 6.0f;
    const float x1 = left ? 128.0f : kRibbonWidth - 128.0f;
    const float notch = left ? 40.0f : kRibbonWidth - 40.0f;
    return Offset(Polygon({{x0, 62}, {x1, 62}, {x1, 158}, {x0, 158}, {notch, 110}}), 3);
}

Shape RibbonFold(bool left) {
    const float inner = left ? kRibbonBand.x0 + 14 : kRibbonBand.x1 - 14;
    const float outer = left ? 128.0f : kRibbonWidth - 128.0f;
    return Polygon({{inner, kRibbonBand.y1 - 6}, {outer, kRibbonBand.y1 - 6}, {outer, 158}});
}

void DrawRibbon(Canvas& canvas) {
    const Color red = palette::kRed;
    const Color outline = Shade(red, -0.72f).WithAlpha(0.85f);
    Shape tails = Union(RibbonTail(true), RibbonTail(false));
    Shape band = RoundRect(kRibbonBand, kRibbonRadius);
    DropShadow(canvas, Union(tails, band), {0, 8}, 7, InkShadow(0.42f), 1);

    Fill(canvas, Offset(tails, 3), outline);
    RaisedLook tailLook;
    tailLook.tone = ToneOf(Shade(red, -0.3f));
    tailLook.lip = 8;
    tailLook.bevel = 5;
    tailLook.gloss = 0.2f;
    tailLook.sparkle = false;
    DrawRaised(canvas, tails, tailLook);
    Shape folds = Union(RibbonFold(true), RibbonFold(false));
    Fill(canvas, folds, Shade(red, -0.6f));

    Fill(canvas, Offset(band, 3), outline);
    RaisedLook look;
    look.tone = ToneOf(red);
    look.lip = 12;
    look.rim = 2;
    look.bevel = 7;
    look.gloss = 0.45f;
    look.glossDepth = 0.42f;
    look.straightGloss = true;
    look.sparkle = false;
    DrawRaised(canvas, band, look);
    // Gold piping along both edges of the band: straight lines, so they stretch cleanly.
    const Color gold = palette::kGoldLight;
    Fill(canvas,
         RoundRect(Rect{kRibbonBand.x0 + 16, kRibbonBand.y0 + 10, kRibbonBand.x1 - 16, kRibbonBand.y0 + 14},
                   2),
         gold.WithAlpha(0.9f));
    Fill(canvas,
         RoundRect(Rect{kRibbonBand.x0 + 16, kRibbonBand.y1 - 23, kRibbonBand.x1 - 16, kRibbonBand.y1 - 19},
                   2),
         palette::kGold.WithAlpha(0.8f));
}

// Rays of light from the centre, fading outwards; code tints and turns them.
void DrawRays(Canvas& canvas) {
    constexpr int kRays = 14;
    const Vec2 c{128, 128};
    std::vector<Shape> wedges;
    for (int i = 0; i < kRays; ++i) {
        const float angle = 360.0f / kRays * static_cast<float>(i);
        const float half = 360.0f / kRays * 0.22f;
        wedges.push_back(Polygon({c, OnCircle(c, 130, angle - half), OnCircle(c, 130, angle + half)}));
    }
    Fill(canvas, Union(wedges),
         RadialGradient(c, 128,
                        {{0, palette::kWhite.WithAlpha(0)},
                         {0.12f, palette::kWhite.WithAlpha(0.9f)},
                         {0.5f, palette::kWhite.WithAlpha(0.45f)},
                         {1, palette::kWhite.WithAlpha(0)}}));
}

// A band across the screen, soft at the top and bottom edges; stretched sideways.
void DrawBand(Canvas& canvas) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    Fill(canvas, RoundRect(Rect{0, 0, w, h}, 0),
         LinearGradient({0, 0}, {0, h},
                        {{0, palette::kWhite.WithAlpha(0)},
                         {0.14f, palette::kWhite.WithAlpha(0.92f)},
                         {0.5f, palette::kWhite},
                         {0.86f, palette::kWhite.WithAlpha(0.92f)},
                         {1, palette::kWhite.WithAlpha(0)}}));
}

// A thin line with a soft halo, for the edges of the band.
void DrawBandLine(Canvas& canvas) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    Fill(canvas, RoundRect(Rect{0, 0, w, h}, 0),
         LinearGradient({0, 0}, {0, h},
                        {{0, palette::kWhite.WithAlpha(0)},
                         {0.35f, palette::kWhite.WithAlpha(0.85f)},
                         {0.5f, palette::kWhite},
                         {0.65f, palette::kWhite.WithAlpha(0.85f)},
                         {1, palette::kWhite.WithAlpha(0)}}));
}

}  // namespace

void AddEffectSprites(SpriteList& list) {
    list.push_back({"ef_ribbon",
                    kRibbonWidth,
                    kRibbonHeight,
                    DrawRibbon,
                    std::array{kRibbonSide, 0, kRibbonSide, 0},
                    {}});
    list.push_back({"ef_rays", 256, 256, DrawRays, {}, {}});
    list.push_back({"ef_band", 32, 128, DrawBand, std::array{8, 0, 8, 0}, {}});
    list.push_back({"ef_band_line", 32, 16, DrawBandLine, std::array{8, 0, 8, 0}, {}});
}

}  // namespace art
