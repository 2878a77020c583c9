#pragma once
// A simple player of the classic game for tests and benchmarks: it chooses a move by a
// plain rule and plays it through pointer events at screen positions, as a finger does.
// Header-only: the benchmarks use it without the test harness.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/BlockArea.h"
#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "bot/BotPlayer.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "modes/GameLevelLogic.h"
#include "pieces/BlockContainer.h"
#include "pieces/SaveBox.h"

namespace testing_support {

struct ClassicMove {
    ninefold::BlockContainer* piece = nullptr;
    bool toBox = false;
    int row = 0, column = 0;  // the cell for the piece's anchor square
    explicit operator bool() const { return piece != nullptr; }
};

// The first tray piece that fits, at its first place; else the piece in the save box;
// else, when the last piece of a wave fits nowhere, that piece into the empty box.
inline ClassicMove ChooseClassicMove(ninefold::GameLevelLogic& game, ninefold::MainMap& map) {
    auto& list = game.Containers();
    for (bool fromBox : {false, true})
        for (auto& ref : list) {
            ninefold::BlockContainer* piece = ref.Get();
            if (!piece || !piece->transferMatrix) continue;
            if ((piece->blockArea == ninefold::BlockArea::extraArea) != fromBox) continue;
            int row = 0, column = 0;
            if (map.FindFits(*piece->transferMatrix, 1, &row, &column) == 0) continue;
            const ninefold::Location anchor = piece->firstBlock->location;
            return {piece, false, row + anchor.rowIndex, column + anchor.cloumnIndex};
        }
    if (list.size() == 1 && map.extraArea && map.extraArea->GetEmpty()) return {list.front().Get(), true};
    return {};
}

// Where the finger must be for the lifted piece to lie on its move's target.
inline engine::Vec2 FingerForMove(engine::Application& app, ninefold::MainMap& map, const ClassicMove& m) {
    return ninefold::BotPlayer::FingerFor(app, map, *m.piece, m.toBox, m.row, m.column);
}

// Presses on the piece, lifts it with a first move, moves the finger in `moves` steps to
// the target and lets go; `after` runs after each event (a frame, for a finger's drag;
// nothing, for the events' own cost).
template <class After>
void PlayClassicMove(engine::Application& app, ninefold::MainMap& map, const ClassicMove& m, int moves,
                     After after) {
    engine::EventSystem& events = app.events();
    const engine::Vec2 from =
        engine::Camera(app.screen()).WorldToScreen(m.piece->triggerArea->transform().Position().xy());
    events.PointerDown(from);
    after();
    // With the rotate switch on, a press turns the piece unless the finger moves on: the
    // piece is lifted and scaled only by a move past the threshold, so the target is
    // measured after one.
    const engine::Vec2 lift{from.x, from.y + 3 * ninefold::BlockContainer::kMoveThreshold};
    events.PointerMove(lift);
    after();
    const engine::Vec2 to = FingerForMove(app, map, m);
    for (int i = 1; i <= moves; ++i) {
        events.PointerMove(engine::Vec2::Lerp(lift, to, static_cast<float>(i) / static_cast<float>(moves)));
        after();
    }
    events.PointerUp(to);
    after();
}

// The board, the pieces on offer and the save box as a player sees them: what a game
// must be again after it was stored and resumed.
struct ClassicSnapshot {
    std::vector<int> cells;                         // each cell's clear count, row by row
    std::vector<std::pair<std::string, int>> tray;  // slot name, shape id
    int boxPiece = -1;
    int score = 0;
    bool operator==(const ClassicSnapshot&) const = default;
};

inline ClassicSnapshot TakeClassicSnapshot(ninefold::GameLevelLogic& game, ninefold::MainMap& map) {
    ClassicSnapshot s;
    for (int r = 0; r < map.maxRowCloumn; ++r)
        for (int c = 0; c < map.maxRowCloumn; ++c) s.cells.push_back(map.GetBlockMap(r, c)->clearCount);
    for (auto& ref : game.Containers()) {
        if (!ref) continue;
        if (ref->blockArea == ninefold::BlockArea::extraArea)
            s.boxPiece = ref->id;
        else
            s.tray.emplace_back(ref->gameObject()->parent()->name(), ref->id);
    }
    std::sort(s.tray.begin(), s.tray.end());
    s.score = game.CurrentScore();
    return s;
}

inline std::string Describe(const ClassicSnapshot& s) {
    std::string text = "score " + std::to_string(s.score) + ", box " + std::to_string(s.boxPiece) + ", tray";
    for (auto& [slot, id] : s.tray) text += " " + slot + ":" + std::to_string(id);
    text += "\n";
    for (size_t i = 0; i < s.cells.size(); ++i) {
        text += s.cells[i] > 0 ? static_cast<char>('0' + std::min(s.cells[i], 9)) : '.';
        if (i % 9 == 8) text += "\n";
    }
    return text;
}

inline void PrintTo(const ClassicSnapshot& s, std::ostream* os) {
    *os << "\n" << Describe(s);
}

}  // namespace testing_support
