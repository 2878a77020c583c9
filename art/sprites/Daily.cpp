// The daily challenge calendar: the day tiles (playable, locked, the gold frame of the
// chosen day, the crown of a won day and the pennants that count its wins), the three
// medals of a month and their unearned grey, the paging arrows with their disabled
// looks, the done mark, the trophy button, the day dialog's calendar sheet and done
// plate, and the reminder's picture.
#include "Shading.h"
#include "SpriteCatalog.h"

namespace art {

namespace {

// Day tiles: 160x144, drawn whole (they are never stretched).
constexpr int kTileW = 160, kTileH = 144;
constexpr Rect kTileRect = Rect{0, 0, kTileW, kTileH}.Inset(8, 6, 8, 12);
constexpr float kTileRadius = 30;

void DrawDayTile(Canvas& canvas) {
    Shape body = RoundRect(kTileRect, kTileRadius);
    DropShadow(canvas, body, {0, 5}, 4, InkShadow(0.35f));
    Fill(canvas, Offset(body, 2.5f), Hex(0xC79A6A, 0.75f));
    RaisedLook look;
    look.tone = {palette::kWarmWhite, palette::kCream, palette::kCreamEdge,
                 Shade(palette::kCreamEdge, -0.2f)};
    look.lip = 9;
    look.bevel = 5;
    look.gloss = 0.35f;
    look.sparkle = false;
    DrawRaised(canvas, body, look);
}

// A day still to come: pressed into the cream card, flat and without a lip.
void DrawDayTileLocked(Canvas& canvas) {
    Shape body = RoundRect(kTileRect.Inset(2, 4, 2, 0), kTileRadius - 2);
    DrawWell(canvas, body, Shade(palette::kCreamShade, -0.06f), 8);
    Bevel(canvas, body, 3, palette::kCreamEdge.WithAlpha(0), palette::kWhite.WithAlpha(0.6f));
}

// The chosen day: a gold ring around the tile with a soft glow outside it.
void DrawDaySelect(Canvas& canvas) {
    Shape ring = Outline(RoundRect(kTileRect.Inset(-2), kTileRadius + 2), 9);
    OuterGlow(canvas, ring, 6, palette::kGoldLight.WithAlpha(0.7f));
    Fill(canvas, Offset(ring, 1.5f), palette::kGoldDeep);
    Fill(canvas, ring, VerticalGradient(ring.Bounds(), palette::kGoldLight, palette::kGoldDark));
}

Shape CrownShape(float s, Vec2 at) {
    auto p = [s, at](float x, float y) { return Vec2{at.x + x * s, at.y + y * s}; };
    Shape points =
        Offset(Polygon({p(14, 70), p(10, 30), p(31, 50), p(48, 22), p(65, 50), p(86, 30), p(82, 70)}), 2 * s);
    Shape balls = Union({Circle(p(10, 28), 6 * s), Circle(p(48, 19), 6.5f * s), Circle(p(86, 28), 6 * s)});
    Shape band = RoundRect(Rect{at.x + 14 * s, at.y + 66 * s, at.x + 82 * s, at.y + 82 * s}, 5 * s);
    return Union({points, balls, band});
}

// The mark of a won day: a small gold crown with a coral gem.
void DrawDayCrown(Canvas& canvas) {
    Shape crown = CrownShape(0.6f, {3, 2});
    DrawGoldEmblem(canvas, crown);
    Fill(canvas, Circle({3 + 48 * 0.6f, 2 + 74 * 0.6f}, 4.2f), palette::kRed);
}

// The pennant under a won day: one, two or three pips lit for its wins.
void DrawDayFlag(Canvas& canvas, int lit) {
    const float w = static_cast<float>(canvas.Width());
    Shape ribbon = RoundRect(Rect{4, 4, w - 4, 38}, 17);
    DropShadow(canvas, ribbon, {0, 3}, 3, InkShadow(0.35f));
    const Color colour = lit == 3 ? palette::kGreen : palette::kBlue;
    Fill(canvas, ribbon, VerticalGradient(ribbon.Bounds(), Shade(colour, 0.15f), Shade(colour, -0.2f)));
    Bevel(canvas, ribbon, 3, palette::kWhite.WithAlpha(0.4f), Shade(colour, -0.5f).WithAlpha(0.6f));
    for (int i = 0; i < 3; ++i) {
        const Vec2 c{w / 2 + (static_cast<float>(i) - 1) * 26, 21};
        if (i < lit) {
            Shape star = Star(c, 11, 5, 5, 1);
            Fill(canvas, Translate(star, {0, 1.5f}), Shade(colour, -0.6f).WithAlpha(0.6f));
            Fill(canvas, star, VerticalGradient(star.Bounds(), palette::kGoldLight, palette::kGold));
        } else {
            Fill(canvas, Circle(c, 5), palette::kWhite.WithAlpha(0.35f));
        }
    }
}

// Medals: a ribbon of two tails behind a round medal with a star, 160 square.
void DrawMedal(Canvas& canvas, Color metal, Color ribbon) {
    Shape tailL = Polygon({{52, 78}, {78, 84}, {58, 148}, {46, 132}, {30, 140}});
    Shape tailR = Polygon({{108, 78}, {82, 84}, {102, 148}, {114, 132}, {130, 140}});
    Shape tails = Union(tailL, tailR);
    DropShadow(canvas, tails, {0, 4}, 4, InkShadow(0.35f));
    DrawEmblem(canvas, tails, ToneOf(ribbon), Shade(ribbon, -0.7f), 0.3f);
    Shape disc = Circle({80, 66}, 50);
    DrawEmblem(canvas, disc, ToneOf(metal), Shade(metal, -0.7f), 0.45f);
    Shape inner = Circle({80, 66}, 36);
    Bevel(canvas, inner, 4, Shade(metal, -0.35f), Shade(metal, 0.45f));
    Shape star = Star({80, 68}, 24, 11, 5, 2);
    Fill(canvas, Translate(star, {0, 2}), Shade(metal, -0.55f).WithAlpha(0.7f));
    Fill(canvas, star, VerticalGradient(star.Bounds(), Shade(metal, 0.55f), Shade(metal, 0.1f)));
}

// The unearned look: a flat grey medal slot, so the earned medal's place still reads.
void DrawMedalGrey(Canvas& canvas) {
    Shape tails = Union(Polygon({{52, 78}, {78, 84}, {58, 148}, {46, 132}, {30, 140}}),
                        Polygon({{108, 78}, {82, 84}, {102, 148}, {114, 132}, {130, 140}}));
    Fill(canvas, tails, Hex(0x4A5290, 0.95f));
    Shape disc = Circle({80, 66}, 50);
    Fill(canvas, Offset(disc, 3), Hex(0x1E2560));
    Fill(canvas, disc, VerticalGradient(disc.Bounds(), Hex(0x6A73A8), Hex(0x4B5390)));
    Shape star = Star({80, 68}, 24, 11, 5, 2);
    Fill(canvas, star, Hex(0x3A4280));
    Bevel(canvas, disc, 3, palette::kWhite.WithAlpha(0.2f), palette::kInk.WithAlpha(0.2f));
}

// The paging arrows: round buttons with a chevron, lit and disabled.
void DrawArrow(Canvas& canvas, bool right, bool enabled) {
    const float size = static_cast<float>(canvas.Width());
    const Vec2 c{size / 2, size / 2 - 3};
    const float radius = size * 0.42f;
    Shape body = Circle(c, radius);
    const Color colour = enabled ? palette::kOrange : palette::kGreyDark;
    DropShadow(canvas, body, {0, 6}, 5, InkShadow(enabled ? 0.45f : 0.25f));
    Fill(canvas, Offset(body, 3), Shade(colour, -0.72f).WithAlpha(0.85f));
    RaisedLook look;
    look.tone = ToneOf(colour);
    look.lip = radius * 0.14f;
    look.rim = 2;
    look.bevel = radius * 0.1f;
    look.gloss = enabled ? 0.5f : 0.2f;
    look.sparkle = enabled;
    DrawRaised(canvas, body, look);
    Shape chevron =
        Chevron(c + Vec2{right ? 4.0f : -4.0f, -4}, size * 0.32f, kGlyphStroke + 3, right ? 0.0f : 180.0f);
    Fill(canvas, Translate(chevron, {0, 3}), Shade(colour, -0.6f).WithAlpha(0.6f));
    Fill(canvas, chevron, enabled ? palette::kWhite : palette::kGreyLight.WithAlpha(0.8f));
}

// The done mark: a green seal with a white tick.
void DrawDoneMark(Canvas& canvas) {
    const float size = static_cast<float>(canvas.Width());
    const Vec2 c{size / 2, size / 2};
    Shape seal = Star(c, size * 0.46f, size * 0.40f, 12, 3);
    DrawEmblem(canvas, seal, ToneOf(palette::kGreen), Shade(palette::kGreen, -0.7f), 0.4f);
    Shape tick = Polyline({c + Vec2{-18, 0}, c + Vec2{-5, 14}, c + Vec2{20, -13}}, 11);
    Fill(canvas, Translate(tick, {0, 3}), Shade(palette::kGreen, -0.6f).WithAlpha(0.6f));
    Fill(canvas, tick, palette::kWhite);
}

Shape TrophyShape(float s, Vec2 at) {
    auto p = [s, at](float x, float y) { return Vec2{at.x + x * s, at.y + y * s}; };
    Shape bowl = Intersect(Ellipse(p(48, 16), 27 * s, 34 * s), HalfPlane(p(0, 13), {0, 1}));
    Shape rim = RoundRect(Rect{p(19, 10).x, p(19, 10).y, p(77, 19).x, p(77, 19).y}, 4 * s);
    Shape handles =
        Union(RoundArc(p(24, 30), 11 * s, 7 * s, 110, 250), RoundArc(p(72, 30), 11 * s, 7 * s, -70, 70));
    Shape stem = RoundRect(Rect{p(43, 48).x, p(43, 48).y, p(53, 66).x, p(53, 66).y}, 2 * s);
    Shape base = Union(RoundRect(Rect{p(32, 63).x, p(32, 63).y, p(64, 72).x, p(64, 72).y}, 3 * s),
                       RoundRect(Rect{p(24, 71).x, p(24, 71).y, p(72, 84).x, p(72, 84).y}, 4 * s));
    return Union({bowl, rim, handles, stem, base});
}

// The trophy button: a purple round button carrying a gold cup.
void DrawTrophyButton(Canvas& canvas) {
    const float size = static_cast<float>(canvas.Width());
    const Vec2 c{size / 2, size / 2 - 3};
    Shape body = Circle(c, size * 0.42f);
    DropShadow(canvas, body, {0, 6}, 5, InkShadow(0.45f));
    Fill(canvas, Offset(body, 3), Shade(palette::kPurple, -0.72f).WithAlpha(0.85f));
    RaisedLook look;
    look.tone = ToneOf(palette::kPurple);
    look.lip = size * 0.06f;
    look.rim = 2;
    look.bevel = size * 0.04f;
    look.gloss = 0.5f;
    DrawRaised(canvas, body, look);
    const float s = size / 150.0f;
    DrawGoldEmblem(canvas, TrophyShape(s, {c.x - 48 * s, c.y - 50 * s}));
}

// The day dialog's calendar sheet: a cream page under a coral band with two rings.
void DrawCalendarSheet(Canvas& canvas) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    Shape page = RoundRect(Rect{10, 14, w - 10, h - 14}, 30);
    DropShadow(canvas, page, {0, 7}, 6, InkShadow(0.4f));
    Fill(canvas, Offset(page, 3), Hex(0xC79A6A, 0.8f));
    RaisedLook look;
    look.tone = {palette::kWarmWhite, palette::kCream, palette::kCreamShade, palette::kCreamEdge};
    look.lip = 10;
    look.bevel = 5;
    look.gloss = 0.2f;
    look.sparkle = false;
    DrawRaised(canvas, page, look);
    Shape band = Intersect(page, HalfPlane({0, 80}, {0, -1}));
    Fill(canvas, band,
         VerticalGradient(band.Bounds(), Shade(palette::kRed, 0.15f), Shade(palette::kRed, -0.15f)));
    for (float x : {w * 0.3f, w * 0.7f}) {
        Shape ring = RoundRect(Rect::Centered({x, 20}, 18, 46), 9);
        Fill(canvas, Translate(ring, {0, 3}), InkShadow(0.35f));
        Fill(canvas, ring, VerticalGradient(ring.Bounds(), palette::kGreyLight, palette::kGreyDark));
    }
}

// The Done plate of a won challenge: a recessed green pill, sliced.
void DrawDonePlate(Canvas& canvas) {
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    Shape pill = RoundRect(Rect{6, 6, w - 6, h - 6}, (h - 12) / 2);
    DrawWell(canvas, pill, Hex(0xDDEFCF), 8);
    Bevel(canvas, pill, 3, Shade(palette::kGreen, -0.2f).WithAlpha(0.5f), palette::kWhite.WithAlpha(0.6f));
}

// The reminder's picture: a calendar page with a gold star bursting from it.
void DrawReminder(Canvas& canvas) {
    const float s = static_cast<float>(canvas.Width());
    Fill(canvas, Circle({s / 2, s / 2}, s * 0.48f),
         RadialGradient({s / 2, s / 2}, s * 0.48f,
                        {{0, palette::kGoldLight.WithAlpha(0.55f)}, {1, palette::kGoldLight.WithAlpha(0)}}));
    Shape page = RoundRect(Rect{s * 0.2f, s * 0.24f, s * 0.8f, s * 0.84f}, 26);
    DropShadow(canvas, page, {0, 8}, 7, InkShadow(0.45f));
    Fill(canvas, Offset(page, 3), Hex(0xC79A6A, 0.85f));
    Fill(canvas, page, VerticalGradient(page.Bounds(), palette::kWarmWhite, palette::kCreamShade));
    Shape band = Intersect(page, HalfPlane({0, s * 0.38f}, {0, -1}));
    Fill(canvas, band,
         VerticalGradient(band.Bounds(), Shade(palette::kRed, 0.15f), Shade(palette::kRed, -0.15f)));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const Vec2 c{s * (0.29f + 0.14f * static_cast<float>(col)),
                         s * (0.48f + 0.1f * static_cast<float>(row))};
            Fill(canvas, RoundRect(Rect::Centered(c, s * 0.1f, s * 0.07f), 5), Hex(0xE9D2AC));
        }
    for (float x : {s * 0.36f, s * 0.64f}) {
        Shape ring = RoundRect(Rect::Centered({x, s * 0.24f}, 16, 44), 8);
        Fill(canvas, ring, VerticalGradient(ring.Bounds(), palette::kGreyLight, palette::kGreyDark));
    }
    Shape star = Star({s * 0.7f, s * 0.7f}, s * 0.2f, s * 0.09f, 5, 5);
    DrawGoldEmblem(canvas, star);
}

}  // namespace

void AddDailySprites(SpriteList& list) {
    list.push_back({"day_tile", kTileW, kTileH, DrawDayTile, {}, {}});
    list.push_back({"day_tile_locked", kTileW, kTileH, DrawDayTileLocked, {}, {}});
    list.push_back({"day_select", kTileW, kTileH, DrawDaySelect, {}, {}});
    list.push_back({"day_crown", 64, 56, DrawDayCrown, {}, {}});
    for (int lit = 1; lit <= 3; ++lit)
        list.push_back(
            {"day_flag_" + std::to_string(lit), 108, 44, [lit](Canvas& c) { DrawDayFlag(c, lit); }, {}, {}});
    list.push_back(
        {"medal_bronze", 160, 160, [](Canvas& c) { DrawMedal(c, Hex(0xD9874A), palette::kBlue); }, {}, {}});
    list.push_back(
        {"medal_silver", 160, 160, [](Canvas& c) { DrawMedal(c, Hex(0xC9D2E6), palette::kPurple); }, {}, {}});
    list.push_back(
        {"medal_gold", 160, 160, [](Canvas& c) { DrawMedal(c, palette::kGold, palette::kRed); }, {}, {}});
    list.push_back({"medal_grey", 160, 160, DrawMedalGrey, {}, {}});
    list.push_back({"arrow_left", 150, 150, [](Canvas& c) { DrawArrow(c, false, true); }, {}, {}});
    list.push_back({"arrow_right", 150, 150, [](Canvas& c) { DrawArrow(c, true, true); }, {}, {}});
    list.push_back({"arrow_left_off", 150, 150, [](Canvas& c) { DrawArrow(c, false, false); }, {}, {}});
    list.push_back({"arrow_right_off", 150, 150, [](Canvas& c) { DrawArrow(c, true, false); }, {}, {}});
    list.push_back({"mark_done", 96, 96, DrawDoneMark, {}, {}});
    list.push_back({"btn_trophy", 160, 160, DrawTrophyButton, {}, {}});
    list.push_back({"calendar_sheet", 300, 300, DrawCalendarSheet, {}, {}});
    list.push_back({"plate_done", 160, 96, DrawDonePlate, std::array{46, 46, 46, 46}, {}});
    list.push_back({"daily_reminder", 360, 360, DrawReminder, {}, {}});
}

}  // namespace art
