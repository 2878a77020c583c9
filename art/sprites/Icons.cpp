// The 96-pixel icons. Most are white glyphs that code tints; the reward icons (star, crown,
// trophy, gift) are drawn in gold, because their colour is what they mean.
#include "Shading.h"
#include "SpriteCatalog.h"

namespace art {

namespace {

// Each glyph function returns one Shape in pixel coordinates of a 96-pixel square, built by
// joining and cutting simple pieces, so the order of unions and subtractions decides what stays
// visible. AddIconSprites pairs most of them with a name and wraps them in a callback that builds
// the shape and passes it to DrawGlyph. The star, crown, trophy and gift go through DrawGoldEmblem
// instead, and the last three then paint details over the gold. Nothing is drawn while the list is
// being filled.
constexpr float kSize = 96;
constexpr Vec2 kMid{kSize / 2, kSize / 2};

Shape Gear() {
    std::vector<Shape> parts{Circle(kMid, 30)};
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees puts gaps, not teeth, at the top, bottom and sides.
        // Turning each tooth by its own angle points its 22-pixel side outwards, so it runs from
        // radius 21 to 43 and stays clear of the hole of radius 13.
        float angle = 45.0f * static_cast<float>(i) + 22.5f;
        Vec2 at = OnCircle(kMid, 32, angle);
        parts.push_back(Rotate(RoundRect(Rect::Centered(at, 22, 16), 4), at, angle));
    }
    return Subtract(SmoothUnion(Circle(kMid, 30), Union(parts), 3), Circle(kMid, 13));
}

Shape Pause() {
    return Union(RoundRect(Rect{23, 18, 42, 78}, 6), RoundRect(Rect{54, 18, 73, 78}, 6));
}

Shape Play() {
    // The centroid lies at x = (34 + 34 + 74) / 3, about 47, so the triangle balances on the
    // middle although its box is centred at 54.
    return Offset(Polygon({{34, 24}, {74, 48}, {34, 72}}), 6);
}

Shape Home() {
    Shape roof = Polyline({{12, 47}, {48, 16}, {84, 47}}, kGlyphStroke);
    Shape body = Union(RoundRect(Rect{24, 40, 72, 82}, 7), Polygon({{24, 46}, {48, 18}, {72, 46}}));
    // The door runs to y = 90, past the wall's end at 82, so the cut is open at the bottom and its
    // lower rounded corners never show.
    Shape door = RoundRect(Rect{40, 58, 56, 90}, 5);
    return Subtract(Union(roof, body), door);
}

Shape Back() {
    return Union(Chevron({36, 48}, 56, kGlyphStroke, 180), Capsule({26, 48}, {76, 48}, kGlyphStroke));
}

Shape Speaker() {
    return Offset(Polygon({{14, 38}, {28, 38}, {46, 20}, {46, 76}, {28, 58}, {14, 58}}), 3);
}

Shape SoundOn() {
    Vec2 c{44, 48};
    return Union({Speaker(), RoundArc(c, 16, kGlyphFine, -40, 40), RoundArc(c, 31, kGlyphFine, -45, 45)});
}

// `arm` is the reach along each axis, not the stroke's length: 11 gives diagonals about 31 pixels
// long before their round ends.
Shape CrossMark(Vec2 c, float arm, float thickness) {
    return Union(Capsule(c + Vec2{-arm, -arm}, c + Vec2{arm, arm}, thickness),
                 Capsule(c + Vec2{-arm, arm}, c + Vec2{arm, -arm}, thickness));
}

Shape SoundOff() {
    return Union(Speaker(), CrossMark({68, 48}, 11, kGlyphFine + 1));
}

Shape Notes() {
    Shape heads = Union(Rotate(Ellipse({28, 70}, 14, 10.5f), {28, 70}, -22),
                        Rotate(Ellipse({66, 62}, 14, 10.5f), {66, 62}, -22));
    Shape stems = Union(RoundRect(Rect{33, 24, 41.5f, 67}, 2), RoundRect(Rect{71, 16, 79.5f, 59}, 2));
    // The beam is drawn over the stem tops and hides their square ends; moving a stem means moving
    // the beam's matching end.
    Shape beam = Offset(Polygon({{34, 22}, {78.5f, 12}, {78.5f, 24}, {34, 34}}), 1);
    return Union({heads, stems, beam});
}

// A diagonal bar through a glyph, with a gap cut around it so it reads at any tint.
Shape Struck(const Shape& glyph) {
    Vec2 a{16, 14}, b{82, 84};
    // The cut comes before the bar is added, or it would erase the bar too. It is 13 pixels
    // thicker than the bar, which leaves 6.5 clear on each side whatever kGlyphFine is.
    return Union(Subtract(glyph, Capsule(a, b, kGlyphFine + 14)), Capsule(a, b, kGlyphFine + 1));
}

Shape Calendar() {
    Rect r{12, 20, 84, 84};
    Shape body = RoundRect(r, 12);
    Shape page = RoundRect(Rect{19, 38, 77, 77}, 5);
    std::vector<Shape> parts{Subtract(body, page)};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Three columns cover x = 25 to 71 and two rows y = 44 to 71, which leaves a 6-pixel
            // margin inside the page opening on all four sides.
            parts.push_back(RoundRect(Rect::FromSize(25 + col * 17.5f, 44 + row * 16.0f, 11, 11), 3));
        }
    }
    Shape rings = Union(Capsule({32, 10}, {32, 26}, 9), Capsule({64, 10}, {64, 26}, 9));
    // The rings' grown outline is cut away first and the rings are put back afterwards, so a
    // 4-pixel gap parts them from the frame.
    Shape framed = Subtract(Union(parts), Offset(rings, 4));
    return Union(framed, rings);
}

Shape Puzzle() {
    // Shifts every piece together: moving down by 4 turns a height of 12 to 76 into 16 to 80,
    // centred on 48.
    Vec2 o{-1, 4};
    Shape square = RoundRect(Rect{20, 28, 68, 76}.Moved(o), 6);
    Shape knobs = Union(Circle(Vec2{44, 22} + o, 10), Circle(Vec2{74, 52} + o, 10));
    Shape holes = Union(Circle(Vec2{20, 52} + o, 9), Circle(Vec2{44, 78} + o, 9));
    // The holes are cut after the smooth union, so the knobs melt into the square while the holes
    // keep crisp edges.
    return Subtract(SmoothUnion(square, knobs, 4), holes);
}

Shape Lock() {
    // With y pointing down, 180 to 360 degrees is the upper half circle. Its ends fall at x = 48 -
    // 18 and 48 + 18, where the two legs take over and run down into the body.
    Shape shackle = Union(
        {Arc({48, 40}, 18, 10, 180, 360), Capsule({30, 40}, {30, 50}, 10), Capsule({66, 40}, {66, 50}, 10)});
    Shape body = RoundRect(Rect{16, 44, 80, 86}, 11);
    Shape keyhole = Union(Circle({48, 60}, 7), RoundRect(Rect{44.5f, 60, 51.5f, 75}, 3));
    return Union(shackle, Subtract(body, keyhole));
}

Shape Check() {
    return Polyline({{18, 50}, {39, 70}, {78, 28}}, kGlyphStroke + 2);
}

Shape Video() {
    Shape body = RoundRect(Rect{8, 26, 62, 72}, 11);
    // Growing by 3 moves the narrow end from x = 68 to 65, which leaves a 3-pixel gap to the body.
    Shape lens = Offset(Polygon({{68, 44}, {86, 32}, {86, 66}, {68, 54}}), 3);
    return Union(body, lens);
}

// Reward icons, in gold.

Shape StarShape() {
    return Star({48, 51}, 42, 19, 5, 4);
}

Shape Crown() {
    Shape points = Offset(Polygon({{14, 70}, {10, 30}, {31, 50}, {48, 22}, {65, 50}, {86, 30}, {82, 70}}), 2);
    Shape balls = Union({Circle({10, 28}, 6), Circle({48, 19}, 6.5f), Circle({86, 28}, 6)});
    Shape band = RoundRect(Rect{14, 66, 82, 82}, 5);
    return Union({points, balls, band});
}

Shape Trophy() {
    // The flat cut at y = 13 lies within the rim, which covers y = 10 to 19, so the seam is
    // hidden.
    Shape bowl = Intersect(Ellipse({48, 16}, 27, 34), HalfPlane({0, 13}, {0, 1}));
    Shape rim = RoundRect(Rect{19, 10, 77, 19}, 4);
    Shape handles = Union(RoundArc({24, 30}, 11, 7, 110, 250), RoundArc({72, 30}, 11, 7, -70, 70));
    Shape stem = RoundRect(Rect{43, 48, 53, 66}, 2);
    Shape base = Union(RoundRect(Rect{32, 63, 64, 72}, 3), RoundRect(Rect{24, 71, 72, 84}, 4));
    return Union({bowl, rim, handles, stem, base});
}

void DrawTrophy(Canvas& canvas) {
    DrawGoldEmblem(canvas, Trophy());
    Shape star = Star({48, 30}, 11, 5, 5, 1.5f);
    // The pale copy goes first and 1.5 pixels lower, so only a light edge shows beneath the dark
    // star and it looks pressed into the cup.
    Fill(canvas, Translate(star, {0, 1.5f}), palette::kWhite.WithAlpha(0.5f));
    Fill(canvas, star, palette::kGoldDark);
}

void DrawCrown(Canvas& canvas) {
    DrawGoldEmblem(canvas, Crown());
    // Gems on the band, the middle one in coral.
    const std::pair<float, Color> gems[] = {{30, palette::kTeal}, {48, palette::kRed}, {66, palette::kTeal}};
    for (const auto& [x, colour] : gems) {
        // The gems sit at y = 74, the middle of Crown's band (66 to 82), so the two must move
        // together. The larger radius is chosen by x being exactly 48; a middle gem moved in the
        // table would shrink to 4.5.
        Shape gem = Circle({x, 74}, x == 48 ? 5.5f : 4.5f);
        Tone tone = ToneOf(colour);
        Fill(canvas, gem, VerticalGradient(gem.Bounds(), tone.light, tone.dark));
        Fill(canvas, Circle({x - 1.5f, 72.5f}, 1.6f), palette::kWhite.WithAlpha(0.9f));
    }
}

void DrawGift(Canvas& canvas) {
    Shape box = RoundRect(Rect{17, 46, 79, 86}, 6);
    Shape lid = RoundRect(Rect{12, 34, 84, 50}, 5);
    DrawGoldEmblem(canvas, Union(box, lid));
    // The ribbon and bow in coral, sitting on the gold.
    Tone ribbon = ToneOf(palette::kRed);
    Color ink = Shade(palette::kRed, -0.75f);
    // The tilt brings the loop's inner end to about (46, 31), right at the knot centred on (48,
    // 31); the right loop mirrors it about x = 48.
    Shape left = Rotate(Ellipse({33, 24}, 15, 9), {33, 24}, 28);
    Shape right = Rotate(Ellipse({63, 24}, 15, 9), {63, 24}, -28);
    Shape band = RoundRect(Rect{42, 34, 54, 86}, 2);
    DrawEmblem(canvas, Union({left, right, band, Circle({48, 31}, 7.5f)}), ribbon, ink, 0.35f);
    // The loops' insides, so the bow reads as ribbon and not as a blob.
    for (auto [c, angle] : {std::pair{Vec2{32, 24}, 28.0f}, std::pair{Vec2{64, 24}, -28.0f}}) {
        Fill(canvas, Rotate(Ellipse(c, 7, 3.2f), c, angle), ribbon.deep.WithAlpha(0.9f));
    }
}

}  // namespace

void AddIconSprites(SpriteList& list) {
    const std::pair<const char*, Shape (*)()> glyphs[] = {
        {"icon_settings", Gear},
        {"icon_pause", Pause},
        {"icon_play", Play},
        {"icon_home", Home},
        {"icon_back", Back},
        {"icon_sound_on", SoundOn},
        {"icon_sound_off", SoundOff},
        {"icon_music_on", Notes},
        {"icon_music_off", [] { return Struck(Notes()); }},
        {"icon_calendar", Calendar},
        {"icon_puzzle", Puzzle},
        {"icon_lock", Lock},
        {"icon_check", Check},
        {"icon_video", Video},
    };
    for (const auto& [name, shape] : glyphs) {
        // The callback keeps its own copy of the function pointer, because it can run after this
        // function has returned and the local table is gone. The size must stay equal to kSize, as
        // the shapes use fixed coordinates.
        list.push_back({name, 96, 96, [shape = shape](Canvas& c) { DrawGlyph(c, shape()); }, {}, {}});
    }
    list.push_back({"icon_star", 96, 96, [](Canvas& c) { DrawGoldEmblem(c, StarShape()); }, {}, {}});
    list.push_back({"icon_crown", 96, 96, DrawCrown, {}, {}});
    list.push_back({"icon_trophy", 96, 96, DrawTrophy, {}, {}});
    list.push_back({"icon_gift", 96, 96, DrawGift, {}, {}});
}

}  // namespace art
