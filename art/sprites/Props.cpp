// The tray, the save box and the props: slots, the rotate and refresh prop icons, coins,
// the round prop button with its count badge, and the price pill.
#include "Shading.h"
#include "SpriteCatalog.h"

namespace art {

namespace {

// A clockwise arrow along a circle, head at the `to` end.
Shape CircularArrow(Vec2 c, float r, float thickness, float from, float to, float headLength,
                    float headWidth) {
    // The head leans a little into the turn, so it reads as following the curve.
    float direction = to + 90 + headLength / (4 * r) / kDegToRad;
    Vec2 base = OnCircle(c, r, to);
    // The tip lies one head length ahead of the arc's end, so the back of the head sits on the
    // curve. For the rotate glyph the lean is 24 / 108 radians, about 13 degrees past the tangent.
    Vec2 tip = base + Vec2{std::cos(direction * kDegToRad), std::sin(direction * kDegToRad)} * headLength;
    // Built 4 narrower, then grown by 2 on each side, which brings it back to headWidth.
    Shape head = Offset(ArrowHead(tip, headLength, headWidth - 4, direction), 2);
    // The arc runs 2 degrees on under the head so that no seam shows between them, and the circle
    // rounds off the start.
    Shape tail = Union(Arc(c, r, thickness, from, to + 2), Circle(OnCircle(c, r, from), thickness / 2));
    return Union(tail, head);
}

// The border is the 40 radius, the 4 inset and 6 to spare, so the corner curve lies wholly inside
// it.
constexpr int kSlotSize = 160, kSlotRadius = 40, kSlotBorder = kSlotRadius + 10;

void DrawTraySlot(Canvas& canvas) {
    Shape slot = RoundRect(Rect{0, 0, kSlotSize, kSlotSize}.Inset(4), kSlotRadius);
    DrawWell(canvas, slot, Hex(0x141A4A, 0.55f), 8);
}

// Shared by the box and its hint, so the ring stays lined up with the box when these margins
// change. The bottom margin is the largest because the shadow falls that way.
Rect SaveboxRect() {
    return Rect{0, 0, 256, 256}.Inset(10, 8, 10, 14);
}
constexpr float kSaveboxRadius = 46;

void DrawInboxMotif(Canvas& canvas, Vec2 c, Color colour) {
    // A tray with an arrow dropping into it: "keep a piece here".
    Shape tray = Polyline({c + Vec2{-34, 2}, c + Vec2{-34, 26}, c + Vec2{34, 26}, c + Vec2{34, 2}}, 10);
    Shape notch = Polyline({c + Vec2{-34, 8}, c + Vec2{-14, 8}, c + Vec2{-10, 14}, c + Vec2{10, 14},
                            c + Vec2{14, 8}, c + Vec2{34, 8}},
                           8);
    // The head is 20 long and points down, from -18 to 2, so the shaft's end at -8 is buried in
    // it.
    Shape arrow =
        Union(Capsule(c + Vec2{0, -40}, c + Vec2{0, -8}, 10), ArrowHead(c + Vec2{0, 2}, 20, 30, 90));
    // Filled as one union because the colour is see-through: separate fills would blend twice
    // where the strokes cross and show darker or lighter patches.
    Fill(canvas, Union({tray, notch, arrow}), colour);
}

void DrawSavebox(Canvas& canvas) {
    Rect r = SaveboxRect();
    Shape body = RoundRect(r, kSaveboxRadius);
    DropShadow(canvas, body, {0, 6}, 6, InkShadow(0.45f));
    RaisedLook look;
    look.tone = {Hex(0x5866BE), Hex(0x404DA2), Hex(0x2E3885), Hex(0x222A6C)};
    look.lip = 8;
    look.bevel = 5;
    look.gloss = 0;
    look.sparkle = false;
    DrawRaised(canvas, body, look);
    // The radius shrinks by the side inset, 46 - 14 = 32, which keeps the band around the corners
    // even. The bottom inset is 8 more than the top one, the height of the lip.
    Shape well = RoundRect(r.Inset(14, 12, 14, 20), kSaveboxRadius - 14);
    DrawWell(canvas, well, Hex(0x1B2259), 10);
    DrawInboxMotif(canvas, well.Bounds().Center() + Vec2{0, 2}, palette::kWhite.WithAlpha(0.13f));
}

void DrawSaveboxHint(Canvas& canvas) {
    // The 7 wide line is centred on an edge 2 inside the box, so it reaches 1.5 beyond the box and
    // 5.5 into it.
    Shape ring = Outline(RoundRect(SaveboxRect().Inset(2), kSaveboxRadius - 2), 7);
    // With no offset and a white colour the shadow becomes a glow on both sides of the ring. It
    // has to go down before the ring.
    DropShadow(canvas, ring, {0, 0}, 5, palette::kWhite.WithAlpha(0.85f));
    Fill(canvas, ring, palette::kWhite);
}

void DrawRotateGlyph(Canvas& canvas) {
    // Angles may pass 360 so that `to` stays above `from`: 130 to 375 is a sweep of 245 degrees.
    DrawGlyph(canvas, CircularArrow({48, 50}, 27, kGlyphStroke, 130, 375, 24, 40));
}

void DrawRotationProp(Canvas& canvas) {
    // A block turning inside an arrow, in the warm prop colours.
    Rect block = Rect::Centered({64, 64}, 46, 46);
    // The block's corners are about 32.5 from the centre and the arrow's inner edge is at 44 - 7 =
    // 37, so the two stay apart.
    DrawBlockFace(canvas, block, ToneOf(palette::kBlue), 20);
    Shape arrow = CircularArrow({64, 64}, 44, 14, 115, 395, 22, 38);
    DrawEmblem(canvas, arrow, ToneOf(palette::kOrange), Shade(palette::kOrange, -0.75f));
}

void DrawShuffleProp(Canvas& canvas) {
    Vec2 c{64, 64};
    // The two arrows are half a turn apart. Each arc covers 120 degrees and leaves a gap of 60, of
    // which a head 22 long at radius 40 takes about 32.
    Shape a = CircularArrow(c, 40, 15, 200, 320, 22, 40);
    Shape b = CircularArrow(c, 40, 15, 20, 140, 22, 40);
    DrawEmblem(canvas, Union(a, b), ToneOf(palette::kGreen), Shade(palette::kGreen, -0.75f));
    // Three small pieces in the middle: what gets refreshed.
    const Color dots[] = {palette::kRed, palette::kYellow, palette::kBlue};
    for (int i = 0; i < 3; ++i) {
        // Centres fall at x 47, 64 and 81, so the 14 wide pieces have gaps of 3 and the row stays
        // inside the arrows.
        Rect r = Rect::Centered(c + Vec2{static_cast<float>(i - 1) * 17, 0}, 14, 14);
        DrawBlockFace(canvas, r, ToneOf(dots[i]));
    }
}

void DrawCoin(Canvas& canvas) {
    Vec2 c{64, 60};
    constexpr float kR = 54, kEdge = 7;
    Shape rim = Circle(c, kR);
    // The same disc moved down: once the rim is painted over it, only a crescent at the bottom is
    // left as the coin's edge.
    Shape thickness = Circle(c + Vec2{0, kEdge}, kR);
    // Spread by the outline's width, so the shadow is cast by the whole outlined coin and not
    // partly hidden beneath it.
    DropShadow(canvas, Union(rim, thickness), {0, 4}, 4, InkShadow(0.4f), kOutline);
    Fill(canvas, Offset(Union(rim, thickness), kOutline), Shade(palette::kGoldDeep, -0.3f));
    Fill(canvas, thickness, VerticalGradient(thickness.Bounds(), palette::kGoldDark, palette::kGoldDeep));
    Fill(canvas, rim, VerticalGradient(rim.Bounds(), palette::kGoldLight, palette::kGoldDark));
    Bevel(canvas, rim, 6, palette::kWhite.WithAlpha(0.6f), palette::kGoldDeep.WithAlpha(0.4f));
    // The face sits a step below the rim: darker above, lit below.
    Shape face = Circle(c, kR - 11);
    Fill(canvas, face, VerticalGradient(face.Bounds(), palette::kGoldDark, palette::kGold));
    // Bevel gives its first colour to up-facing edges, so passing the dark one first makes the
    // face look sunken, the reverse of the rim.
    Bevel(canvas, face, 4, palette::kGoldDeep.WithAlpha(0.55f), palette::kWhite.WithAlpha(0.45f));
    Shape star = Star(c + Vec2{0, 1}, 27, 12, 5, 3);
    Fill(canvas, Translate(star, {0, 2}), palette::kGoldDeep.WithAlpha(0.5f));
    Fill(canvas, star, VerticalGradient(star.Bounds(), palette::kGoldLight, palette::kGold));
    Bevel(canvas, star, 4, palette::kWhite.WithAlpha(0.6f), palette::kGoldDark.WithAlpha(0.5f));
    // The second circle is centred up and to the left, which limits the gloss to that side. It
    // fades from 0.4 at the coin's top to nothing at its centre.
    Shape gloss = Intersect(Circle(c, kR - 4), Circle(c + Vec2{-30, -40}, 62));
    Fill(canvas, gloss,
         LinearGradient(c + Vec2{0, -kR}, c,
                        {{0, palette::kWhite.WithAlpha(0.4f)}, {1, palette::kWhite.WithAlpha(0)}}));
    Fill(canvas, Star(c + Vec2{-30, -28}, 11, 2.5f, 4), palette::kWhite.WithAlpha(0.9f));
}

void DrawPropButton(Canvas& canvas) {
    Shape body = Circle({100, 96}, 88);
    DropShadow(canvas, body, {0, 8}, 7, InkShadow(0.45f));
    RaisedLook look;
    look.tone = {palette::kWarmWhite, palette::kCream, palette::kCreamEdge,
                 Shade(palette::kCreamEdge, -0.25f)};
    look.lip = 12;
    look.bevel = 8;
    look.gloss = 0.5f;
    look.sparkle = false;
    DrawRaised(canvas, body, look);
    // A shallow dish in the middle where the prop's icon sits.
    Shape dish = Circle({100, 90}, 66);
    InnerShadow(canvas, dish, {0, 5}, 5, palette::kCreamEdge.WithAlpha(0.7f));
    // The light colour has zero alpha, so up-facing edges get nothing and only the lower edge
    // catches white.
    Bevel(canvas, dish, 5, palette::kInk.WithAlpha(0), palette::kWhite.WithAlpha(0.8f));
}

void DrawBadge(Canvas& canvas) {
    Vec2 c{32, 31};
    Shape outer = Circle(c, 29);
    DropShadow(canvas, outer, {0, 2}, 2, InkShadow(0.45f));
    Fill(canvas, outer, VerticalGradient(outer.Bounds(), palette::kWhite, Hex(0xE4E6EE)));
    RaisedLook look;
    look.tone = ToneOf(Hex(0xFF4747));
    look.lip = 4;
    look.bevel = 3;
    look.gloss = 0.45f;
    look.sparkle = false;
    // Radius 23 on a disc of 29 leaves a white ring 6 wide.
    DrawRaised(canvas, Circle(c, 23), look);
}

constexpr int kTagWidth = 160, kTagHeight = 72, kTagRadius = 32;

void DrawPriceTag(Canvas& canvas) {
    // The inset leaves a height of 64, twice the radius, so the ends are full half circles.
    Shape tag = RoundRect(Rect{0, 0, kTagWidth, kTagHeight}.Inset(4), kTagRadius);
    DrawWell(canvas, tag, Hex(0x121744, 0.7f), 6);
}

}  // namespace

// Each entry pairs a canvas size with a draw function that uses fixed coordinates, so changing a
// size here means changing the drawing too.
void AddPropSprites(SpriteList& list) {
    constexpr int kSB = kSlotBorder;
    list.push_back({"tray_slot", kSlotSize, kSlotSize, DrawTraySlot, std::array{kSB, kSB, kSB, kSB}, {}});
    list.push_back({"savebox_bg", 256, 256, DrawSavebox, {}, {}});
    list.push_back({"savebox_hint", 256, 256, DrawSaveboxHint, {}, {}});
    list.push_back({"icon_rotate", 96, 96, DrawRotateGlyph, {}, {}});
    list.push_back({"icon_rotation", 128, 128, DrawRotationProp, {}, {}});
    list.push_back({"icon_shuffle", 128, 128, DrawShuffleProp, {}, {}});
    list.push_back({"coin_x128", 128, 128, DrawCoin, {}, {}});
    list.push_back({"prop_button", 200, 200, DrawPropButton, {}, {}});
    list.push_back({"badge_count", 64, 64, DrawBadge, {}, {}});
    // The round ends take up the full height, so the vertical borders come to 35 each and leave
    // just 2 of the 72 rows between them.
    constexpr int kTB = kTagRadius + 6, kTV = kTagHeight / 2 - 1;
    list.push_back({"price_tag", kTagWidth, kTagHeight, DrawPriceTag, std::array{kTB, kTV, kTB, kTV}, {}});
}

}  // namespace art
