/*
 * Fills the board at random, turns some cells into obstacles, looks for shapes that clear
 * something on it and saves the outcome as a level. The board carries the state between the steps:
 * a clearCount of 0 is an empty cell, 1 a plain block, more than 1 an obstacle. GenerateLevel
 * leaves the finished board and the piece lists in place, GetLevelInfo copies them, and only then
 * may the board be cleared. Fill and obstacles use the same mirror direction, drawn once per map.
 */
#include "tools/MapGenerator.h"

#include <fmt/format.h>

#include "board/BlockMap.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "runtime/DataConfig.h"

namespace ninefold {

namespace {
engine::Random& GeneratorRandom() {
    // Every draw comes from the application's one stream, so adding, dropping or reordering a draw
    // changes the later ones for the same seed.
    return engine::Application::Current().random();
}
}  // namespace

void MapGenerator::ClearMap() {
    if (!mainMap) return;
    for (auto& row : mainMap->mapBlockList)
        for (auto& cell : row)
            if (cell) cell->Reset();
}

bool MapGenerator::GenerateLevel(int gameMode, int containersCount) {
    if (gameMode != DataConfig::Id_ObstacleMode || !mainMap) return false;
    // The pieces are searched only on a finished map. Nothing empties the board first: the fill
    // goes on from what it already holds.
    if (GenerateMap(true) && GenerateCanClearContainers(containersCount, containerIds, targetLoc))
        return true;
    // A failed step can leave a half-filled board, so it is reset here; after a success it stays
    // for GetLevelInfo to read.
    ClearMap();
    return false;
}

bool MapGenerator::GenerateMap(bool addObstacle) {
    // Left-right in 7 draws of 10, top-bottom otherwise.
    const bool YMirror = GeneratorRandom().Range(0, 10) > 2;
    if (!FillBlocksInRange(YMirror)) return false;
    return !addObstacle || AddObstacleInRange(YMirror);
}

BlockMap* MapGenerator::Mirror(BlockMap& cell, bool YMirror) {
    return YMirror ? MirrorCopyY(cell) : MirrorCopyX(cell);
}

BlockMap* MapGenerator::MirrorCopyY(BlockMap& copyBlock) {
    const int n = mainMap->maxRowCloumn;
    const int column = copyBlock.location.cloumnIndex;
    // The middle column is its own mirror. With n = 9, column 2 pairs with 9 - 1 - 2 = 6, and
    // column 4 has no partner.
    if (column == n / 2) return nullptr;
    BlockMap* other = mainMap->GetBlockMap(copyBlock.location.rowIndex, n - 1 - column);
    if (other) other->SetClearCount(copyBlock.clearCount);
    return other;
}

BlockMap* MapGenerator::MirrorCopyX(BlockMap& copyBlock) {
    const int n = mainMap->maxRowCloumn;
    const int row = copyBlock.location.rowIndex;
    if (row == n / 2) return nullptr;
    BlockMap* other = mainMap->GetBlockMap(n - 1 - row, copyBlock.location.cloumnIndex);
    if (other) other->SetClearCount(copyBlock.clearCount);
    return other;
}

MainMap::CellList MapGenerator::ClearFilledBlocksInMainMap() {
    MainMap::CellList collected;
    for (int r = 0; r < mainMap->maxRowCloumn; ++r) {
        // Full rows are gathered before any count is lowered. A cell lies in one row, so it is
        // collected at most once; a missing cell makes its row not full.
        MainMap::CellList row = mainMap->GetEntireRowList(r);
        bool full = !row.empty();
        for (auto& c : row) full = full && c && c->clearCount != 0;
        if (full) collected.insert(collected.end(), row.begin(), row.end());
    }
    for (auto& c : collected) c->MiniusClearCount(1);
    return collected;
}

MainMap::CellList MapGenerator::ClearFilledBlocksInSudoku() {
    MainMap::CellList collected;
    for (int square = 0; square < (mainMap->maxRowCloumn / 3) * (mainMap->maxRowCloumn / 3); ++square) {
        // With 9 columns there are 3 squares across: square 5 starts at row 3 * (5 / 3) = 3 and
        // column 3 * (5 % 3) = 6.
        const int r0 = 3 * (square / (mainMap->maxRowCloumn / 3)),
                  c0 = 3 * (square % (mainMap->maxRowCloumn / 3));
        MainMap::CellList cells;
        bool full = true;
        for (int r = r0; r < r0 + 3; ++r)
            for (int c = c0; c < c0 + 3; ++c) {
                BlockMap* cell = mainMap->GetBlockMap(r, c);
                full = full && cell && cell->clearCount != 0;
                if (cell) cells.emplace_back(cell);
            }
        if (full) collected.insert(collected.end(), cells.begin(), cells.end());
    }
    for (auto& c : collected) c->MiniusClearCount(1);
    return collected;
}

bool MapGenerator::FillBlocksInRange(bool YMirror) {
    engine::Random& random = GeneratorRandom();
    // The target share is one entry of the list, drawn evenly, so the list must not be empty.
    const float target = filledSpacesPercent[random.Range(0, static_cast<int>(filledSpacesPercent.size()))];
    MainMap::CellList empty = mainMap->GetEmptyMapBlocks();
    int steps = 0;
    while (mainMap->GetFilledPercent() < target) {
        // Clean-ups can lower the filled share again, so progress is not certain; the cap ends a
        // fill that does not reach its target.
        if (++steps > caps.fillSteps || empty.empty()) return false;
        BlockMap* cell = empty[random.Range(0, static_cast<int>(empty.size()))].Get();
        if (!cell) return false;
        cell->SetClearCount(1);
        Mirror(*cell, YMirror);
        // Rows go first, so the squares are judged on what the rows have left.
        ClearFilledBlocksInMainMap();
        ClearFilledBlocksInSudoku();
        // The clean-up may have freed cells, so the empty list is read again before the next draw.
        empty = mainMap->GetEmptyMapBlocks();
    }
    return true;
}

int MapGenerator::ObstacleCount() const {
    int n = 0;
    // Both sides of a mirrored pair count, so one draw can add two obstacles.
    for (auto& row : mainMap->mapBlockList)
        for (auto& cell : row) n += cell && cell->clearCount > 1;
    return n;
}

bool MapGenerator::HasCompleteRowOrSquare() const {
    const int n = mainMap->maxRowCloumn;
    auto filled = [&](int r, int c) {
        const BlockMap* cell = mainMap->GetBlockMap(r, c);
        return cell && cell->clearCount != 0;
    };
    for (int r = 0; r < n; ++r) {
        bool full = true;
        for (int c = 0; c < n && full; ++c) full = filled(r, c);
        if (full) return true;
    }
    for (int r0 = 0; r0 + 3 <= n; r0 += 3)
        for (int c0 = 0; c0 + 3 <= n; c0 += 3) {
            bool full = true;
            // i walks the nine cells of the square: i = 5 is one row down and two columns right of
            // its corner.
            for (int i = 0; i < 9 && full; ++i) full = filled(r0 + i / 3, c0 + i % 3);
            if (full) return true;
        }
    return false;
}

bool MapGenerator::AddObstacleInRange(bool YMirror) {
    engine::Random& random = GeneratorRandom();
    const float share = random.Range(obstacleFilledPercent.front(), obstacleFilledPercent.back());
    const MainMap::CellList filled = mainMap->GetFilledMapBlocks();
    // With 20 filled cells and a share of 0.5 this is 11, so at least 11 obstacles are wanted.
    const float needed = 1 + share * static_cast<float>(filled.size());
    if (needed <= 0) return true;
    if (filled.empty()) return false;
    int steps = 0;
    do {
        if (++steps > caps.obstacleSteps) return false;
        // The list was taken before the first obstacle, so a draw can hit a cell already made an
        // obstacle, or one emptied since, and set it anew.
        BlockMap* cell = filled[random.Range(0, static_cast<int>(filled.size()))].Get();
        if (!cell) return false;
        // A count of 3 in 4 draws of 10, otherwise 2.
        cell->SetClearCount(random.Range(0, 10) < 4 ? 3 : 2);
        // The mirror cell becomes the same obstacle, even if it was empty: the clean-up
        // takes back a row or square that this completes.
        Mirror(*cell, YMirror);
        ClearFilledBlocksInMainMap();
        ClearFilledBlocksInSudoku();
    } while (static_cast<float>(ObstacleCount()) < needed || HasCompleteRowOrSquare());
    return true;
}

bool MapGenerator::GenerateCanClearContainers(int count, std::vector<int>& ids,
                                              std::vector<Location>& locations) {
    const int n = mainMap->maxRowCloumn;
    // Trying the pieces changes the board, so the counts are kept here by r * n + c: with n = 9,
    // row 2 and column 3 go to entry 21.
    std::vector<int> remembered(static_cast<size_t>(n * n), 0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (const BlockMap* cell = mainMap->GetBlockMap(r, c)) remembered[r * n + c] = cell->clearCount;
    ids.clear();
    locations.clear();
    engine::Random& random = GeneratorRandom();
    const std::vector<BlockStyle>& styles = dataBlockStyles.GetAllStyles();
    MainMap::CellList empty = mainMap->GetEmptyMapBlocks();
    bool capped = false;
    for (int piece = 0; piece < count && !capped; ++piece) {
        // A style without a matrix uses up a draw too, so the loop ends even if no style has one.
        for (int draws = 0;; ++draws) {
            if (draws >= caps.shapeDraws) {
                capped = true;
                break;
            }
            const BlockStyle& style = styles[random.Range(0, static_cast<int>(styles.size()))];
            if (!style.matrix) continue;
            // Only a place where the shape clears is taken; a shape without one is not
            // placed, and another is drawn.
            if (BlockMap* cell = mainMap->FindPlaceBlockRandomly(*style.matrix, empty, true)) {
                ids.push_back(style.id);
                locations.push_back(cell->location);
                // The next piece is sought on the board as this one left it, so the order of the
                // two lists matters.
                empty = mainMap->GetEmptyMapBlocks();
                break;
            }
        }
    }
    // The counts go back on failure too; the saved level shows the board before the first piece.
    // After a capped search the lists hold only the pieces found so far.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (BlockMap* cell = mainMap->GetBlockMap(r, c)) cell->SetClearCount(remembered[r * n + c]);
    return !capped && static_cast<int>(ids.size()) == count;
}

DataLevelInfo LevelGenerator::GetLevelInfo() const {
    DataLevelInfo info;
    // Without a board the level still gets a full grid of zeros, kSide on a side.
    const int n = mainMap ? mainMap->maxRowCloumn : DataMap::kSide;
    info.dataMap.mapInfo.assign(n, std::vector<int>(n, 0));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (const BlockMap* cell = mainMap ? mainMap->GetBlockMap(r, c) : nullptr)
                info.dataMap.mapInfo[r][c] = cell->clearCount;
    const auto& ids = mapGenerator.containerIds;
    const auto& at = mapGenerator.targetLoc;
    // An id and a location belong together by index; the shorter list sets the count.
    for (size_t k = 0; k < ids.size() && k < at.size(); ++k)
        info.containerInfos[static_cast<int>(k)] = DataContainerInfo(ids[k], at[k]);
    return info;
}

bool LevelGenerator::CreateLevelAndSave(int levelMode, int levelId) {
    if (levelMode != DataConfig::Id_ObstacleMode) return false;
    if (!mapGenerator.GenerateLevel(DataConfig::Id_ObstacleMode, 3)) {
        engine::LogError(
            fmt::format("Create Level{0} Error ,Check In mapGenerator.GenerateLevel()", levelId));
        return false;
    }
    const bool saved =
        configOperator.SaveInJson(DataConfig::Res_ObstacleChallengeLevelPath, levelId, GetLevelInfo());
    // GetLevelInfo has read the board by now. It is cleared whether or not the save succeeded.
    ClearMap();
    return saved;
}

}  // namespace ninefold
