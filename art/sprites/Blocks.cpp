// Block faces in every colour, the neutral block that code tints, and the logo emblem
// built from them.
#include "Shading.h"
#include "SpriteCatalog.h"

namespace art {

namespace {

// The face fills BlockRect(kCell), the same rectangle the board's empty cells, highlight and ice
// are built on, so a block lines up with what is laid under or over it.
void DrawBlock(Canvas& canvas, const Tone& tone) {
    DrawBlockFace(canvas, BlockRect(kCell), tone);
}

// Runs from light to deep. Both block_gold and the logo's centre tile take it in place of
// ToneOf(palette::kGold), so the two golds match.
constexpr Tone kGoldTone{palette::kGoldLight, palette::kGold, palette::kGoldDark, palette::kGoldDeep};

// A star pressed into a gold face: it tells gold apart from yellow at a glance.
void DrawPressedStar(Canvas& canvas, Vec2 centre, float radius) {
    // Inner radius, rounding and bevel are shares of the radius, so the star keeps its proportions
    // at 34 in the gold block and at 32 in the logo.
    Shape star = Star(centre, radius, radius * 0.44f, 5, radius * 0.09f);
    // This white copy lies two pixels lower and the next fill covers most of it; the sliver left
    // along the lower edges reads as a lit lip.
    Fill(canvas, Translate(star, {0, 2}), palette::kWhite.WithAlpha(0.55f));
    Fill(canvas, star, VerticalGradient(star.Bounds(), palette::kGoldDark, Shade(palette::kGold, -0.1f)));
    // Dark comes first and white second, the reverse of the raised logo plate's bevel, so the
    // edges look sunk.
    Bevel(canvas, star, radius * 0.15f, palette::kGoldDeep.WithAlpha(0.5f), palette::kWhite.WithAlpha(0.3f));
}

void DrawGoldBlock(Canvas& canvas) {
    DrawBlock(canvas, kGoldTone);
    DrawPressedStar(canvas, {kCell / 2.0f, kCell / 2.0f - 4}, 34);
}

// Two cherries on a light face: the cells to collect in the collect challenge, and its icon.
void DrawCherryBlock(Canvas& canvas) {
    DrawBlock(canvas, ToneOf(palette::kPink));
    const Tone red = ToneOf(palette::kRed);
    const Tone leaf = ToneOf(palette::kGreen);
    const Color stem = Shade(palette::kGreen, -0.35f);
    const Vec2 top{kCell * 0.56f, kCell * 0.2f};
    const Vec2 left{kCell * 0.36f, kCell * 0.64f};
    const Vec2 right{kCell * 0.66f, kCell * 0.68f};
    // Stems go down before the cherries: each starts 16 pixels above a cherry's centre, and the
    // cherry drawn later hides that end.
    Fill(canvas, Polyline({left + Vec2{0, -16}, {kCell * 0.44f, kCell * 0.38f}, top}, 7), stem);
    Fill(canvas, Polyline({right + Vec2{0, -16}, {kCell * 0.62f, kCell * 0.42f}, top}, 7), stem);
    DrawEmblem(canvas, Rotate(Ellipse(top + Vec2{16, 4}, 20, 10), top + Vec2{16, 4}, 25), leaf,
               Shade(palette::kGreen, -0.5f));
    // The centres lie about 0.30 of a cell apart and the radii add up to 0.34, so the cherries
    // overlap and the right one, drawn last, sits in front.
    for (Vec2 centre : {left, right})
        DrawEmblem(canvas, Circle(centre, kCell * 0.17f), red, Shade(palette::kRed, -0.5f), 0.55f);
}

// A gold star on a blue face: the score challenge's icon.
void DrawScoreBlock(Canvas& canvas) {
    DrawBlock(canvas, ToneOf(palette::kBlue));
    const Vec2 centre{kCell / 2.0f, kCell / 2.0f - 2};
    DrawGoldEmblem(canvas, Star(centre, kCell * 0.34f, kCell * 0.15f, 5, kCell * 0.03f));
}

void DrawLogo(Canvas& canvas) {
    // The layout is in fixed pixels, so kSize has to agree with the 512 by 512 entry in
    // AddBlockSprites.
    constexpr float kSize = 512, kMargin = 24, kGap = 14, kTile = 130;
    Rect plate{kMargin, kMargin - 6, kSize - kMargin, kSize - kMargin - 6};
    Shape plateShape = RoundRect(plate, 84);
    DropShadow(canvas, plateShape, {0, 12}, 12, InkShadow(0.5f));
    Fill(canvas, plateShape, VerticalGradient(plate, Hex(0x4452A8), palette::kNightBottom));
    // The radius drops by the same 12 as the inset, 84 to 72, which keeps the border evenly wide
    // round the corners.
    Shape inner = RoundRect(plate.Inset(12), 72);
    DrawWell(canvas, inner, palette::kBoard, 10);
    Bevel(canvas, plateShape, 10, palette::kWhite.WithAlpha(0.35f), palette::kInk.WithAlpha(0.4f));

    // Read as row * 3 + col. The centre entry is a placeholder, since that tile is drawn with
    // kGoldTone, but it keeps the later colours in step.
    const Color colours[9] = {palette::kRed,    palette::kOrange, palette::kYellow,
                              palette::kPink,   palette::kGold,   palette::kGreen,
                              palette::kPurple, palette::kBlue,   palette::kTeal};
    // 3 * 130 + 2 * 14 = 418 inside a well 440 wide, which leaves 11 pixels on each side.
    float span = 3 * kTile + 2 * kGap;
    Vec2 origin = plate.Center() - Vec2{span / 2, span / 2};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect tile = Rect::FromSize(origin.x + col * (kTile + kGap), origin.y + row * (kTile + kGap),
                                       kTile, kTile);
            if (row == 0 && col == 2) {
                // One block hops out of its place: the moment of dropping a piece in.
                Fill(canvas, RoundRect(tile.Inset(4), BlockRadius(kTile)), palette::kSquareDark);
                Rect lifted = tile.Moved({10, -16});
                // The shadow's shape turns by the same 9 degrees as the face below; change both
                // together.
                DropShadow(canvas, Rotate(RoundRect(lifted, BlockRadius(kTile)), lifted.Center(), 9),
                           {-4, 14}, 7, InkShadow(0.55f));
                DrawBlockFace(canvas, lifted, ToneOf(colours[row * 3 + col]), 9);
                continue;
            }
            if (row == 1 && col == 1) {
                DrawBlockFace(canvas, tile, kGoldTone);
                DrawPressedStar(canvas, tile.Center() - Vec2{0, 4}, 32);
                continue;
            }
            DrawBlockFace(canvas, tile, ToneOf(colours[row * 3 + col]));
        }
    }
}

}  // namespace

void AddBlockSprites(SpriteList& list) {
    const std::pair<const char*, Color> colours[] = {
        {"block_red", palette::kRed},       {"block_orange", palette::kOrange},
        {"block_yellow", palette::kYellow}, {"block_green", palette::kGreen},
        {"block_teal", palette::kTeal},     {"block_blue", palette::kBlue},
        {"block_purple", palette::kPurple}, {"block_pink", palette::kPink},
        {"block_grey", palette::kGrey},
    };
    for (const auto& [name, colour] : colours) {
        Tone tone = ToneOf(colour);
        // The tone is captured by value because the drawer stays in the list after this loop's
        // local is gone.
        list.push_back({name, kCell, kCell, [tone](Canvas& c) { DrawBlock(c, tone); }, {}, {}});
    }
    list.push_back({"block_gold", kCell, kCell, DrawGoldBlock, {}, {}});
    list.push_back({"block_base_x144", kCell, kCell, [](Canvas& c) { DrawBlock(c, NeutralTone()); }, {}, {}});
    list.push_back({"block_cherry_x144", kCell, kCell, DrawCherryBlock, {}, {}});
    list.push_back({"block_score", kCell, kCell, DrawScoreBlock, {}, {}});
    list.push_back({"logo_ninefold", 512, 512, DrawLogo, {}, {}});
}

}  // namespace art
