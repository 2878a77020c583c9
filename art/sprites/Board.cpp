// The board and what sits on its cells: the framed board panel, its alternating 3x3 squares,
// empty cells, the overlays that show shadows, hints and clears, ice obstacles and the gem
// of the collect challenge.
#include "Rng.h"
#include "Shading.h"
#include "SpriteCatalog.h"

namespace art {

namespace {

constexpr Rect kBlockRect = BlockRect(kCell);
constexpr float kBlockRadius = BlockRadius(kBlockRect.Width());

Shape CellShape() {
    return RoundRect(kBlockRect, kBlockRadius);
}

// board_bg: a raised frame around a deep well, sliced so it stretches behind any board.
constexpr int kBoardSize = 256, kBoardMargin = 12, kBoardRadius = 56;
constexpr std::array kBoardBorder{kBoardMargin + kBoardRadius + 6, kBoardMargin + 4 + kBoardRadius + 6,
                                  kBoardMargin + kBoardRadius + 6, kBoardMargin - 4 + kBoardRadius + 6};

void DrawBoardBg(Canvas& canvas) {
    Rect frame = Rect{0, 0, kBoardSize, kBoardSize}.Inset(kBoardMargin, kBoardMargin - 4, kBoardMargin,
                                                          kBoardMargin + 4);
    Shape body = RoundRect(frame, kBoardRadius);
    DropShadow(canvas, body, {0, 6}, 6, InkShadow(0.45f));
    Fill(canvas, body, VerticalGradient(frame, Hex(0x4856AE), Hex(0x2E3987)));
    Bevel(canvas, body, 6, palette::kWhite.WithAlpha(0.35f), palette::kInk.WithAlpha(0.35f));
    Shape well = RoundRect(frame.Inset(12), kBoardRadius - 12);
    DrawWell(canvas, well, palette::kBoard, 9);
}

// The 3x3 squares: flat tiles with a faint lit top edge, sliced.
constexpr int kSquareSize = 128, kSquareRadius = 26, kSquareBorder = kSquareRadius + 8;

void DrawSquare(Canvas& canvas, Color colour) {
    Rect r = Rect{0, 0, kSquareSize, kSquareSize}.Inset(3);
    Shape s = RoundRect(r, kSquareRadius);
    Fill(canvas, s, VerticalGradient(r, Shade(colour, 0.04f), colour));
    Bevel(canvas, s, 4, palette::kWhite.WithAlpha(0.10f), palette::kInk.WithAlpha(0.25f));
}

// Translucent, so the alternating squares beneath tint the cells and the 3x3 pattern shows
// through the whole board.
void DrawEmptyCell(Canvas& canvas) {
    DrawWell(canvas, CellShape(), Hex(0x5664C4, 0.42f), 7);
}

void DrawSaveboxCell(Canvas& canvas) {
    DrawWell(canvas, CellShape(), Hex(0x1E2560), 8);
}

void DrawCellShadow(Canvas& canvas) {
    Fill(canvas, CellShape(), palette::kWhite);
}

// Laid over a block about to clear: the block glows from its rim inward and still shows
// its colour in the middle.
void DrawCellHighlight(Canvas& canvas) {
    Shape cell = RoundRect(kBlockRect, kBlockRadius);
    OuterGlow(canvas, cell, 4, palette::kWhite.WithAlpha(0.8f), 1);
    Fill(canvas, cell,
         RadialGradient({kCell / 2.0f, kCell / 2.0f}, kCell * 0.7f,
                        {{0, palette::kWhite.WithAlpha(0.16f)}, {1, palette::kWhite.WithAlpha(0.34f)}}));
    InnerShadow(canvas, cell, {0, 0}, 6, palette::kWhite.WithAlpha(0.65f));
    Stroke(canvas, Offset(cell, -2.5f), 4, Solid(palette::kWhite));
}

void DrawCellHint(Canvas& canvas) {
    Shape cell = RoundRect(kBlockRect.Inset(6), kBlockRadius - 4);
    Shape ring = Outline(cell, 6);
    DropShadow(canvas, ring, {0, 0}, 4, palette::kWhite.WithAlpha(0.8f));
    Fill(canvas, cell, palette::kWhite.WithAlpha(0.14f));
    Fill(canvas, ring, palette::kWhite);
}

// Ice over a cell. Cracks run from an impact point toward the edges, each a dark groove with
// a lit lower lip, so they read as cut into the surface.
void DrawCracks(Canvas& canvas, const Shape& clip, Vec2 impact, int count, uint32_t seed) {
    Rng rng(seed);
    std::vector<Shape> grooves, lips;
    for (int i = 0; i < count; ++i) {
        float angle = 360.0f * (static_cast<float>(i) + rng.Range(0.15f, 0.85f)) / static_cast<float>(count);
        std::vector<Vec2> pts{impact};
        Vec2 p = impact;
        float step = rng.Range(16, 22);
        for (int k = 0; k < 5; ++k) {
            angle += rng.Range(-28, 28);
            p = OnCircle(p, step, angle);
            pts.push_back(p);
        }
        float width = rng.Range(2.5f, 3.5f);
        grooves.push_back(Polyline(pts, width));
        std::vector<Vec2> lip;
        for (Vec2 q : pts) lip.push_back(q + Vec2{0, 1.6f});
        lips.push_back(Polyline(lip, width * 0.6f));
        // A short branch off the middle of the crack.
        if (i % 2 == 0) {
            Vec2 from = pts[2];
            grooves.push_back(
                Polyline({from, OnCircle(from, step * 1.1f, angle + rng.Range(40, 70))}, width * 0.7f));
        }
    }
    Fill(canvas, Intersect(Union(lips), clip), palette::kWhite.WithAlpha(0.8f));
    Fill(canvas, Intersect(Union(grooves), clip), Hex(0x4A78C0, 0.8f));
}

void DrawIce(Canvas& canvas, int layer) {
    Shape cell = RoundRect(kBlockRect, kBlockRadius);
    const Rect& r = kBlockRect;
    DropShadow(canvas, cell, {0, 4}, 4, InkShadow(0.4f));
    Fill(canvas, cell,
         LinearGradient(r.At(0, 0), r.At(1, 1),
                        {{0, Hex(0xE6FBFF, 0.92f)}, {0.5f, Hex(0xA9E3FA, 0.82f)}, {1, Hex(0x74BDF0, 0.9f)}}));
    // Facets: broad planes that catch the light a little differently.
    Fill(canvas, Intersect(cell, Polygon({r.At(0, 0.55f), r.At(0.45f, 1), r.At(0, 1)})),
         Hex(0x5AA6E6, 0.35f));
    Fill(canvas, Intersect(cell, Polygon({r.At(0.55f, 0), r.At(1, 0), r.At(1, 0.5f)})), Hex(0xFFFFFF, 0.35f));
    Fill(canvas,
         Intersect(cell,
                   Polygon({r.At(0.1f, 0.38f), r.At(0.4f, 0.1f), r.At(0.52f, 0.16f), r.At(0.18f, 0.5f)})),
         Hex(0xFFFFFF, 0.5f));
    // Frost gathers along the rim.
    InnerShadow(canvas, cell, {0, 0}, 6, palette::kWhite.WithAlpha(0.7f));
    Bevel(canvas, cell, 9, palette::kWhite.WithAlpha(0.85f), Hex(0x3B78C8, 0.55f));
    Stroke(canvas, cell, 3, Solid(Hex(0xFFFFFF, 0.6f)));
    Vec2 impact = r.At(0.58f, 0.56f);
    if (layer == 1) {
        DrawCracks(canvas, Offset(cell, -6), impact, 3, 7);
    } else {
        DrawCracks(canvas, Offset(cell, -4), impact, 6, 11);
        DrawCracks(canvas, Offset(cell, -6), r.At(0.25f, 0.3f), 3, 23);
        // A chipped corner: a piece already broken away.
        Shape chip = Polygon({r.At(0.72f, 1.02f), r.At(1.02f, 0.7f), r.At(1.02f, 1.02f)});
        Fill(canvas, Intersect(cell, chip), Hex(0x2E4C99, 0.55f));
    }
}

void DrawShard(Canvas& canvas) {
    Shape shard = Polygon({{30, 6}, {56, 24}, {44, 58}, {10, 46}});
    Tone ice{Hex(0xF2FDFF), Hex(0xB3E8FB), Hex(0x6DB6EE), Hex(0x3C78C6)};
    DrawEmblem(canvas, shard, ice, Hex(0x2D5DA8), 0.5f);
    Fill(canvas, Intersect(shard, Polygon({{30, 6}, {56, 24}, {32, 30}})), palette::kWhite.WithAlpha(0.35f));
}

// The gem of the collect challenge: a cut stone whose facets take the light from the top.
void DrawGem(Canvas& canvas) {
    constexpr float kW = 100, kTop = 28, kGirdle = 58, kBottom = 122, kCx = kCell / 2.0f;
    Vec2 l{kCx - kW / 2, kGirdle}, r{kCx + kW / 2, kGirdle}, tl{kCx - kW * 0.3f, kTop},
        tr{kCx + kW * 0.3f, kTop};
    Vec2 bottom{kCx, kBottom};
    Vec2 ml{kCx - kW * 0.17f, kGirdle}, mr{kCx + kW * 0.17f, kGirdle}, tm{kCx, kTop};
    Shape outline = Polygon({tl, tr, r, bottom, l});
    Tone ruby = ToneOf(Hex(0xFF4F8B));
    DropShadow(canvas, Offset(outline, kOutline), {0, 6}, 5, InkShadow(0.45f));
    Fill(canvas, Offset(outline, kOutline), Shade(ruby.deep, -0.35f));
    auto facet = [&](std::vector<Vec2> pts, Color c) { Fill(canvas, Polygon(std::move(pts)), c); };
    // Crown: the table and the facets around it, lit.
    facet({tl, tr, mr, ml}, ruby.light);
    facet({tl, ml, l}, Shade(ruby.base, 0.15f));
    facet({tr, r, mr}, ruby.base);
    facet({tl, tm, ml}, Shade(ruby.light, 0.15f));
    // Pavilion: the lower facets, in shade.
    facet({l, ml, bottom}, ruby.base);
    facet({ml, mr, bottom}, Shade(ruby.base, -0.12f));
    facet({mr, r, bottom}, ruby.dark);
    Stroke(canvas, Polyline({l, r}, 0), 2.5f, Solid(palette::kWhite.WithAlpha(0.45f)));
    Fill(canvas, Star({kCx - 22, kTop + 10}, 13, 3.5f, 4), palette::kWhite.WithAlpha(0.95f));
    Fill(canvas, Circle({kCx + 26, kGirdle + 14}, 3.5f), palette::kWhite.WithAlpha(0.7f));
}

}  // namespace

void AddBoardSprites(SpriteList& list) {
    constexpr int kS = kSquareBorder;
    list.push_back({"board_bg", kBoardSize, kBoardSize, DrawBoardBg, kBoardBorder, {}});
    list.push_back({"board_square_light",
                    kSquareSize,
                    kSquareSize,
                    [](Canvas& c) { DrawSquare(c, palette::kSquareLight); },
                    std::array{kS, kS, kS, kS},
                    {}});
    list.push_back({"board_square_dark",
                    kSquareSize,
                    kSquareSize,
                    [](Canvas& c) { DrawSquare(c, palette::kSquareDark); },
                    std::array{kS, kS, kS, kS},
                    {}});
    list.push_back({"board_cell_empty", kCell, kCell, DrawEmptyCell, {}, {}});
    list.push_back({"blocksavebox_bg", kCell, kCell, DrawSaveboxCell, {}, {}});
    list.push_back({"cell_shadow", kCell, kCell, DrawCellShadow, {}, {}});
    list.push_back({"cell_highlight", kCell, kCell, DrawCellHighlight, {}, {}});
    list.push_back({"cell_hint", kCell, kCell, DrawCellHint, {}, {}});
    list.push_back({"obstacle_layer_1", kCell, kCell, [](Canvas& c) { DrawIce(c, 1); }, {}, {}});
    list.push_back({"obstacle_layer_2", kCell, kCell, [](Canvas& c) { DrawIce(c, 2); }, {}, {}});
    list.push_back({"obstacle_break", 64, 64, DrawShard, {}, {}});
    list.push_back({"collect_item", kCell, kCell, DrawGem, {}, {}});
}

}  // namespace art
