// The UI kit: dialog panels, glossy buttons, switches, check boxes, progress bars, the
// screen background, glows and particles.
#include "Rng.h"
#include "Shading.h"
#include "SpriteCatalog.h"

namespace art {

namespace {

// Dialog panels: 256 square, sliced; the soft shadow lives in the margin.
// The borders reach past the rounded corners of both the body and its face, which sits a lip
// higher, so stretching the middle never bends a curve.
constexpr int kPanelSize = 256, kPanelRadius = 48, kPanelLip = 12;
// The body spans x 18 to 238 and y 12 to 230. The bottom margin is the widest because the shadow
// falls 10 pixels down and blurs out from there.
constexpr Rect kPanelRect = Rect{0, 0, kPanelSize, kPanelSize}.Inset(18, 12, 18, 26);
// Each border adds margin, corner radius and a few spare pixels: 18 + 48 + 6 = 72 at the sides, 66
// on top. The bottom also counts the lip, 26 + 12 + 48 + 4 = 90, since the face's lower corners
// start that much higher. Changing a margin in kPanelRect means changing it here too.
constexpr int kPanelSide = 18 + kPanelRadius + 6, kPanelTop = 12 + kPanelRadius + 6,
              kPanelBottom = 26 + kPanelLip + kPanelRadius + 4;

// Paints back to front: shadow, then the body grown by 3 pixels in the outline colour, then the
// raised body over it, so just a 3 pixel edge of the outline stays in view. Gloss and sparkle are
// off because they would be smeared when the middle is stretched.
void DrawPanel(Canvas& canvas, const Tone& tone, Color outline) {
    Shape body = RoundRect(kPanelRect, kPanelRadius);
    DropShadow(canvas, body, {0, 10}, 9, InkShadow(0.45f), 1);
    Fill(canvas, Offset(body, 3), outline);
    RaisedLook look;
    look.tone = tone;
    look.lip = kPanelLip;
    look.rim = 0;
    look.bevel = 8;
    look.gloss = 0;
    look.sparkle = false;
    DrawRaised(canvas, body, look);
}

// The outline is partly transparent, so the shadow painted before it tints the edge.
void DrawCreamPanel(Canvas& canvas) {
    DrawPanel(canvas,
              {palette::kWarmWhite, palette::kCream, palette::kCreamEdge, Shade(palette::kCreamEdge, -0.2f)},
              Hex(0xC79A6A, 0.7f));
}

void DrawDarkPanel(Canvas& canvas) {
    DrawPanel(canvas, {Hex(0x4A58B0), Hex(0x36428F), Hex(0x283274), Hex(0x1C2460)}, Hex(0x10153F, 0.8f));
}

// Buttons: 256x160, sliced, a rounded bar that reads as a pill at its usual sizes.
constexpr int kButtonWidth = 256, kButtonHeight = 160, kButtonRadius = 56, kButtonLip = 12;
// The body spans x 10 to 246 and y 8 to 144, so it is 136 tall. With corners of radius 56, 24
// pixels of straight side are left.
constexpr Rect kButtonRect = Rect{0, 0, kButtonWidth, kButtonHeight}.Inset(10, 8, 10, 16);
// Works out at 70 for the sides, 66 on top and 86 at the bottom. Top and bottom take 152 of the
// 160 rows, which leaves just 8 to stretch, so a larger radius or lip needs a taller sprite.
constexpr int kButtonSide = 10 + kButtonRadius + 4, kButtonTop = 8 + kButtonRadius + 2,
              kButtonBottom = 16 + kButtonLip + kButtonRadius + 2;

// The outline and the four tones all derive from the one colour, so a new button needs no further
// palette entries.
void DrawButton(Canvas& canvas, Color colour) {
    Shape body = RoundRect(kButtonRect, kButtonRadius);
    DropShadow(canvas, body, {0, 7}, 5, InkShadow(0.45f));
    Tone tone = ToneOf(colour);
    Fill(canvas, Offset(body, 3), Shade(colour, -0.72f).WithAlpha(0.85f));
    RaisedLook look;
    look.tone = tone;
    look.lip = kButtonLip;
    look.rim = 2;
    look.bevel = 7;
    look.gloss = 0.5f;
    // The band ends inside the top slice, so a taller button keeps its edge crisp.
    look.glossDepth = 0.4f;
    // A level lower edge on the gloss survives sideways stretching, where a curved one would be
    // distorted.
    look.straightGloss = true;
    look.sparkle = false;
    DrawRaised(canvas, body, look);
    // Specular spot tucked into the top left corner, inside the unstretched slice.
    Vec2 spot{kButtonRect.x0 + 34, kButtonRect.y0 + 24};
    // Centred at (44, 32) and at most 13 pixels long from its centre, the spot stays within x 57
    // and y 45, clear of the borders at 70 and 66.
    Fill(canvas, Rotate(Ellipse(spot, 13, 7), spot, -30), palette::kWhite.WithAlpha(0.85f));
}

// Needs a square canvas, as the width alone sets both centre coordinates. The disc sits 3 pixels
// high to leave room for the shadow: at size 160 and radius 68 it spans y 9 to 145. Lip and bevel
// scale with the radius, here to about 9.5 and 6.8.
void DrawRoundButton(Canvas& canvas, Color colour, float radius) {
    float size = static_cast<float>(canvas.Width());
    Shape body = Circle({size / 2, size / 2 - 3}, radius);
    DropShadow(canvas, body, {0, 6}, 5, InkShadow(0.45f));
    Fill(canvas, Offset(body, 3), Shade(colour, -0.72f).WithAlpha(0.85f));
    RaisedLook look;
    look.tone = ToneOf(colour);
    look.lip = radius * 0.14f;
    look.rim = 2;
    look.bevel = radius * 0.1f;
    look.gloss = 0.5f;
    DrawRaised(canvas, body, look);
}

// The coordinates are fixed for a 120 pixel canvas. The red disc of radius 44 over the white one
// of 52 leaves an 8 pixel white ring.
void DrawCloseButton(Canvas& canvas) {
    Vec2 c{60, 57};
    Shape ring = Circle(c, 52);
    DropShadow(canvas, ring, {0, 5}, 4, InkShadow(0.45f));
    Fill(canvas, ring, VerticalGradient(ring.Bounds(), palette::kWhite, Hex(0xDADDE8)));
    RaisedLook look;
    look.tone = ToneOf(palette::kRed);
    look.lip = 6;
    look.bevel = 4;
    look.gloss = 0.45f;
    look.sparkle = false;
    DrawRaised(canvas, Circle(c, 44), look);
    constexpr float kArm = 16;
    // The cross moves up by half the lip, because the visible face sits higher than the full disc.
    Vec2 xc = c + Vec2{0, -3};
    Shape cross = Union(Capsule(xc + Vec2{-kArm, -kArm}, xc + Vec2{kArm, kArm}, kGlyphStroke),
                        Capsule(xc + Vec2{-kArm, kArm}, xc + Vec2{kArm, -kArm}, kGlyphStroke));
    Fill(canvas, Translate(cross, {0, 3}), Shade(palette::kRed, -0.6f).WithAlpha(0.6f));
    DrawGlyph(canvas, cross);
}

// Switches: a pill track and a round knob.
constexpr int kToggleWidth = 176, kToggleHeight = 96;

// The light is reversed compared with a button: darker at the top, shaded inside the upper edge
// and lit along the lower one, which makes the pill look hollow. The bevel's dark side has zero
// alpha because the inner shadow already does that work.
void DrawToggleTrack(Canvas& canvas, Color colour) {
    Rect r = Rect{0, 0, kToggleWidth, kToggleHeight}.Inset(6, 8, 6, 8);
    Shape track = RoundRect(r, r.Height() / 2);
    Fill(canvas, Offset(track, 3), palette::kWhite.WithAlpha(0.9f));
    Fill(canvas, track, VerticalGradient(r, Shade(colour, -0.2f), colour));
    InnerShadow(canvas, track, {0, 6}, 5, InkShadow(0.45f));
    Bevel(canvas, track, 5, palette::kInk.WithAlpha(0), palette::kWhite.WithAlpha(0.3f));
}

// The knob is 76 pixels across in a track 80 high, so 2 pixels of track would show on either side
// when centred.
void DrawToggleKnob(Canvas& canvas) {
    Shape knob = Circle({48, 46}, 38);
    DropShadow(canvas, knob, {0, 4}, 4, InkShadow(0.5f));
    RaisedLook look;
    look.tone = {palette::kWhite, Hex(0xF4F5FA), Hex(0xC9CDDC), Hex(0xA5ABC0)};
    look.lip = 6;
    look.bevel = 5;
    look.gloss = 0.6f;
    look.sparkle = false;
    DrawRaised(canvas, knob, look);
}

// The points are fractions of size measured from c, with y growing downwards. At size 52 the
// stroke runs from about (-22, 1) down to (-6, 16) and up to (22, -16).
Shape CheckMark(Vec2 c, float size, float thickness) {
    return Polyline(
        {c + Vec2{-0.42f, 0.02f} * size, c + Vec2{-0.12f, 0.3f} * size, c + Vec2{0.42f, -0.3f} * size},
        thickness);
}

// Both check box states use this 80 pixel square, so the box does not shift when one sprite
// replaces the other.
constexpr Rect kCheckRect = Rect{0, 0, 96, 96}.Inset(8, 6, 8, 10);

void DrawCheckboxOn(Canvas& canvas) {
    Shape box = RoundRect(kCheckRect, 20);
    DropShadow(canvas, box, {0, 4}, 3, InkShadow(0.4f));
    Fill(canvas, Offset(box, 3), Shade(palette::kGreen, -0.72f).WithAlpha(0.85f));
    RaisedLook look;
    look.tone = ToneOf(palette::kGreen);
    look.lip = 7;
    look.bevel = 5;
    look.gloss = 0.45f;
    look.sparkle = false;
    DrawRaised(canvas, box, look);
    Shape tick = CheckMark(kCheckRect.Center() + Vec2{0, -3}, 52, kGlyphStroke);
    Fill(canvas, Translate(tick, {0, 3}), Shade(palette::kGreen, -0.6f).WithAlpha(0.55f));
    DrawGlyph(canvas, tick);
}

void DrawCheckboxOff(Canvas& canvas) {
    Shape box = RoundRect(kCheckRect, 20);
    Fill(canvas, Offset(box, 3), Hex(0xC79A6A, 0.8f));
    DrawWell(canvas, box, palette::kCreamShade, 6);
}

// Progress bars: a sunken track and a raised fill that sits inside it, both sliced.
constexpr int kBarWidth = 128, kBarHeight = 56;

// The inset of 2 against 7 for the fill leaves 5 pixels of track visible all round, provided both
// sprites are drawn at the same size.
void DrawProgressTrack(Canvas& canvas) {
    Rect r = Rect{0, 0, kBarWidth, kBarHeight}.Inset(2);
    DrawWell(canvas, RoundRect(r, r.Height() / 2), Hex(0x151B4C, 0.9f), 7);
}

void DrawProgressFill(Canvas& canvas) {
    Rect r = Rect{0, 0, kBarWidth, kBarHeight}.Inset(7);
    RaisedLook look;
    look.tone = ToneOf(palette::kGreen);
    look.lip = 6;
    look.bevel = 4;
    look.gloss = 0.5f;
    look.straightGloss = true;
    look.sparkle = false;
    DrawRaised(canvas, RoundRect(r, r.Height() / 2), look);
}

// The colour changes only from top to bottom, so a narrow sprite can be stretched to any width
// without showing it.
void DrawBackground(Canvas& canvas) {
    Fill(canvas, RoundRect(canvas.Bounds(), 0),
         LinearGradient({0, 0}, {0, static_cast<float>(canvas.Height())},
                        {{0, palette::kNightTop}, {0.5f, palette::kNightMid}, {1, palette::kNightBottom}}));
}

// A faint scatter of block outlines and plus marks, tiled over the background. Each motif is
// drawn at its wrapped positions too, so the tile's edges meet seamlessly.
void DrawPattern(Canvas& canvas) {
    constexpr float kTile = 256;
    // The fixed seed keeps the scatter repeatable, but only while the number and order of the
    // draws stay the same. Outlines draw a third value for their angle and plus marks do not, so
    // changing the choice of motif also moves those that follow.
    Rng rng(42);
    for (int gy = 0; gy < 4; ++gy) {
        for (int gx = 0; gx < 4; ++gx) {
            // Cells are 64 pixels wide and the centre strays up to 12.8 from the middle. Odd rows
            // shift by 32, half a cell, so the last motif of such a row is centred near x = 3.5 *
            // 64 + 32 = 256, right on the tile's edge. Braces evaluate left to right, so x takes
            // its random value before y.
            Vec2 c{(gx + 0.5f + rng.Range(-0.2f, 0.2f)) * kTile / 4 + ((gy % 2) ? kTile / 8 : 0),
                   (gy + 0.5f + rng.Range(-0.2f, 0.2f)) * kTile / 4};
            // Outlines and plus marks alternate like a chessboard. The even count of 4 by 4 cells
            // lets the alternation carry on into the next tile.
            Shape m = ((gx + gy) % 2 == 0)
                          ? Outline(Rotate(RoundRect(Rect::Centered(c, 24, 24), 6), c, rng.Range(-20, 20)), 4)
                          : Union(Capsule(c + Vec2{-8, 0}, c + Vec2{8, 0}, 5),
                                  Capsule(c + Vec2{0, -8}, c + Vec2{0, 8}, 5));
            // One tile's shift each way is enough, as a motif is far smaller than the tile. Copies
            // that miss the canvas add nothing.
            for (float oy : {-kTile, 0.0f, kTile}) {
                for (float ox : {-kTile, 0.0f, kTile})
                    Fill(canvas, Translate(m, {ox, oy}), palette::kWhite.WithAlpha(0.04f));
            }
        }
    }
}

// Only the alpha falls, quickly at first and then slowly, while the colour stays white. It reaches
// zero at radius 128, exactly the canvas edge, so no square border shows.
void DrawSoftGlow(Canvas& canvas) {
    Vec2 c{128, 128};
    Fill(canvas, Circle(c, 128),
         RadialGradient(c, 128,
                        {{0, palette::kWhite},
                         {0.2f, palette::kWhite.WithAlpha(0.7f)},
                         {0.45f, palette::kWhite.WithAlpha(0.28f)},
                         {0.7f, palette::kWhite.WithAlpha(0.08f)},
                         {1, palette::kWhite.WithAlpha(0)}}));
}

void DrawParticleStar(Canvas& canvas) {
    Vec2 c{32, 33};
    Shape star = Star(c, 27, 12, 5, 3);
    // With no offset and a white colour, the shadow becomes an even glow around the star.
    DropShadow(canvas, star, {0, 0}, 3, palette::kWhite.WithAlpha(0.5f));
    Fill(canvas, star, palette::kWhite);
}

void DrawParticleSpark(Canvas& canvas) {
    Vec2 c{32, 32};
    Fill(canvas, Circle(c, 16),
         RadialGradient(c, 16, {{0, palette::kWhite.WithAlpha(0.6f)}, {1, palette::kWhite.WithAlpha(0)}}));
    Fill(canvas, Star(c, 30, 5, 4, 1.5f), palette::kWhite);
}

// Solid out to 60 percent of the radius, 9 pixels, then fading over the last 6, so it reads as a
// soft-edged dot and not as a glow.
void DrawParticleCircle(Canvas& canvas) {
    Vec2 c{16, 16};
    Fill(canvas, Circle(c, 15),
         RadialGradient(c, 15,
                        {{0, palette::kWhite}, {0.6f, palette::kWhite}, {1, palette::kWhite.WithAlpha(0)}}));
}

void DrawWhite(Canvas& canvas) {
    Fill(canvas, RoundRect(canvas.Bounds(), 0), palette::kWhite);
}

// Ink at 0.6 alpha in the centre, 0.35 at 32 pixels and nothing at 64, where the canvas ends.
void DrawShadowBlob(Canvas& canvas) {
    Vec2 c{64, 64};
    Fill(canvas, Circle(c, 64),
         RadialGradient(c, 64,
                        {{0, palette::kInk.WithAlpha(0.6f)},
                         {0.5f, palette::kInk.WithAlpha(0.35f)},
                         {1, palette::kInk.WithAlpha(0)}}));
}

}  // namespace

void AddUiSprites(SpriteList& list) {
    // The order is side, bottom, side, top. Top and bottom differ, 66 and 90, so swapping them
    // would let the stretched part cut into the lower corners.
    constexpr std::array kPanelBorder{kPanelSide, kPanelBottom, kPanelSide, kPanelTop};
    list.push_back({"ui_panel", kPanelSize, kPanelSize, DrawCreamPanel, kPanelBorder, {}});
    list.push_back({"ui_panel_dark", kPanelSize, kPanelSize, DrawDarkPanel, kPanelBorder, {}});
    constexpr std::array kButtonBorder{kButtonSide, kButtonBottom, kButtonSide, kButtonTop};
    const std::pair<const char*, Color> buttons[] = {{"btn_green", palette::kGreen},
                                                     {"btn_blue", palette::kBlue},
                                                     {"btn_orange", palette::kOrange},
                                                     {"btn_red", palette::kRed},
                                                     {"btn_grey", palette::kGrey}};
    for (const auto& [name, colour] : buttons) {
        // The colour is copied into the lambda because the drawing may run after this function has
        // returned, when the local table is gone. The copy needs a name of its own, since C++17
        // does not allow a structured binding to be captured directly.
        list.push_back({name,
                        kButtonWidth,
                        kButtonHeight,
                        [c = colour](Canvas& cv) { DrawButton(cv, c); },
                        kButtonBorder,
                        {}});
    }
    list.push_back(
        {"btn_round", 160, 160, [](Canvas& c) { DrawRoundButton(c, palette::kBlue, 68); }, {}, {}});
    list.push_back({"btn_close", 120, 120, DrawCloseButton, {}, {}});
    list.push_back({"toggle_bg_on",
                    kToggleWidth,
                    kToggleHeight,
                    [](Canvas& c) { DrawToggleTrack(c, palette::kGreen); },
                    {},
                    {}});
    list.push_back({"toggle_bg_off",
                    kToggleWidth,
                    kToggleHeight,
                    [](Canvas& c) { DrawToggleTrack(c, palette::kGrey); },
                    {},
                    {}});
    list.push_back({"toggle_knob", 96, 96, DrawToggleKnob, {}, {}});
    list.push_back({"checkbox_on", 96, 96, DrawCheckboxOn, {}, {}});
    list.push_back({"checkbox_off", 96, 96, DrawCheckboxOff, {}, {}});
    // The track's round end stops at 2 + 26 = 28 and the fill's at 7 + 21 = 28, so side borders of
    // 30 and 31 clear both. Above and below, 27 each of 56 rows leaves 2 to stretch.
    constexpr int kTrackSide = kBarHeight / 2 + 2, kFillSide = kBarHeight / 2 + 3, kBarV = kBarHeight / 2 - 1;
    list.push_back({"progress_bg",
                    kBarWidth,
                    kBarHeight,
                    DrawProgressTrack,
                    std::array{kTrackSide, kBarV, kTrackSide, kBarV},
                    {}});
    list.push_back({"progress_fill",
                    kBarWidth,
                    kBarHeight,
                    DrawProgressFill,
                    std::array{kFillSide, kBarV, kFillSide, kBarV},
                    {}});
    list.push_back({"bg_gradient", 64, 256, DrawBackground, {}, {}});
    list.push_back({"bg_pattern", 256, 256, DrawPattern, {}, {}});
    list.push_back({"glow_soft", 256, 256, DrawSoftGlow, {}, {}});
    list.push_back({"particle_star", 64, 64, DrawParticleStar, {}, {}});
    list.push_back({"particle_spark", 64, 64, DrawParticleSpark, {}, {}});
    list.push_back({"particle_circle", 32, 32, DrawParticleCircle, {}, {}});
    list.push_back({"white", 8, 8, DrawWhite, {}, {}});
    list.push_back({"shadow_round", 128, 128, DrawShadowBlob, {}, {}});
}

}  // namespace art
