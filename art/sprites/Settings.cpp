// The pieces of the options, statistics, shop and reward dialogs: the music and sound
// switch in both states (its knob baked in, so one picture is one state), the sunken
// rows of the statistics, the raised cards of the shop with the round video badge, the
// green plus that opens the shop, the two glyphs of the options buttons and the gold
// ring a reward sits on.
#include "Shading.h"
#include "SpriteCatalog.h"

namespace art {

namespace {

constexpr int kSwitchWidth = 200, kSwitchHeight = 112;

void DrawSwitch(Canvas& canvas, bool on) {
    // The track spans x 6..194 and y 8..102. Its height of 94 gives a corner radius of 47, which
    // makes both ends half circles.
    const Rect r = Rect{0, 0, kSwitchWidth, kSwitchHeight}.Inset(6, 8, 6, 10);
    Shape track = RoundRect(r, r.Height() / 2);
    const Color colour = on ? palette::kGreen : palette::kGreyDark;
    DropShadow(canvas, track, {0, 3}, 3, InkShadow(0.3f));
    // Painted 3 wider and before the track, so only a white rim stays visible around it.
    Fill(canvas, Offset(track, 3), palette::kWhite.WithAlpha(0.95f));
    // Darker above and lighter below, the opposite of a raised face, so the track reads as a
    // hollow.
    Fill(canvas, track, VerticalGradient(r, Shade(colour, -0.25f), Shade(colour, 0.1f)));
    InnerShadow(canvas, track, {0, 7}, 6, InkShadow(0.45f));
    Bevel(canvas, track, 5, palette::kInk.WithAlpha(0), palette::kWhite.WithAlpha(0.3f));
    // A mark on the free side of the track: a bar while on, a ring while off.
    const float knobR = r.Height() / 2 - 5;
    // knobR is 42 here, so the centre lands at x 146 when on and 54 when off, with a gap of 6 to
    // the end of the track.
    const float knobX = on ? r.x1 - knobR - 6 : r.x0 + knobR + 6;
    // Measured from the end the knob has left: x 50 while on and 150 while off, clear of the knob
    // in both states.
    const Vec2 mark{on ? r.x0 + 44 : r.x1 - 44, r.Center().y};
    if (on)
        Fill(canvas, RoundRect(Rect::Centered(mark, 9, 36), 4), palette::kWhite.WithAlpha(0.9f));
    else
        Fill(canvas, Subtract(Circle(mark, 17), Circle(mark, 10)), palette::kWhite.WithAlpha(0.6f));
    Shape knob = Circle({knobX, r.Center().y - 1}, knobR);
    // Drawn after the track and its mark, so the knob's shadow falls on both.
    DropShadow(canvas, knob, {0, 4}, 4, InkShadow(0.5f));
    RaisedLook look;
    // The order is that of Tone: light, base, dark, deep.
    look.tone = {palette::kWhite, Hex(0xF4F5FA), Hex(0xC9CDDC), Hex(0xA5ABC0)};
    look.lip = 6;
    look.bevel = 5;
    look.gloss = 0.6f;
    look.sparkle = false;
    DrawRaised(canvas, knob, look);
}

// A row pressed into the cream panel.
constexpr int kRowWidth = 192, kRowHeight = 112, kRowBorder = 48;

void DrawStatsRow(Canvas& canvas) {
    Shape row = RoundRect(Rect{0, 0, kRowWidth, kRowHeight}.Inset(4, 4, 4, 6), 40);
    // The well covers all of this but the outer 2, which stays as a pale edge.
    Fill(canvas, Offset(row, 2), palette::kWhite.WithAlpha(0.7f));
    DrawWell(canvas, row, Shade(palette::kCreamShade, -0.06f), 9);
}

// A raised white card on the cream panel.
constexpr int kCardWidth = 192, kCardHeight = 224, kCardBorder = 64;

void DrawShopCard(Canvas& canvas) {
    const Rect r = Rect{0, 0, kCardWidth, kCardHeight}.Inset(10, 8, 10, 16);
    Shape card = RoundRect(r, 44);
    // The same brown as kCreamInk, in place of the bluish ink shadow, since this card lies on
    // cream.
    DropShadow(canvas, card, {0, 6}, 6, Hex(0x8C5B36, 0.35f));
    // Leaves a border 3 wide once the card is drawn on top.
    Fill(canvas, Offset(card, 3), palette::kCreamEdge);
    RaisedLook look;
    look.tone = {palette::kWhite, palette::kWarmWhite, Shade(palette::kCreamShade, -0.02f),
                 palette::kCreamEdge};
    look.lip = 10;
    look.rim = 2;
    look.bevel = 6;
    look.gloss = 0.35f;
    look.glossDepth = 0.3f;
    look.straightGloss = true;
    look.sparkle = false;
    DrawRaised(canvas, card, look);
}

Shape VideoGlyph(Vec2 c, float scale) {
    // Maps the glyph's own coordinates, centred on 0, to the canvas. Radii and offsets below are
    // multiplied by scale as well, so the proportions hold at any size.
    auto at = [&](float x, float y) { return c + Vec2{x, y} * scale; };
    Shape body = RoundRect(Rect{at(-30, -18).x, at(-30, -18).y, at(8, 18).x, at(8, 18).y}, 8 * scale);
    // Growing the lens by 2.5 moves its left edge from 13 to 10.5, which still leaves a gap of 2.5
    // to the body's edge at 8. Without that gap the union would merge the two.
    Shape lens = Offset(Polygon({at(13, -4), at(30, -15), at(30, 15), at(13, 4)}), 2.5f * scale);
    return Union(body, lens);
}

void DrawVideoBadge(Canvas& canvas) {
    Shape disc = Circle({48, 46}, 40);
    DropShadow(canvas, disc, {0, 4}, 4, InkShadow(0.45f));
    // The disc with this ring spans y 2..90 of the 96, which leaves a little room below for the
    // shadow.
    Fill(canvas, Offset(disc, 4), palette::kWhite);
    RaisedLook look;
    look.tone = ToneOf(palette::kRed);
    look.lip = 6;
    look.bevel = 4;
    look.gloss = 0.45f;
    look.sparkle = false;
    DrawRaised(canvas, disc, look);
    Shape glyph = VideoGlyph({49, 44}, 0.95f);
    // A copy 3 lower serves as a hard shadow, and must be painted before the glyph that covers
    // most of it.
    Fill(canvas, Translate(glyph, {0, 3}), Shade(palette::kRed, -0.6f).WithAlpha(0.6f));
    DrawGlyph(canvas, glyph);
}

void DrawPlusButton(Canvas& canvas) {
    Shape body = Circle({64, 61}, 54);
    DropShadow(canvas, body, {0, 5}, 5, InkShadow(0.45f));
    Fill(canvas, Offset(body, 3), Shade(palette::kGreen, -0.72f).WithAlpha(0.85f));
    // Sparkle is not set here, so this button keeps the default of RaisedLook, unlike the other
    // looks in these dialogs.
    RaisedLook look;
    look.tone = ToneOf(palette::kGreen);
    look.lip = 8;
    look.rim = 2;
    look.bevel = 5;
    look.gloss = 0.5f;
    DrawRaised(canvas, body, look);
    // The mark is centred 4 above the body, half of the 8 lip, to sit in the middle of the face.
    const Vec2 c{64, 57};
    // A union, so the translucent shadow made from it does not blend twice where the bars cross.
    Shape plus =
        Union(Capsule(c + Vec2{-24, 0}, c + Vec2{24, 0}, 16), Capsule(c + Vec2{0, -24}, c + Vec2{0, 24}, 16));
    Fill(canvas, Translate(plus, {0, 4}), Shade(palette::kGreen, -0.6f).WithAlpha(0.6f));
    DrawGlyph(canvas, plus);
}

Shape Help() {
    const Vec2 c{48, 36};
    // Sweeps 260 degrees from the left, over the top and round to the lower right.
    Shape hook = RoundArc(c, 18, kGlyphStroke, -200, 60);
    // Starts where the hook ends: 60 degrees at radius 18 is about (9, 15.6) from c. Moving the
    // hook's end or radius means moving this point too.
    Shape stem = Capsule(c + Vec2{9, 16}, {48, 62}, kGlyphStroke);
    return Union({hook, stem, Circle({48, 80}, 8)});
}

Shape Globe() {
    const Vec2 c{48, 48};
    // Subtracting a smaller disc keeps the whole stroke inside radius 38, where an outline would
    // straddle the edge.
    Shape ring = Subtract(Circle(c, 38), Circle(c, 38 - kGlyphFine));
    Shape meridian = Subtract(Ellipse(c, 17, 38), Ellipse(c, 17 - kGlyphFine, 38 - kGlyphFine));
    // The long lines reach 36 from the centre and their round caps go further. Cutting them at 37,
    // just inside the ring's outer edge, hides the ends in the ring.
    Shape clip = Circle(c, 37);
    Shape lines =
        Union({Capsule({12, 48}, {84, 48}, kGlyphFine), Capsule({20, 30}, {76, 30}, kGlyphFine - 1),
               Capsule({20, 66}, {76, 66}, kGlyphFine - 1), Capsule({48, 12}, {48, 84}, kGlyphFine)});
    return Union({ring, meridian, Intersect(lines, clip)});
}

void DrawRewardRing(Canvas& canvas) {
    const Vec2 c{128, 126};
    // The last stop is fully transparent at the circle's own radius, so the glow has no visible
    // edge. At the rim, 96 / 128 = 0.75, its alpha is still about 0.3.
    Fill(canvas, Circle(c, 128),
         RadialGradient(c, 128,
                        {{0, palette::kGoldLight.WithAlpha(0.9f)},
                         {0.62f, palette::kGold.WithAlpha(0.45f)},
                         {1, palette::kGold.WithAlpha(0)}}));
    Shape rim = Circle(c, 96);
    DropShadow(canvas, rim, {0, 6}, 6, Hex(0x8C5B36, 0.4f));
    DrawGoldEmblem(canvas, rim);
    // Covers the middle of the gold disc and leaves a band 16 wide as the ring.
    DrawWell(canvas, Circle(c, 80), palette::kNightMid, 10);
    // The light is centred 20 higher than the well but has the same radius, so it fades out before
    // the bottom, which stays dark.
    Fill(canvas, Circle(c, 80),
         RadialGradient(c + Vec2{0, -20}, 80,
                        {{0, palette::kNightTop.WithAlpha(0.8f)}, {1, palette::kNightTop.WithAlpha(0)}}));
}

}  // namespace

void AddSettingsSprites(SpriteList& list) {
    // Both states share one drawing, and the lambda fixes `on` because a draw function is handed
    // just the canvas.
    list.push_back(
        {"switch_on", kSwitchWidth, kSwitchHeight, [](Canvas& c) { DrawSwitch(c, true); }, {}, {}});
    list.push_back(
        {"switch_off", kSwitchWidth, kSwitchHeight, [](Canvas& c) { DrawSwitch(c, false); }, {}, {}});
    // 48 clears the corner on every side: the radius of 40 plus an inset of at most 6.
    constexpr std::array kRow{kRowBorder, kRowBorder, kRowBorder, kRowBorder};
    list.push_back({"stats_row", kRowWidth, kRowHeight, DrawStatsRow, kRow, {}});
    // The bottom inset of 16 and the radius of 44 make 60, so a border of 64 holds the whole
    // corner.
    constexpr std::array kCard{kCardBorder, kCardBorder, kCardBorder, kCardBorder};
    list.push_back({"shop_card", kCardWidth, kCardHeight, DrawShopCard, kCard, {}});
    list.push_back({"badge_video", 96, 96, DrawVideoBadge, {}, {}});
    list.push_back({"btn_plus", 128, 128, DrawPlusButton, {}, {}});
    // Help and Globe only return shapes, so a lambda hands them to DrawGlyph, which does the
    // painting.
    list.push_back({"icon_help", 96, 96, [](Canvas& c) { DrawGlyph(c, Help()); }, {}, {}});
    list.push_back({"icon_language", 96, 96, [](Canvas& c) { DrawGlyph(c, Globe()); }, {}, {}});
    list.push_back({"reward_ring", 256, 256, DrawRewardRing, {}, {}});
}

}  // namespace art
