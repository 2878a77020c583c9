// The nine score trophies, each in its earned colours and in the grey of one not won
// yet, and the pieces of the result screen: its title ribbons and the burst of light
// behind a new best. The trophies climb in grandeur: three medals (bronze, silver,
// gold), three cups of the same metals, then a jewelled cup in a laurel wreath, a star
// on a column and the crowned grand cup.
#include <cstdio>
#include <string>
#include <vector>

#include "Rng.h"
#include "Shading.h"
#include "SpriteCatalog.h"

namespace art {

// Its own namespace: the art is compiled in batches, where file-local names meet.
namespace trophy_art {
namespace {

constexpr int kTrophySize = 256;
constexpr float kMid = kTrophySize / 2.0f;

struct Metal {
    Tone tone;
    Color outline;
};

Metal Bronze() {
    Tone t{Hex(0xF7BE8A), Hex(0xD98B48), Hex(0xA65C27), Hex(0x6E3713)};
    return {t, Hex(0x4A220B)};
}

Metal Silver() {
    Tone t{Hex(0xFFFFFF), Hex(0xD9DFEE), Hex(0x9EA8C6), Hex(0x646E95)};
    return {t, Hex(0x3A4266)};
}

Metal Gold() {
    Tone t{palette::kGoldLight, palette::kGold, palette::kGoldDark, palette::kGoldDeep};
    return {t, Shade(palette::kGoldDeep, -0.3f)};
}

// Metal with a raised face: emblem shading with the metal's own outline.
void DrawMetal(Canvas& canvas, const Shape& shape, const Metal& metal, float gloss = 0.45f) {
    DrawEmblem(canvas, shape, metal.tone, metal.outline, gloss);
}

// A shape pressed into metal: darker than the face, lit along its lower edge.
void DrawEngraved(Canvas& canvas, const Shape& shape, const Metal& metal) {
    Fill(canvas, Translate(shape, {0, 2}), palette::kWhite.WithAlpha(0.45f));
    Fill(canvas, shape, VerticalGradient(shape.Bounds(), metal.tone.dark, Shade(metal.tone.base, -0.12f)));
    Bevel(canvas, shape, 4, metal.tone.deep.WithAlpha(0.55f), palette::kWhite.WithAlpha(0.25f));
}

// A cut stone: a faceted body in its colour, a darker pavilion and a bright spot.
void DrawGem(Canvas& canvas, Vec2 c, float r, Color colour) {
    Tone t = ToneOf(colour);
    Shape stone = Star(c, r, r * 0.92f, 8, r * 0.1f, 22.5f);
    Fill(canvas, Offset(stone, 2.5f), Shade(colour, -0.75f));
    Fill(canvas, stone, VerticalGradient(stone.Bounds(), t.light, t.dark));
    Shape table = Star(c - Vec2{0, r * 0.08f}, r * 0.55f, r * 0.5f, 8, r * 0.05f, 22.5f);
    Fill(canvas, table, VerticalGradient(table.Bounds(), Shade(colour, 0.5f), t.base));
    Fill(canvas, Intersect(stone, HalfPlane(c + Vec2{0, r * 0.35f}, {0, 1})), t.deep.WithAlpha(0.45f));
    Vec2 spot = c + Vec2{-r * 0.32f, -r * 0.36f};
    Fill(canvas, Rotate(Ellipse(spot, r * 0.28f, r * 0.14f), spot, -35), palette::kWhite.WithAlpha(0.9f));
}

// A four-pointed glint, the sparkle of polished metal.
void DrawGlint(Canvas& canvas, Vec2 c, float r, float alpha = 1) {
    Fill(canvas, Star(c, r, r * 0.18f, 4, 0.6f), palette::kWhite.WithAlpha(alpha));
    Fill(canvas, Circle(c, r * 0.22f), palette::kWhite.WithAlpha(alpha));
}

// Warm light behind the grand trophies.
void DrawHalo(Canvas& canvas, Vec2 c, float r, Color colour, float strength) {
    Fill(canvas, Circle(c, r),
         RadialGradient(c, r,
                        {{0, colour.WithAlpha(strength)},
                         {0.45f, colour.WithAlpha(strength * 0.45f)},
                         {1, colour.WithAlpha(0)}}));
}

// Two sprays of leaves curving up either side of a trophy, from a tie at the bottom.
void DrawLaurel(Canvas& canvas, Vec2 c, float radius, const Tone& leafTone, Color ink) {
    std::vector<Shape> leaves;
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        for (int i = 0; i < 8; ++i) {
            const float fi = static_cast<float>(i);
            // From near the bottom (90 degrees) up the side.
            float angle = 90.0f - s * (24.0f + 17.0f * fi);
            float size = 19.0f - fi * 0.9f;
            // Leaves alternate outside and inside the stem, each pointing up along it.
            float out = (i % 2 == 0) ? 9.0f : -7.0f;
            Vec2 at = OnCircle(c, radius + out, angle);
            float tilt = angle - s * 90.0f + s * (i % 2 == 0 ? -28.0f : 28.0f);
            leaves.push_back(Rotate(Ellipse(at, size, size * 0.42f), at, tilt));
        }
    }
    Shape stems = Union(RoundArc(c, radius, 5, 98, 232), RoundArc(c, radius, 5, -52, 82));
    DrawEmblem(canvas, Union(Union(leaves), stems), leafTone, ink, 0.3f);
}

// Medals: a ribbon of two crossed bands and a disc with a star pressed into it.
void DrawMedal(Canvas& canvas, bool lit, const Metal& metal, Color ribbonColour, int stars) {
    const Vec2 disc{kMid, 158};
    const float r = 70;
    Tone ribbon = ToneOf(ribbonColour);
    Color ribbonInk = Shade(ribbonColour, -0.75f);
    Shape left = Polygon({{66, 18}, {112, 18}, {150, 112}, {108, 120}});
    Shape right = Polygon({{190, 18}, {144, 18}, {106, 112}, {148, 120}});
    DrawEmblem(canvas, left, ribbon, ribbonInk, 0.2f);
    // A pale stripe down the middle of each band.
    Fill(canvas, Polygon({{84, 18}, {94, 18}, {132, 112}, {122, 114}}), palette::kWhite.WithAlpha(0.55f));
    DrawEmblem(canvas, right, ribbon, ribbonInk, 0.2f);
    Fill(canvas, Polygon({{172, 18}, {162, 18}, {124, 112}, {134, 114}}), palette::kWhite.WithAlpha(0.55f));
    // The clasp where the ribbon holds the disc.
    DrawMetal(canvas, RoundRect(Rect{104, 82, 152, 100}, 6), metal, 0.3f);

    DrawMetal(canvas, Circle(disc, r), metal);
    Shape ring = Outline(Circle(disc, r - 14), 5);
    DrawEngraved(canvas, ring, metal);
    if (stars == 1) {
        DrawEngraved(canvas, Star(disc + Vec2{0, 3}, 36, 16, 5, 3), metal);
    } else {
        // The higher medals carry more stars: two or three in a row.
        float spacing = stars == 2 ? 40.0f : 38.0f;
        float radius = stars == 2 ? 23.0f : 18.0f;
        float first = -spacing * static_cast<float>(stars - 1) / 2;
        for (int i = 0; i < stars; ++i) {
            float big = (stars == 3 && i == 1) ? 1.4f : 1.0f;
            Vec2 at = disc + Vec2{first + spacing * static_cast<float>(i), big > 1 ? -4.0f : 6.0f};
            DrawEngraved(canvas, Star(at, radius * big, radius * 0.45f * big, 5, 2), metal);
        }
    }
    if (lit) DrawGlint(canvas, disc + Vec2{-38, -40}, 13, 0.9f);
}

// The shape of a cup: bowl, rim, handles, stem and a stepped base.
struct CupShape {
    Shape body;    // the metal: bowl, rim, handles, stem
    Shape plinth;  // the base it stands on
    Shape plaque;  // the name plate on the base
    Vec2 bowlCentre;
};

CupShape MakeCup(float top, float width, float bowlDepth) {
    float half = width / 2;
    Shape bowl = Intersect(Ellipse({kMid, top}, half - 6, bowlDepth), HalfPlane({0, top}, {0, 1}));
    Shape rim = RoundRect(Rect{kMid - half, top - 10, kMid + half, top + 10}, 9);
    float handleY = top + bowlDepth * 0.36f;
    float handleR = bowlDepth * 0.3f;
    Shape handles = Union(RoundArc({kMid - half + 4, handleY}, handleR, 13, 95, 265),
                          RoundArc({kMid + half - 4, handleY}, handleR, 13, -85, 85));
    float neckTop = top + bowlDepth - 8;
    Shape stem = Union(
        Polygon(
            {{kMid - 17, neckTop}, {kMid + 17, neckTop}, {kMid + 9, neckTop + 30}, {kMid - 9, neckTop + 30}}),
        Ellipse({kMid, neckTop + 30}, 20, 9));
    float baseTop = neckTop + 36;
    Shape step = RoundRect(Rect{kMid - 40, baseTop, kMid + 40, baseTop + 16}, 6);
    Shape plinth = RoundRect(Rect{kMid - 62, baseTop + 14, kMid + 62, baseTop + 52}, 9);
    Shape plaque = RoundRect(Rect{kMid - 36, baseTop + 24, kMid + 36, baseTop + 42}, 4);
    return {Union({bowl, rim, handles, stem, step}), plinth, plaque, {kMid, top + bowlDepth * 0.42f}};
}

void DrawCupBase(Canvas& canvas, const CupShape& cup, const Metal& metal, const Tone& plinthTone,
                 Color plinthInk) {
    DrawEmblem(canvas, cup.plinth, plinthTone, plinthInk, 0.25f);
    DrawMetal(canvas, cup.plaque, metal, 0.3f);
}

void DrawCup(Canvas& canvas, bool lit, const Metal& metal, const Tone& plinthTone, Color plinthInk) {
    CupShape cup = MakeCup(64, 150, 100);
    DrawCupBase(canvas, cup, metal, plinthTone, plinthInk);
    DrawMetal(canvas, cup.body, metal);
    // The mouth of the cup: its dark inside behind the rim's front edge.
    DrawEngraved(canvas, RoundRect(Rect{kMid - 62, 58, kMid + 62, 66}, 4), metal);
    DrawEngraved(canvas, Star(cup.bowlCentre + Vec2{0, 4}, 26, 11, 5, 2.5f), metal);
    if (lit) DrawGlint(canvas, {kMid - 44, 84}, 12, 0.9f);
}

Tone DarkWood() {
    return {Hex(0x7A4A8F), Hex(0x5B3270), Hex(0x3F2052), Hex(0x2A1239)};
}

Tone Ebony() {
    return {Hex(0x5A64A8), Hex(0x3B4486), Hex(0x272E63), Hex(0x181D45)};
}

void DrawJewelledCup(Canvas& canvas, bool lit) {
    Metal gold = Gold();
    if (lit) DrawHalo(canvas, {kMid, 124}, 118, palette::kGoldLight, 0.45f);
    Tone leaf = ToneOf(palette::kGreen);
    DrawLaurel(canvas, {kMid, 132}, 100, leaf, Shade(palette::kGreen, -0.75f));
    CupShape cup = MakeCup(62, 146, 100);
    DrawCupBase(canvas, cup, gold, Ebony(), Hex(0x0E1133));
    DrawMetal(canvas, cup.body, gold);
    DrawEngraved(canvas, RoundRect(Rect{kMid - 60, 56, kMid + 60, 64}, 4), gold);
    DrawEngraved(canvas, Outline(Circle(cup.bowlCentre + Vec2{0, 4}, 29), 5), gold);
    DrawGem(canvas, cup.bowlCentre + Vec2{0, 4}, 20, palette::kBlue);
    DrawGem(canvas, {kMid, 221}, 7, palette::kTeal);
    if (lit) {
        DrawGlint(canvas, {kMid - 44, 82}, 14);
        DrawGlint(canvas, {kMid + 74, 40}, 10, 0.85f);
    }
}

void DrawStarTrophy(Canvas& canvas, bool lit) {
    Metal gold = Gold();
    const Vec2 centre{kMid, 104};
    if (lit) {
        DrawHalo(canvas, centre, 112, palette::kGoldLight, 0.6f);
        // Short rays behind the star.
        std::vector<Shape> rays;
        for (int i = 0; i < 10; ++i) {
            float a = -90.0f + 36.0f * static_cast<float>(i) + 18.0f;
            rays.push_back(Capsule(OnCircle(centre, 80, a), OnCircle(centre, 98, a), 7));
        }
        Fill(canvas, Union(rays), palette::kGoldLight.WithAlpha(0.8f));
    }
    // The column and its base.
    Shape column = Union({RoundRect(Rect{kMid - 14, 156, kMid + 14, 202}, 4),
                          RoundRect(Rect{kMid - 28, 152, kMid + 28, 166}, 6),
                          RoundRect(Rect{kMid - 36, 196, kMid + 36, 210}, 6)});
    Shape plinth = RoundRect(Rect{kMid - 66, 208, kMid + 66, 246}, 10);
    DrawEmblem(canvas, plinth, DarkWood(), Hex(0x1E0A2A), 0.25f);
    DrawMetal(canvas, RoundRect(Rect{kMid - 38, 218, kMid + 38, 235}, 4), gold, 0.3f);
    DrawMetal(canvas, column, gold, 0.35f);
    DrawEngraved(canvas, RoundRect(Rect{kMid - 4, 168, kMid + 4, 194}, 3), gold);
    DrawMetal(canvas, Star(centre, 74, 33, 5, 7), gold, 0.5f);
    DrawEngraved(canvas, Outline(Star(centre + Vec2{0, 2}, 52, 23, 5, 5), 4), gold);
    DrawGem(canvas, centre + Vec2{0, 4}, 17, palette::kRed);
    if (lit) {
        DrawGlint(canvas, centre + Vec2{-52, -40}, 13);
        DrawGlint(canvas, {kMid + 80, 160}, 10, 0.85f);
        DrawGlint(canvas, {kMid - 84, 176}, 8, 0.8f);
    }
}

void DrawGrandCup(Canvas& canvas, bool lit) {
    Metal gold = Gold();
    if (lit) {
        DrawHalo(canvas, {kMid, 124}, 124, palette::kGoldLight, 0.75f);
        DrawHalo(canvas, {kMid, 124}, 86, palette::kPink, 0.22f);
    }
    Tone goldLeaf{palette::kGoldLight, palette::kGold, palette::kGoldDark, palette::kGoldDeep};
    DrawLaurel(canvas, {kMid, 138}, 102, goldLeaf, Shade(palette::kGoldDeep, -0.3f));
    CupShape cup = MakeCup(80, 150, 92);
    DrawCupBase(canvas, cup, gold, DarkWood(), Hex(0x1E0A2A));
    DrawMetal(canvas, cup.body, gold);
    DrawEngraved(canvas, RoundRect(Rect{kMid - 62, 74, kMid + 62, 82}, 4), gold);
    // The crown standing on the rim.
    Shape crown = Union({Offset(Polygon({{kMid - 44, 70},
                                         {kMid - 50, 30},
                                         {kMid - 23, 49},
                                         {kMid, 16},
                                         {kMid + 23, 49},
                                         {kMid + 50, 30},
                                         {kMid + 44, 70}}),
                                2),
                         Circle({kMid - 50, 27}, 7), Circle({kMid, 13}, 8), Circle({kMid + 50, 27}, 7)});
    DrawMetal(canvas, crown, gold, 0.5f);
    DrawGem(canvas, {kMid, 55}, 9, palette::kRed);
    DrawGem(canvas, {kMid - 29, 60}, 6, palette::kBlue);
    DrawGem(canvas, {kMid + 29, 60}, 6, palette::kBlue);
    // A ring of stones round the bowl, the great one in the middle.
    DrawGem(canvas, cup.bowlCentre + Vec2{0, 6}, 20, palette::kPurple);
    DrawGem(canvas, cup.bowlCentre + Vec2{-40, -2}, 9, palette::kTeal);
    DrawGem(canvas, cup.bowlCentre + Vec2{40, -2}, 9, palette::kTeal);
    DrawGem(canvas, {kMid, 226}, 7, palette::kRed);
    if (lit) {
        DrawGlint(canvas, {kMid - 46, 100}, 14);
        DrawGlint(canvas, {kMid + 86, 58}, 12);
        DrawGlint(canvas, {kMid - 90, 44}, 9, 0.85f);
    }
}

// The look of a trophy not yet won: the same drawing in cool greys, flatter and a
// little see-through, so it reads as a place waiting to be filled.
void Greyed(Canvas& canvas) {
    const Color dark = Hex(0x3C4368), light = Hex(0xB4BAD3);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            Canvas::Pixel& p = canvas.At(x, y);
            if (p.a <= 0) continue;
            float l = (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) / p.a;
            float t = Clamp01(0.15f + 0.75f * l);
            Color c = Mix(dark, light, t);
            float a = p.a * 0.92f;
            p = {c.r * a, c.g * a, c.b * a, a};
        }
    }
}

// lit: the earned look, with its halo and glints; the grey look goes without them.
using TrophyDraw = void (*)(Canvas&, bool lit);

// Drawn into a larger canvas and scaled down, so that the medals stand a little
// smaller than the cups and the grand trophies fill their tile.
void DrawScaled(Canvas& canvas, TrophyDraw draw, float scale, bool lit) {
    Canvas full(kTrophySize, kTrophySize);
    draw(full, lit);
    if (!lit) Greyed(full);
    float side = kTrophySize * scale;
    canvas.CompositeScaled(full, Rect::Centered({kMid, kMid + (1 - scale) * kMid * 0.5f}, side, side));
}

// Title ribbons of the result screen: a raised band with folded tails behind it.
constexpr int kRibbonWidth = 768, kRibbonHeight = 224;

void DrawRibbon(Canvas& canvas, Color colour) {
    Tone band = ToneOf(colour);
    Tone tail = ToneOf(Shade(colour, -0.2f));
    Color ink = Shade(colour, -0.78f);
    constexpr float kTop = 34, kBottom = 164, kTailTop = 76, kTailBottom = 200;
    Shape leftTail =
        Polygon({{18, kTailTop}, {150, kTailTop}, {150, kTailBottom}, {18, kTailBottom}, {62, 138}});
    Shape rightTail =
        Polygon({{750, kTailTop}, {618, kTailTop}, {618, kTailBottom}, {750, kTailBottom}, {706, 138}});
    Shape tails = Union(leftTail, rightTail);
    DropShadow(canvas, tails, {0, 8}, 7, InkShadow(0.4f));
    // The tails hang behind the band, out of the light: darker and without gloss.
    Fill(canvas, Offset(tails, 4), ink);
    Fill(canvas, tails, VerticalGradient(tails.Bounds(), tail.base, tail.dark));
    Bevel(canvas, tails, 5, palette::kWhite.WithAlpha(0.25f), tail.deep.WithAlpha(0.4f));
    // The folds where the band turns behind itself into the tails.
    Shape folds = Union(Polygon({{110, kBottom}, {150, kBottom}, {150, kTailBottom}}),
                        Polygon({{658, kBottom}, {618, kBottom}, {618, kTailBottom}}));
    Fill(canvas, Offset(folds, 2), ink);
    Fill(canvas, folds, Shade(colour, -0.62f));
    Shape main = RoundRect(Rect{96, kTop, 672, kBottom}, 18);
    DropShadow(canvas, main, {0, 8}, 8, InkShadow(0.45f));
    Fill(canvas, Offset(main, 4), ink);
    RaisedLook look;
    look.tone = band;
    look.lip = 14;
    look.bevel = 8;
    look.gloss = 0.45f;
    look.glossDepth = 0.45f;
    look.straightGloss = true;
    look.sparkle = false;
    DrawRaised(canvas, main, look);
    // Stitching along both edges.
    for (float y : {kTop + 12.0f, kBottom - 24.0f}) {
        for (float x = 122; x < 650; x += 26) {
            Fill(canvas, RoundRect(Rect{x, y - 1.5f, x + 13, y + 1.5f}, 1.5f),
                 palette::kWhite.WithAlpha(0.35f));
        }
    }
}

// A soft burst of light: alternating rays fading out from the centre.
void DrawRays(Canvas& canvas) {
    const float size = static_cast<float>(canvas.Width());
    const Vec2 c{size / 2, size / 2};
    std::vector<Shape> rays;
    constexpr int kRays = 16;
    for (int i = 0; i < kRays; ++i) {
        float a = 360.0f / kRays * static_cast<float>(i);
        float half = 360.0f / kRays * 0.28f;
        rays.push_back(
            Polygon({c, OnCircle(c, size * 0.75f, a - half), OnCircle(c, size * 0.75f, a + half)}));
    }
    Shape all = Intersect(Union(rays), Circle(c, size / 2 - 1));
    Fill(canvas, all,
         RadialGradient(c, size / 2,
                        {{0, palette::kGoldLight.WithAlpha(0.9f)},
                         {0.35f, palette::kGoldLight.WithAlpha(0.5f)},
                         {1, palette::kGoldLight.WithAlpha(0)}}));
    Fill(canvas, Circle(c, size * 0.3f),
         RadialGradient(c, size * 0.3f,
                        {{0, palette::kWhite.WithAlpha(0.6f)}, {1, palette::kWhite.WithAlpha(0)}}));
    Rng rng(9);
    for (int i = 0; i < 10; ++i) {
        float a = rng.Range(0, 360);
        float d = rng.Range(0.18f, 0.4f) * size;
        DrawGlint(canvas, OnCircle(c, d, a), rng.Range(6, 12), rng.Range(0.5f, 0.9f));
    }
}

void AddAll(SpriteList& list) {
    struct Entry {
        TrophyDraw draw;
        float scale;
    };
    static const Entry kTrophies[9] = {
        {[](Canvas& c, bool lit) { DrawMedal(c, lit, Bronze(), palette::kBlue, 1); }, 0.86f},
        {[](Canvas& c, bool lit) { DrawMedal(c, lit, Silver(), palette::kRed, 2); }, 0.88f},
        {[](Canvas& c, bool lit) { DrawMedal(c, lit, Gold(), palette::kPurple, 3); }, 0.9f},
        {[](Canvas& c, bool lit) { DrawCup(c, lit, Bronze(), Ebony(), Hex(0x0E1133)); }, 0.9f},
        {[](Canvas& c, bool lit) { DrawCup(c, lit, Silver(), Ebony(), Hex(0x0E1133)); }, 0.94f},
        {[](Canvas& c, bool lit) { DrawCup(c, lit, Gold(), DarkWood(), Hex(0x1E0A2A)); }, 0.97f},
        {DrawJewelledCup, 1.0f},
        {DrawStarTrophy, 1.0f},
        {DrawGrandCup, 1.0f},
    };
    for (int i = 0; i < 9; ++i) {
        char number[4];
        std::snprintf(number, sizeof number, "%03d", i + 1);
        const Entry& e = kTrophies[i];
        list.push_back({std::string("1x-trophy_") + number,
                        kTrophySize,
                        kTrophySize,
                        [e](Canvas& c) { DrawScaled(c, e.draw, e.scale, true); },
                        {},
                        {}});
        list.push_back({std::string("1x-trophy_grey_") + number,
                        kTrophySize,
                        kTrophySize,
                        [e](Canvas& c) { DrawScaled(c, e.draw, e.scale, false); },
                        {},
                        {}});
    }
    list.push_back({"ribbon_gold",
                    kRibbonWidth,
                    kRibbonHeight,
                    [](Canvas& c) { DrawRibbon(c, Hex(0xF5A623)); },
                    {},
                    {}});
    list.push_back({"ribbon_blue",
                    kRibbonWidth,
                    kRibbonHeight,
                    [](Canvas& c) { DrawRibbon(c, palette::kBlue); },
                    {},
                    {}});
    list.push_back(
        {"ribbon_red", kRibbonWidth, kRibbonHeight, [](Canvas& c) { DrawRibbon(c, palette::kRed); }, {}, {}});
    list.push_back({"light_rays", 512, 512, DrawRays, {}, {}});
}

}  // namespace
}  // namespace trophy_art

void AddTrophySprites(SpriteList& list) {
    trophy_art::AddAll(list);
}

}  // namespace art
