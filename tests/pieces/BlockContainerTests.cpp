/*
 * Follows a piece from its creation to the board: square layout, tap or drag, lifting, turning,
 * the save box, and a whole drag that clears a row. Tests spawn a known style, call its methods or
 * send pointer events, step the clock and compare the result. A turn touches the transfer matrix,
 * the square locations, the anchor square and the transforms, so these are checked against each
 * other. Waiting matters, because a turn that is still playing makes the piece ignore the next
 * one. The last test measures the catalogue's shapes in both kinds of holder.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/BoardFixture.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "pieces/BlockContainer.h"
#include "pieces/DataBlockStyles.h"
#include "pieces/SaveBox.h"

namespace board_tests {
namespace {

using BlockContainerTest = BoardFixture;

// Keeps the order of the blocks list, so a comparison also fixes which square sits where, not just
// which places are taken.
std::vector<Location> SquareLocations(const BlockContainer& piece) {
    std::vector<Location> out;
    for (auto& b : piece.blocks) out.push_back(b->location);
    return out;
}

TEST_F(BlockContainerTest, SquaresAreCentredOnThePieceInRowMajorOrder) {
    BlockContainer* corner = scene.Spawn(18, 0);  // 100 / 111
    EXPECT_EQ(corner->gameObject()->name(), "BlockStyle18");
    EXPECT_EQ(SquareLocations(*corner), (std::vector<Location>{{0, 0}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(corner->firstBlock, corner->blocks[0]);
    EXPECT_EQ(corner->blocks[2]->gameObject()->name(), "Block-1-1");
    auto at = [](const BlockContainer& p, int i) { return p.blocks[i]->transform().LocalPosition().xy(); };
    // Squares are 56 apart. Three columns sit at -56, 0 and 56 and two rows at 28 and -28, so the
    // square at row 1, column 2 is at (56, -28).
    EXPECT_EQ(at(*corner, 0), (engine::Vec2{-56, 28}));
    EXPECT_EQ(at(*corner, 3), (engine::Vec2{56, -28}));
    // An even width sits between two columns.
    BlockContainer* pair = scene.Spawn(2, 1);
    EXPECT_EQ(at(*pair, 0), (engine::Vec2{-28, 0}));
    EXPECT_EQ(at(*pair, 1), (engine::Vec2{28, 0}));
    // The touch area takes the size of the slot, not that of the two squares, so a small piece is
    // as easy to hit as a large one.
    EXPECT_EQ(pair->triggerArea->transform().Size(), scene.slots[1]->transform().Size());
}

TEST_F(BlockContainerTest, EverySpriteOfTheBoardAndThePiecesIsDrawn) {
    // GTEST_SKIP returns from the test, so absent art is reported as one skip and not as a failure
    // for each name.
    if (h.app().resources().SpriteNames().empty()) GTEST_SKIP() << "the art was not drawn";
    std::vector<std::string> names{
        "block_base_x144",    "blocksavebox_bg",   "board_bg",       "board_cell_empty",
        "board_square_light", "board_square_dark", "cell_highlight", "cell_hint",
        "obstacle_layer_1",   "obstacle_layer_2",  "obstacle_break", "tray_slot",
        "savebox_bg",         "savebox_hint",      "icon_rotate",    "block_grey"};
    for (int id = 1; id <= 43; ++id) names.emplace_back(ninefold::DataBlockStyles::FaceSpriteName(id));
    for (auto& name : names) EXPECT_TRUE(h.app().resources().HasSprite(name)) << name;
}

TEST_F(BlockContainerTest, TapOrDragIsDecidedAtThirtyFivePixels) {
    BlockContainer* piece = scene.Spawn(3, 0);
    struct Case {
        engine::Vec2 moved;
        bool drag;
    };
    // The limit applies to each axis alone and must be exceeded: 35 is still a tap and 36 a drag.
    // {35, 35} stays a tap although the diagonal is about 49.5 pixels long.
    for (Case k : {Case{{35, 0}, false}, Case{{0, -35}, false}, Case{{36, 0}, true}, Case{{-20, 36}, true},
                   Case{{35, 35}, false}}) {
        // The true flag marks the start of a touch, so each case is measured afresh from (500,
        // 500).
        piece->UpdateTouchPos({500, 500}, true);
        piece->UpdateTouchPos(engine::Vec2{500, 500} + k.moved, false);
        piece->CheckIsMoveOrRotate();
        EXPECT_EQ(piece->canMove, k.drag) << k.moved.x << "," << k.moved.y;
        EXPECT_EQ(piece->canRotate, !k.drag);
    }
}

TEST_F(BlockContainerTest, TallerPiecesFloatHigherAboveTheFinger) {
    for (auto [style, offset] :
         {std::pair{1, 1.1f}, {6, 1.1f}, {7, 1.4f}, {8, 1.6f}, {9, 1.6f}, {11, 1.4f}}) {
        BlockContainer* piece = scene.Spawn(style, 2);
        piece->UpdateYOffset();
        EXPECT_FLOAT_EQ(piece->yOffset, offset) << style;
        // Destroyed at once, so the next style finds slot 2 free of the previous piece.
        engine::GameObject::DestroyImmediate(piece->gameObject());
    }
    // Turned on its side a vertical five floats like a flat piece.
    BlockContainer* line = scene.Spawn(9, 2);
    line->LocationTransfer();
    // The offset follows the current matrix and not the style, so it has to be worked out again
    // after the shape is turned: 1.6 drops to 1.1.
    line->UpdateYOffset();
    EXPECT_FLOAT_EQ(line->yOffset, 1.1f);
}

TEST_F(BlockContainerTest, LiftingScalesUpAndSwitchesTheTouchAreaOff) {
    BlockContainer* piece = scene.Spawn(10, 1);
    piece->ClickScale(true);
    // Lifted, the piece is 5 percent larger than the plain enlarged scale of 2.4 checked below.
    EXPECT_FLOAT_EQ(piece->transform().LocalScale().x, 2.52f);
    EXPECT_EQ(piece->blocks[0]->mFaceImg->transform().Size(), (engine::Vec2{51, 51}));
    // With raycasts off, the touch area of the lifted piece does not catch pointer hits meant for
    // what lies under it.
    EXPECT_FALSE(piece->triggerArea->raycastTarget);
    // Later siblings are drawn over earlier ones, so the slot must be last or the neighbouring
    // slots would cover the lifted piece.
    EXPECT_EQ(scene.slots[1]->SiblingIndex(), static_cast<int>(scene.slots[1]->parent()->ChildCount()) - 1)
        << "its slot comes to the front";
    piece->SetScale(true, false);
    EXPECT_FLOAT_EQ(piece->transform().LocalScale().x, 2.4f);
    piece->SetScale(false, true);
    EXPECT_FLOAT_EQ(piece->transform().LocalScale().x, 1.0f);
    EXPECT_EQ(piece->blocks[0]->mFaceImg->transform().Size(), (engine::Vec2{56, 56}));
    EXPECT_TRUE(piece->triggerArea->raycastTarget);
}

TEST_F(BlockContainerTest, QuarterTurnsMoveTheAnchorAndTheMatrix) {
    BlockContainer* corner = scene.Spawn(12, 0);  // 10 / 11
    engine::Ref<Block> topLeft = corner->firstBlock;
    EXPECT_EQ(topLeft->location, Location(0, 0));
    corner->RotateInClockWise();
    // A clockwise turn sends (row, column) to (column, height - 1 - row). With height 2, the
    // square at (0, 0) goes to (0, 1) and the gap at (0, 1) goes to (1, 1).
    EXPECT_EQ(corner->transferMatrix->ToArray(), (std::vector<std::vector<int>>{{1, 1}, {1, 0}}));
    EXPECT_EQ(corner->firstBlock->location, Location(0, 1)) << "the rightmost square of the top row";
    EXPECT_TRUE(corner->CheckShapeChanged());
    EXPECT_EQ(h.app().audio().Calls().back(), (engine::AudioCall{"effect", "rotate"}));

    // A second tap while the 0.2 s turn plays is ignored.
    corner->RotateInClockWise();
    EXPECT_EQ(corner->transferMatrix->ToArray(), (std::vector<std::vector<int>>{{1, 1}, {1, 0}}));
    h.StepSeconds(0.25f);
    EXPECT_NEAR(corner->transform().LocalRotation(), -90.0f, 1e-3);
    // The piece turns by -90 and each square by +90, which cancel out for the faces.
    EXPECT_NEAR(corner->blocks[0]->transform().LocalRotation(), 90.0f, 1e-3) << "squares stay upright";

    BlockContainer* line = scene.Spawn(3, 1);
    line->RotateInClockWise();
    EXPECT_EQ(SquareLocations(*line), (std::vector<Location>{{0, 0}, {1, 0}, {2, 0}}));
    // With the turn above this makes four, a full circle. The wait comes before each call because
    // a turn requested during the 0.2 s animation is dropped.
    for (int i = 0; i < 3; ++i) {
        h.StepSeconds(0.25f);
        line->RotateInClockWise();
    }
    EXPECT_FALSE(line->CheckShapeChanged());
    EXPECT_EQ(SquareLocations(*line), (std::vector<Location>{{0, 0}, {0, 1}, {0, 2}}));
    // The squares are where their matrix places say.
    h.StepSeconds(0.25f);
    // Column times the 56-unit spacing times the world scale must equal the real distance, which
    // ties the rotated transforms to the stored locations.
    for (auto& b : line->blocks)
        EXPECT_NEAR(b->transform().Position().x - line->blocks[0]->transform().Position().x,
                    (b->location.cloumnIndex) * 56.0f * line->transform().LossyScale().x, 1e-3);
}

TEST_F(BlockContainerTest, ResettingRotationRestoresTheShapeAndStopsATurn) {
    BlockContainer* piece = scene.Spawn(16, 0);
    BlockContainer* twin = scene.Spawn(16, 1);
    // Both pieces point to the same matrix object. A turn therefore has to give the piece a matrix
    // of its own, or the twin and the catalogue would turn with it.
    EXPECT_EQ(piece->originMatrix, twin->originMatrix) << "one shared shape";
    ninefold::ShapeMatrixPtr catalogue = scene.styles.FindStyle(16)->matrix;
    piece->RotateInClockWise();
    EXPECT_EQ(piece->transferMatrix->ToArray(), (std::vector<std::vector<int>>{{0, 1}, {0, 1}, {1, 1}}));
    EXPECT_EQ(twin->transferMatrix, twin->originMatrix);
    EXPECT_EQ(catalogue->ToArray(), (std::vector<std::vector<int>>{{1, 1, 1}, {0, 0, 1}}));

    piece->ResetRotationState(false);
    EXPECT_FALSE(piece->IsTurning()) << "the running turn stops";
    // Compares pointers: after the reset the piece uses the shared matrix again, not an equal
    // copy.
    EXPECT_EQ(piece->transferMatrix, piece->originMatrix);
    EXPECT_EQ(SquareLocations(*piece), (std::vector<Location>{{0, 0}, {0, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(piece->firstBlock, piece->blocks[0]);
    EXPECT_EQ(piece->blocks[3]->gameObject()->name(), "Block-1-2");
    // Longer than a full turn, so an animation that had survived the reset would show up here as a
    // rotation of -90.
    h.StepSeconds(0.3f);
    EXPECT_NEAR(piece->transform().LocalRotation(), 0.0f, 1e-3);
    EXPECT_NEAR(piece->blocks[0]->transform().LocalRotation(), 0.0f, 1e-3);
}

TEST_F(BlockContainerTest, SymmetricShapesNeverOfferTheTurn) {
    for (int style = 1; style <= 43; ++style) {
        BlockContainer* piece = scene.Spawn(style, 0);
        bool symmetric = style == 1 || style == 10 || style == 11;
        EXPECT_EQ(piece->isSymmetry, symmetric) << style;
        // Passing true is a request; a symmetric piece keeps its icon hidden, because a turn would
        // not change its shape.
        piece->ShowRotationIcon(true);
        EXPECT_EQ(piece->goRotationTip->activeSelf(), !symmetric) << style;
        engine::GameObject::DestroyImmediate(piece->gameObject());
    }
}

TEST_F(BlockContainerTest, NewPiecesRiseIntoTheirSlot) {
    BlockContainer* piece = ninefold::BlockContainer::Create(scene.slots[0]);
    piece->Init(*scene.styles.FindStyle(4));
    // The slide starts below the slot and ends at local zero.
    EXPECT_FLOAT_EQ(piece->transform().LocalPosition().y, -1150.0f);
    h.StepSeconds(0.15f);
    // Bounds are enough here, since the exact height at this moment depends on the easing of the
    // slide.
    float halfway = piece->transform().LocalPosition().y;
    EXPECT_GT(halfway, -1150.0f);
    EXPECT_LT(halfway, 0.0f);
    h.StepSeconds(0.2f);
    EXPECT_NEAR(piece->transform().LocalPosition().y, 0.0f, 1e-3);
    // The way out is sideways: x runs to -1150, whereas the way in ran along y.
    piece->ResetSpawnAnim();
    h.StepSeconds(0.35f);
    EXPECT_NEAR(piece->transform().LocalPosition().x, -1150.0f, 1e-3);

    // Lifted while it still rises, it follows the finger and not the slide.
    BlockContainer* quick = ninefold::BlockContainer::Create(scene.slots[1]);
    quick->Init(*scene.styles.FindStyle(4));
    // One frame puts the slide in motion, so the drag below interrupts a rise that is really under
    // way.
    h.Step();
    quick->UpdateYOffset();
    quick->DragMove({540, 900});
    engine::Vec3 held = quick->transform().Position();
    // 0.4 s is more than the rise needs, so a slide left running would have moved the piece away
    // from the finger.
    h.StepSeconds(0.4f);
    EXPECT_EQ(quick->transform().Position(), held);
}

// The save box takes one piece; dropping that piece on the board empties it again.
TEST_F(BlockContainerTest, SaveBoxHoldsOnePieceAtATime) {
    BlockContainer* first = scene.Spawn(3, 0);
    BlockContainer* second = scene.Spawn(6, 1);
    ninefold::SaveBox& box = *scene.saveBox;
    engine::Vec2 boxCentre = box.transform().Position().xy();

    DragCentreTo(*first, boxCentre);
    EXPECT_EQ(scene.driver->lastRelease, "save");
    EXPECT_FALSE(box.isEmpty);
    // The collider goes off with the box full and comes back when the piece leaves, in step with
    // isEmpty.
    EXPECT_FALSE(box.boxCollider2d->enabled());
    EXPECT_EQ(first->gameObject()->parent(), box.extraLocation.Get());
    EXPECT_EQ(first->blockArea, ninefold::BlockArea::extraArea);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Debug, "[BlockAnalytics] PropUse_saveBox"));
    // A recheck with the piece inside must not free the box by mistake.
    box.CheckEmpty();
    EXPECT_FALSE(box.isEmpty);

    DragCentreTo(*second, boxCentre);
    EXPECT_EQ(scene.driver->lastRelease, "back") << "no swap while the box holds a piece";
    EXPECT_EQ(second->gameObject()->parent(), scene.slots[1]);
    // A refused piece returns to the exact origin of its own slot, not just to the right parent.
    EXPECT_EQ(second->transform().LocalPosition(), (engine::Vec3{0, 0, 0}));

    DragToCell(*first, 0, 0);
    EXPECT_EQ(scene.driver->lastRelease, "drop");
    EXPECT_TRUE(box.isEmpty);
    EXPECT_TRUE(box.boxCollider2d->enabled());
    EXPECT_EQ(first->blockArea, ninefold::BlockArea::containerArea);
    EXPECT_FALSE(first->extraArea);
    // Style 3 is three squares in a row, so dropping its anchor on (0, 0) must fill as far as (0,
    // 2).
    EXPECT_EQ(cell(0, 2).GetBlockState(), BlockState::filled);
}

TEST_F(BlockContainerTest, SaveBoxHintPulsesUntilStopped) {
    ninefold::SaveBox& box = *scene.saveBox;
    // Stopping before any hint has been shown has to be harmless.
    box.StopHint();
    EXPECT_FALSE(box.hinting);
    box.ShowHint();
    EXPECT_TRUE(box.animator->GetBool("hinting"));
    h.StepSeconds(0.6f);
    auto* glow = box.gameObject()->Find("Hint")->GetComponent<engine::Image>();
    EXPECT_GT(glow->color.a, 0.5f);
    box.StopHint();
    EXPECT_FALSE(box.animator->GetBool("hinting"));
    // The glow must be fully gone after 0.1 s, wherever in its pulse it was stopped.
    h.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(glow->color.a, 0.0f);
}

// A whole move by pointer events at screen positions: lift from the tray, hover over
// the board (shadow and preview), let go, and watch the row clear.
TEST_F(BlockContainerTest, DraggedOverTheBoardByScreenPositions) {
    const std::vector<std::string> board = {
        "000000000",  // 0
        "000000110",  // 1
        "010000110",  // 2
        "011100000",  // 3
        "111000111",  // 4
        "000000100",  // 5
        "001000100",  // 6
        "001100000",  // 7
        "000000011",  // 8
    };
    scene.Fill(board);
    // The colours just vary the picture; the checks below read states, alpha and highlights, not
    // sprites.
    const char* colours[] = {"block_red", "block_yellow", "block_green", "block_purple", "block_teal"};
    int n = 0;
    for (auto& cells : map().GetFilledMapBlocks())
        cells->mFaceImg->SetSprite(std::string_view(colours[n++ % 5]));
    BlockContainer* piece = scene.Spawn(3, 1);  // 111
    scene.Spawn(19, 0);
    scene.Spawn(11, 2);
    h.Step();

    engine::Vec2 from = Lift(*piece);
    EXPECT_FLOAT_EQ(piece->transform().LocalScale().x, 2.52f);
    // Row 4 has free cells in columns 3 to 5 alone, so a 1 by 3 piece anchored at (4, 3) completes
    // it.
    engine::Vec2 to = scene.FingerForAnchorOn(*piece, 4, 3);
    MoveFinger(from, to, 10);
    EXPECT_TRUE(piece->isMatch);
    EXPECT_EQ(Shadow(), RowRun(4, 3, 1, 3));
    for (int c = 3; c < 6; ++c) EXPECT_FLOAT_EQ(cell(4, c).mFaceImg->color.a, 0.3f);
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(HighLit(4, c), c < 3 || c > 5) << "filled cells of the row light up";
    EXPECT_FALSE(HighLit(2, 1));
    // The piece floats above the finger, each square over its shadow cell.
    constexpr float halfCell = 72.0f / 256.0f;
    // Sideways each square may be off by up to half a cell, as the lifted piece need not have the
    // exact spacing of the board. The piece is one row high, so its y has to match closely.
    for (size_t i = 0; i < piece->blocks.size(); ++i) {
        engine::Vec2 square = piece->blocks[i]->transform().Position().xy();
        engine::Vec2 target = cell(4, 3 + static_cast<int>(i)).transform().Position().xy();
        EXPECT_NEAR(square.x, target.x, halfCell);
        EXPECT_NEAR(square.y, target.y, 1e-3);
    }
    // Converts pointer pixels to world units: 1920 pixels span 10 units centred on zero, so pixel
    // 960 is y = 0. The remainder is the 1.1 offset of a flat piece.
    EXPECT_NEAR(piece->transform().Position().y - h.app().events().PointerPosition().y * 10 / 1920.0f + 5,
                1.1f, 1e-3);
    // Off the cell centre, as a finger rarely is exact: the shadow stays and shows.
    float cellPixels = 144.0f / 256.0f * h.app().screen().height / 10.0f;
    // Both shifts stay under half a cell, so the nearest cell does not change. At a height of 1920
    // a cell is 108 pixels and the shift is 32.4 by 43.2.
    engine::Vec2 aside = to + engine::Vec2{0.3f, 0.4f} * cellPixels;
    MoveFinger(to, aside, 1);
    EXPECT_EQ(Shadow(), RowRun(4, 3, 1, 3));
    h.Screenshot("board_piece_mid_move");
    MoveFinger(aside, to, 1);

    // One more step leaves the row: the shadow follows, the preview goes.
    engine::Vec2 up = scene.FingerForAnchorOn(*piece, 3, 2);
    MoveFinger(to, up, 2);
    EXPECT_FALSE(piece->isMatch) << "(3, 2) is taken by a block";
    // One blocked square is enough to remove the whole shadow; no partial one is left on the free
    // cells.
    EXPECT_TRUE(Shadow().empty());
    for (int c = 0; c < 9; ++c) EXPECT_FALSE(HighLit(4, c));
    MoveFinger(up, to, 2);
    EXPECT_EQ(Shadow(), RowRun(4, 3, 1, 3));

    Release(to);
    EXPECT_EQ(scene.driver->lastRelease, "drop");
    EXPECT_EQ(h.app().audio().Calls().back(), (engine::AudioCall{"effect", "place_block"}));
    EXPECT_FLOAT_EQ(map().clearCount, 1.0f);
    // The cells are free for the game at once, while their faces disappear later in the animation.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(cell(4, c).GetBlockState(), BlockState::unfilled);
    // The row empties from the drop outwards: (4, 3) and (4, 4) at once, then one cell
    // further on each side every 0.08 s.
    EXPECT_FALSE(FaceShown(4, 3));
    EXPECT_FALSE(FaceShown(4, 4));
    EXPECT_TRUE(FaceShown(4, 2));
    EXPECT_TRUE(FaceShown(4, 5));
    // 0.09 s passes the first 0.08 s step but not the second at 0.16 s, so one more cell on each
    // side has gone.
    h.StepSeconds(0.09f);
    EXPECT_FALSE(FaceShown(4, 2));
    EXPECT_FALSE(FaceShown(4, 5));
    EXPECT_TRUE(FaceShown(4, 1));
    // The last cell starts at 0.32 s and shrinks for 0.6 s.
    h.StepSeconds(0.85f);
    // To the right of the drop, column 8 is four steps from column 4, hence 0.32 s, and it
    // finishes at 0.92 s. The clock now stands at 0.94 s.
    for (int c = 0; c < 9; ++c) EXPECT_FALSE(HighLit(4, c)) << c;
    EXPECT_EQ(cell(2, 1).GetBlockState(), BlockState::filled);
}

}  // namespace
}  // namespace board_tests

namespace board_tests {
namespace {

// Takes the smallest and largest coordinates over the corners, because a turn changes which corner
// is the lower left. The result is exact at quarter turns and larger than the object at angles in
// between.
engine::Rect WorldRect(const engine::GameObject& go) {
    engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (engine::Vec2 c : go.transform().WorldCorners()) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return engine::Rect::MinMax(lo, hi);
}

// The slack absorbs rounding in the transforms, so a square that touches the rim still counts as
// inside.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 1e-3f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The strict comparisons mean that rectangles sharing just an edge do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The square nearest the piece's centre: the one a turn icon over the middle would hide.
const Block& MiddleSquare(const BlockContainer& piece) {
    const engine::Vec2 centre = piece.transform().Position().xy();
    // The piece must have at least one square, since best is dereferenced at the end. On an exact
    // tie the earlier square in the list wins.
    const Block* best = nullptr;
    float bestDistance = 1e9f;
    for (auto& square : piece.blocks) {
        const float d = (square->transform().Position().xy() - centre).Length();
        if (d < bestDistance) {
            bestDistance = d;
            best = square.Get();
        }
    }
    return *best;
}

// Every shape of the catalogue, in a tray slot and in the save box, turned or not: its
// squares stay inside the holder and the turn icon keeps off its middle square.
TEST_F(BlockContainerTest, EveryShapeFitsItsHolderAndItsTurnIconLeavesTheMiddleSquareFree) {
    ninefold::SaveBox& box = *scene.saveBox;
    for (const auto& style : scene.styles.GetAllStyles()) {
        for (bool inBox : {false, true}) {
            BlockContainer* piece = scene.Spawn(style.id, 0);
            ASSERT_NE(piece, nullptr);
            // Lets the rise into the slot finish; measured sooner, the squares would lie outside
            // the frame.
            h.StepSeconds(0.4f);
            if (inBox) {
                piece->InOutExtraArea(true, &box);
                piece->SetParent(box.extraLocation.Get(), false);
            }
            const engine::GameObject& holder = inBox ? *box.gameObject() : *scene.slots[0];
            for (int turn = 0; turn < 2; ++turn) {
                if (turn == 1) {
                    // A symmetric shape is never offered a turn, so its second pass is skipped.
                    if (piece->isSymmetry) break;
                    piece->RotateInClockWise();
                    // Outlasts the 0.2 s turn, so the rectangles are taken at a true quarter turn
                    // and not at a slant that would enlarge them.
                    h.StepSeconds(0.3f);
                }
                piece->ShowRotationIcon(true);
                const std::string what = "shape " + std::to_string(style.id) +
                                         (inBox ? " in the box" : " in a slot") + (turn ? ", turned" : "");
                // The box's frame is its picture less a rim.
                engine::Rect frame = WorldRect(holder);
                for (auto& square : piece->blocks)
                    EXPECT_TRUE(Inside(WorldRect(*square->gameObject()), frame)) << what;
                // Symmetric pieces keep their icon hidden, so there is nothing further to measure.
                if (piece->isSymmetry) continue;
                const engine::Rect icon = WorldRect(*piece->goRotationTip);
                EXPECT_TRUE(Inside(icon, frame)) << what;
                EXPECT_FALSE(Overlap(icon, WorldRect(*MiddleSquare(*piece).gameObject()))) << what;
            }
            piece->ShowRotationIcon(false);
            // Takes the piece out of the box's area before it is destroyed, so the next shape does
            // not start from the state of this one.
            if (inBox) piece->InOutExtraArea(false, nullptr);
            piece->Reset();
            engine::GameObject::DestroyImmediate(piece->gameObject());
            h.Step();
        }
    }
}

}  // namespace
}  // namespace board_tests
