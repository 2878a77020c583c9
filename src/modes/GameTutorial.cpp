/*
 * Plays the tutorial as steps of one board and one piece each. LoadLevel lays out a step, and
 * CheckDropEmptiesBoard withdraws the match of a drop that would leave squares behind. NextRound
 * then asks for the following step through a callback. The drop check reads the map's
 * canClearList, so that list must already describe the drop being previewed.
 */
#include "modes/GameTutorial.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/Log.h"
#include "modes/LevelManager.h"
#include "pieces/BlockContainer.h"
#include "progress/DataMapInfo.h"
#include "runtime/DataConfig.h"

namespace ninefold {

GameTutorial::GameTutorial(MainMap* map) {
    LoadGame();
    InitMainMapData(map);
    SetGameMode(GameMode::Tutorial);
}

bool GameTutorial::LoadLevel(int index) {
    // Stays -1 on every failing path; the step number is set only once board and piece are in
    // place. The old tray is emptied before the checks, so a failed load leaves none of its
    // pieces.
    loadedStep_ = -1;
    movingContainer.Reset();
    if (containerManager) containerManager->ResetContainerList();
    MainMap* map = mainMap.Get();
    LevelManager* levels = LevelManager::Instance();
    if (!map || !levels || !containerManager) return false;

    // Steps count from 0 and their files from 1, so index 0 reads level 1. This name serves only
    // the error message.
    const std::string name = DataConfig::Res_TutorialLevelPath + std::to_string(index + 1);
    std::optional<DataLevelInfo> level =
        configOperator.LoadLevelText(DataConfig::Res_TutorialLevelPath, index + 1);
    bool hasFilledCell = false;
    if (level)
        for (const auto& row : level->dataMap.mapInfo)
            for (int count : row) hasFilledCell = hasFilledCell || count > 0;
    // Only the first container entry is read, as a step offers a single piece.
    const int shape =
        level && !level->containerInfos.empty() ? level->containerInfos.begin()->second.styleId : 0;
    std::string fault;
    if (!hasFilledCell)
        fault = "no board";
    else if (shape < DataMapInfo::kFirstShapeId || shape > DataMapInfo::kLastShapeId)
        fault = level->containerInfos.empty() ? "no piece" : fmt::format("no known piece (shape {})", shape);
    if (!fault.empty()) {
        engine::LogError(fmt::format("Tutorial step {0}: {1} has {2}", index, name, fault));
        // Lays a default matrix, so the previous step's board does not remain under a failed load.
        levels->DictionaryReader(*map, DataMapInfo().mapMatrix);
        return false;
    }

    DataMapInfo info;
    info.mapMatrix = level->dataMap.mapInfo;
    // The one piece goes to slot 0, and no save box is passed along.
    info.containersId = {shape};
    info.containerLocIds = {0};
    levels->DictionaryReader(*map, info.mapMatrix);
    containerManager->LoadContainers(info, spawnLocationList, nullptr);
    SetGameState(GameState::start);
    map->CheckAllContainersCanMatch(Containers());
    loadedStep_ = index;
    return true;
}

void GameTutorial::CheckDropEmptiesBoard() {
    BlockContainer* piece = movingContainer.Get();
    MainMap* map = mainMap.Get();
    if (!piece || !map || !piece->isMatch) return;
    std::vector<Location> cells;
    for (const auto& ref : piece->matchingMapBlocks)
        if (const BlockMap* cell = ref.Get()) cells.push_back(cell->location);
    if (DropEmptiesBoard(*map, cells)) return;
    // Clearing the match alone is not enough: highlight and shadow would still promise a drop at
    // this place.
    piece->isMatch = false;
    map->StopHighLight();
    piece->HideShadowImage();
}

bool GameTutorial::DropEmptiesBoard(const MainMap& map, const std::vector<Location>& pieceCells) {
    const int side = map.maxRowCloumn;
    if (side <= 0 || side > MainMap::kMaxSide) return false;
    // Marking cells in a grid lets groups overlap, as a cell shared by a row and a column is
    // simply marked twice. The side check above keeps the indices within this fixed array.
    std::array<std::array<bool, MainMap::kMaxSide>, MainMap::kMaxSide> cleared{};
    for (const auto& group : map.canClearList)
        for (const auto& ref : group)
            if (const BlockMap* cell = ref.Get()) {
                const Location at = cell->location;
                if (at.rowIndex >= 0 && at.rowIndex < side && at.cloumnIndex >= 0 && at.cloumnIndex < side)
                    cleared[at.rowIndex][at.cloumnIndex] = true;
            }
    const auto inside = [&](Location at) {
        return at.rowIndex >= 0 && at.rowIndex < side && at.cloumnIndex >= 0 && at.cloumnIndex < side &&
               cleared[at.rowIndex][at.cloumnIndex];
    };
    // On a side of 9, take row 0 filled except for column 8, with the piece on that cell: the row
    // covers both, so the result is true. One more filled square at row 4, column 4 makes it
    // false.
    if (pieceCells.empty()) return false;
    for (const Location& at : pieceCells)
        if (!inside(at)) return false;
    for (const auto& ref : map.GetFilledMapBlocks())
        if (const BlockMap* cell = ref.Get(); cell && !inside(cell->location)) return false;
    return true;
}

bool GameTutorial::GroupSizesCoverBoard(const MainMap& map) {
    size_t sum = 0;
    for (const auto& group : map.canClearList) sum += group.size();
    return sum >= map.GetFilledMapBlocks().size();
}

void GameTutorial::MatchLogic() {
    GameLevelLogic::MatchLogic();
    if (stopHintLoop) stopHintLoop();
}

// The base version is not called; the clear list is emptied here and the callback, if set,
// receives the delay before the next step.
void GameTutorial::NextRound() {
    if (MainMap* map = mainMap.Get()) map->clearList.clear();
    if (showNextTutorial) showNextTutorial(kNextStepSeconds);
}

}  // namespace ninefold
