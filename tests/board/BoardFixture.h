#pragma once
// A headless board scene for the board and piece tests.
#include <gtest/gtest.h>

#include <vector>

#include "support/BoardScene.h"
#include "support/GameHarness.h"

namespace board_tests {

using ninefold::Block;
using ninefold::BlockContainer;
using ninefold::BlockMap;
using ninefold::BlockState;
using ninefold::Location;
using ninefold::MainMap;

class BoardFixture : public ::testing::Test {
  protected:
    BoardFixture() : scene(testing_support::BoardScene::Build(h.app())) { h.Step(); }

    MainMap& map() { return *scene.map; }
    BlockMap& cell(int r, int c) { return *map().GetBlockMap(r, c); }

    // Lifts the piece and holds it so that its anchor square lies on cell (r, c), as
    // one drag event of the turn does.
    void Hover(BlockContainer& piece, int r, int c) {
        piece.UpdateYOffset();
        piece.ClickScale(true);
        piece.DragMove(scene.FingerForAnchorOn(piece, r, c));
        piece.CheckInMoving();
        piece.MatchingByFirstBlock(map());
        map().CheckFullFilled(piece);
    }
    // Lets go of a piece that matches: the drop and its clearing.
    void Drop(BlockContainer& piece) {
        ASSERT_TRUE(piece.isMatch);
        piece.Match();
        map().ClearBlocks();
    }

    // Pointer events, as a player's finger: press on the piece, move, let go.
    engine::Vec2 Lift(BlockContainer& piece) {
        engine::Vec2 at = scene.TouchPointOf(piece);
        h.Down(at);
        h.Step();
        return at;
    }
    void MoveFinger(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        for (int i = 1; i <= steps; ++i) {
            h.Move(engine::Vec2::Lerp(from, to, static_cast<float>(i) / steps));
            h.Step();
        }
    }
    void Release(engine::Vec2 at) {
        h.Up(at);
        h.Step();
    }
    // Lifts the piece, moves it until its anchor lies on cell (r, c) and lets go.
    void DragToCell(BlockContainer& piece, int r, int c) {
        engine::Vec2 from = Lift(piece);
        engine::Vec2 to = scene.FingerForAnchorOn(piece, r, c);
        MoveFinger(from, to);
        Release(to);
    }
    // Lifts the piece, moves it until its centre lies on a world point and lets go.
    void DragCentreTo(BlockContainer& piece, engine::Vec2 world) {
        engine::Vec2 from = Lift(piece);
        engine::Vec2 to = scene.WorldToScreen({world.x, world.y - piece.yOffset});
        MoveFinger(from, to);
        Release(to);
    }

    static std::vector<Location> Locations(const MainMap::CellList& cells) {
        std::vector<Location> out;
        for (auto& c : cells) out.push_back(c->location);
        return out;
    }
    std::vector<Location> Shadow() {
        std::vector<Location> out;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (cell(r, c).GetBlockState() == BlockState::halfFilled) out.emplace_back(r, c);
        return out;
    }
    bool FaceShown(int r, int c) { return cell(r, c).mFaceImg->gameObject()->activeSelf(); }
    bool HighLit(int r, int c) { return cell(r, c).mHightLightImg->gameObject()->activeSelf(); }

    testing_support::GameHarness h;
    testing_support::BoardScene scene;
};

// Row r from column c0 stepping by dc for n cells.
inline std::vector<Location> RowRun(int r, int c0, int dc, int n) {
    std::vector<Location> out;
    for (int i = 0; i < n; ++i) out.emplace_back(r, c0 + dc * i);
    return out;
}
inline std::vector<Location> ColumnRun(int c, int r0, int dr, int n) {
    std::vector<Location> out;
    for (int i = 0; i < n; ++i) out.emplace_back(r0 + dr * i, c);
    return out;
}

}  // namespace board_tests

namespace ninefold {
inline void PrintTo(const Location& l, std::ostream* os) {
    *os << "(" << l.rowIndex << "," << l.cloumnIndex << ")";
}
}  // namespace ninefold
