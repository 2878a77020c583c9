#pragma once
// The saved classic game: its state and score at the last save, the board and pieces,
// whether its one revive was used and whether the new-best effect was shown.
#include <optional>
#include <string>

#include "progress/DataMapInfo.h"
#include "runtime/GameState.h"
#include "runtime/RecordJson.h"

namespace ninefold {

struct DataLevelSudokuInfo {
    GameState gameState = GameState::none;
    int score = 0;
    // (The stored text also holds "containerWeightList": always null, never read.)
    DataMapInfo mapInfo;
    bool hasRevived = false;
    bool hasBreakingRecord = false;

    // Written after the fields (always the classic mode, 0) and ignored on reading.
    static constexpr int gameMode = 0;

    // A new game: empty board, no pieces, nothing used.
    static DataLevelSudokuInfo Default() { return {}; }

    // What keeps this saved game from being resumed, or an empty text; see
    // DataMapInfo::FindFault for slotNames, which default to the classic board's tray.
    std::string FindFault(const std::vector<std::string>& slotNames = {}) const;

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("gameState", r.gameState);
        v("score", r.score);
        v.WriteOnly("containerWeightList", nullptr);
        v("mapInfo", r.mapInfo);
        v("hasRevived", r.hasRevived);
        v("hasBreakingRecord", r.hasBreakingRecord);
        v.WriteOnly("gameMode", r.gameMode);
    }

    Json ToJson() const;
    static std::optional<DataLevelSudokuInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
