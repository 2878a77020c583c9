// The dialogs' own pieces: the stars of the rating dialog, drawn large because they are
// its whole content (a gold star that lights up, and the empty slot pressed into the
// cream panel beneath it), and the dark glass slab of a passing message.
#include "Shading.h"
#include "SpriteCatalog.h"

namespace art {

namespace {

constexpr float kStarSize = 192;

Shape RateStar() {
    return Star({kStarSize / 2, kStarSize / 2 + 6}, 82, 38, 5, 9);
}

void DrawStarOn(Canvas& canvas) {
    Shape star = RateStar();
    Color outline = Shade(palette::kGoldDeep, -0.25f);
    // A heavier rim than the small icons: at this size the 4-pixel one reads as a hairline.
    DropShadow(canvas, Offset(star, 8), {0, 7}, 6, InkShadow(0.35f));
    Fill(canvas, Offset(star, 8), outline);
    DrawGoldEmblem(canvas, star);
    Fill(canvas, Star({70, 70}, 13, 3, 4), palette::kWhite.WithAlpha(0.85f));
}

void DrawStarOff(Canvas& canvas) {
    Shape star = RateStar();
    DrawWell(canvas, Offset(star, 4), Shade(palette::kCreamShade, -0.12f), 10);
    Bevel(canvas, Offset(star, 4), 3, palette::kCreamEdge.WithAlpha(0.0f), palette::kWhite.WithAlpha(0.5f));
}

constexpr int kToastSize = 160;
constexpr int kToastBorder = 64;

// A flat ink slab with a faint light rim: it must read as a note, not as a button, so
// it has no lip and no gloss.
void DrawToast(Canvas& canvas) {
    const float s = kToastSize;
    Shape slab = RoundRect(Rect{8, 6, s - 8, s - 10}, 52);
    DropShadow(canvas, slab, {0, 4}, 6, InkShadow(0.4f));
    Fill(canvas, slab,
         VerticalGradient(slab.Bounds(), palette::kNightDeep.WithAlpha(0.94f),
                          palette::kInk.WithAlpha(0.94f)));
    Bevel(canvas, slab, 3, palette::kWhite.WithAlpha(0.18f), palette::kInk.WithAlpha(0.0f));
}

}  // namespace

void AddDialogSprites(SpriteList& list) {
    const int size = static_cast<int>(kStarSize);
    list.push_back({"star_rate_on", size, size, DrawStarOn, {}, {}});
    list.push_back({"star_rate_off", size, size, DrawStarOff, {}, {}});
    constexpr std::array kToast{kToastBorder, kToastBorder, kToastBorder, kToastBorder};
    list.push_back({"toast_bg", kToastSize, kToastSize, DrawToast, kToast, {}});
}

}  // namespace art
