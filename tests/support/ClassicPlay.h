#pragma once
// A simple player of the classic game for tests and benchmarks: it chooses a move by a
// plain rule and plays it through pointer events at screen positions, as a finger does.
// Header-only: the benchmarks use it without the test harness.
#include "board/BlockMap.h"
#include "board/MainMap.h"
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

// Where the finger must be for the lifted piece to lie on its move's target (its anchor
// on the cell, or its root on the box); the piece floats yOffset above the finger.
inline engine::Vec2 FingerForMove(engine::Application& app, ninefold::MainMap& map, const ClassicMove& m) {
    engine::Vec2 at;
    if (m.toBox) {
        at = map.extraArea->transform().Position().xy();
    } else {
        engine::Vec2 cell = map.GetBlockMap(m.row, m.column)->transform().Position().xy();
        engine::Vec2 anchor = m.piece->firstBlock->transform().Position().xy();
        at = cell - (anchor - m.piece->transform().Position().xy());
    }
    return engine::Camera(app.screen()).WorldToScreen({at.x, at.y - m.piece->yOffset});
}

// Presses on the piece, moves the finger in `moves` steps to the target and lets go;
// `after` runs after each event (a frame, for a finger's drag; nothing, for the events'
// own cost).
template <class After>
void PlayClassicMove(engine::Application& app, ninefold::MainMap& map, const ClassicMove& m, int moves,
                     After after) {
    engine::EventSystem& events = app.events();
    engine::Vec2 from =
        engine::Camera(app.screen()).WorldToScreen(m.piece->triggerArea->transform().Position().xy());
    events.PointerDown(from);
    after();
    // Lifted, the piece is scaled: the target is measured now.
    m.piece->UpdateYOffset();
    engine::Vec2 to = FingerForMove(app, map, m);
    for (int i = 1; i <= moves; ++i) {
        events.PointerMove(engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
        after();
    }
    events.PointerUp(to);
    after();
}

}  // namespace testing_support
