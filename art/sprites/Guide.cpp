// The guide's pieces: the glass slab its instructions sit on, the gold mark on the cells
// a drop must fill, the white glove that drags a piece or taps the rotate button, and the
// picture of a cleared board on its closing page.
#include "Shading.h"
#include "SpriteCatalog.h"

namespace art {

namespace {

constexpr int kPanelSize = 160;
constexpr int kPanelBorder = 64;

// Night glass with a thin gold rim: a caption over the board, lighter than a dialog panel.
void DrawGuidePanel(Canvas& canvas) {
    const float s = kPanelSize;
    Shape slab = RoundRect(Rect{8, 6, s - 8, s - 12}, 50);
    DropShadow(canvas, slab, {0, 5}, 7, InkShadow(0.45f));
    Fill(canvas, slab,
         VerticalGradient(slab.Bounds(), palette::kNightTop.WithAlpha(0.96f),
                          palette::kNightDeep.WithAlpha(0.96f)));
    Fill(canvas, Outline(slab, 4), palette::kGold.WithAlpha(0.9f));
    Bevel(canvas, Offset(slab, -4), 3, palette::kWhite.WithAlpha(0.22f), palette::kInk.WithAlpha(0.0f));
}

constexpr int kMarkSize = 144;

// A gold frame breathing over a cell: a soft glow, a rim and a faint fill, so the cell
// below still shows whether it is empty.
void DrawGuideMark(Canvas& canvas) {
    const Rect cell = BlockRect(kMarkSize).Inset(4);
    Shape face = RoundRect(cell, BlockRadius(cell.Width()));
    Shape rim = Outline(face, 8);
    OuterGlow(canvas, rim, 6, palette::kGoldLight.WithAlpha(0.85f));
    Fill(canvas, face, palette::kGold.WithAlpha(0.22f));
    Fill(canvas, rim, VerticalGradient(cell, palette::kGoldLight, palette::kGold));
    Fill(canvas, Star({cell.x0 + 30, cell.y0 + 30}, 12, 3, 4), palette::kWhite.WithAlpha(0.9f));
}

constexpr int kHandSize = 240;
// The fingertip, in pixels from the top left: the guide places this point on the screen.
constexpr Vec2 kTip{68, 24};

// A cartoon glove pointing up with its index finger: one outlined body, creases between
// the folded fingers, and a blue cuff.
void DrawHand(Canvas& canvas) {
    Shape finger = Capsule({kTip.x, kTip.y + 18}, {kTip.x, 128}, 38);
    Shape palm = RoundRect(Rect{44, 104, 182, 206}, 42);
    Shape knuckles = Union({Capsule({104, 112}, {104, 132}, 36), Capsule({138, 114}, {138, 134}, 36),
                            Capsule({168, 122}, {168, 140}, 32)});
    Shape thumb = Capsule({70, 168}, {32, 128}, 36);
    Shape glove = Union({finger, palm, knuckles, thumb});
    Shape cuff = RoundRect(Rect{66, 196, 172, 230}, 12);
    Shape body = Union(glove, cuff);

    DropShadow(canvas, body, {4, 8}, 8, InkShadow(0.4f));
    Fill(canvas, Offset(body, 6), palette::kInk);
    Fill(canvas, glove, VerticalGradient(glove.Bounds(), palette::kWhite, palette::kGreyLight));
    Fill(canvas, Capsule({kTip.x - 6, kTip.y + 22}, {kTip.x - 6, kTip.y + 50}, 8), palette::kWhite);
    for (float x : {121.0f, 153.0f}) Fill(canvas, Capsule({x, 118}, {x, 138}, 5), palette::kGreyDark);
    Fill(canvas, Capsule({88, 142}, {110, 160}, 5), palette::kGreyDark.WithAlpha(0.7f));
    Fill(canvas, cuff, VerticalGradient(cuff.Bounds(), palette::kBlue, Shade(palette::kBlue, -0.3f)));
    Fill(canvas, Capsule({80, 204}, {158, 204}, 5), palette::kWhite.WithAlpha(0.5f));
}

void DrawDragHand(Canvas& canvas) {
    // A faint trail behind the fingertip: the hand is on its way.
    Fill(canvas, Circle({kTip.x + 40, kTip.y + 26}, 9), palette::kWhite.WithAlpha(0.35f));
    Fill(canvas, Circle({kTip.x + 64, kTip.y + 44}, 6), palette::kWhite.WithAlpha(0.22f));
    DrawHand(canvas);
}

void DrawTapHand(Canvas& canvas) {
    // Two rings spread from the fingertip: a tap.
    Fill(canvas, Outline(Circle(kTip, 30), 7), palette::kGoldLight.WithAlpha(0.95f));
    Fill(canvas, Outline(Circle(kTip, 52), 5), palette::kGoldLight.WithAlpha(0.55f));
    DrawHand(canvas);
}

constexpr int kPageSize = 280;

// A little 3 x 3 board whose middle row lights up gold as it clears, with sparks.
void DrawGuidePage(Canvas& canvas) {
    const float s = kPageSize;
    const Rect board{30, 34, s - 30, s - 26};
    Shape tray = RoundRect(board, 40);
    DropShadow(canvas, tray, {0, 8}, 8, InkShadow(0.45f));
    Fill(canvas, tray, VerticalGradient(board, palette::kNightMid, palette::kBoard));
    Bevel(canvas, tray, 4, palette::kWhite.WithAlpha(0.25f), palette::kInk.WithAlpha(0.4f));
    const float gap = 10, side = (board.Width() - 4 * gap) / 3;
    const Color colours[3][3] = {{palette::kBlue, palette::kCellEmpty, palette::kPink},
                                 {palette::kGold, palette::kGold, palette::kGold},
                                 {palette::kCellEmpty, palette::kGreen, palette::kPurple}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const Rect cell = Rect::FromSize(board.x0 + gap + c * (side + gap),
                                             board.y0 + gap + r * (side + gap), side, side);
            if (colours[r][c].r == palette::kCellEmpty.r && colours[r][c].g == palette::kCellEmpty.g) {
                Fill(canvas, RoundRect(cell, BlockRadius(side)), palette::kCellEmpty);
                continue;
            }
            if (r == 1)
                OuterGlow(canvas, RoundRect(cell, BlockRadius(side)), 6, palette::kGoldLight.WithAlpha(0.7f));
            DrawBlockFace(canvas, cell, ToneOf(colours[r][c]));
        }
    Fill(canvas, Star({44, 40}, 22, 6, 4), palette::kWhite.WithAlpha(0.95f));
    Fill(canvas, Star({s - 40, s * 0.5f - 6}, 16, 4, 4), palette::kGoldLight);
    Fill(canvas, Star({s - 66, s - 30}, 12, 3, 4), palette::kWhite.WithAlpha(0.85f));
}

}  // namespace

void AddGuideSprites(SpriteList& list) {
    constexpr std::array kBorder{kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder};
    list.push_back({"guide_panel", kPanelSize, kPanelSize, DrawGuidePanel, kBorder, {}});
    list.push_back({"guide_mark", kMarkSize, kMarkSize, DrawGuideMark, {}, {}});
    list.push_back({"hand_drag", kHandSize, kHandSize, DrawDragHand, {}, {}});
    list.push_back({"hand_tap", kHandSize, kHandSize, DrawTapHand, {}, {}});
    list.push_back({"guide_page", kPageSize, kPageSize, DrawGuidePage, {}, {}});
}

}  // namespace art
