#include "modes/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "progress/PlayerManager.h"
#include "runtime/DataConfig.h"
#include "runtime/UISpritePool.h"

namespace ninefold {

namespace {

// Stored records are 9 x 9 whatever board they are laid on; a smaller board reads
// only its part, a larger one keeps the rest empty.
int StoredSide(const MainMap& mainMap) {
    return std::min(mainMap.maxRowCloumn, DataMapInfo::kSide);
}

int SlotIndexOf(const MainMap& mainMap, const engine::GameObject* parent) {
    if (!parent) return -1;
    for (size_t i = 0; i < mainMap.spawnLocations.size(); ++i) {
        const engine::GameObject* slot = mainMap.spawnLocations[i].Get();
        if (slot && slot->name() == parent->name()) return static_cast<int>(i);
    }
    return -1;
}

void FillCell(BlockMap& cell, int count, const UISpritePool::SpritePtr& face) {
    cell.Init();
    if (count < 1) return;
    cell.SetImage(face);
    cell.SetClearCount(count);
}

UISpritePool::SpritePtr RestoredFace() {
    UISpritePool* pool = UISpritePool::Instance();
    return pool ? pool->GetSpriteByName(LevelManager::kRestoredCellSprite) : nullptr;
}

}  // namespace

DataMapInfo LevelManager::SaveMapData(MainMap& mainMap, const PieceList& containers, Callback<> cb) {
    DataMapInfo info;
    const int side = StoredSide(mainMap);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            if (const BlockMap* cell = mainMap.GetBlockMap(row, column); cell && cell->clearCount > 0)
                info.mapMatrix[row][column] = cell->clearCount;

    for (const auto& ref : containers) {
        const BlockContainer* piece = ref.Get();
        if (!piece) continue;
        if (piece->blockArea == BlockArea::extraArea) {
            // Reading takes the first entry of this shape for the save-box piece: a tray
            // piece of the same shape listed before it would be taken instead, and the tray
            // pieces after it would each move one slot on every resume.
            const auto sameShape = std::find(info.containersId.begin(), info.containersId.end(), piece->id);
            info.containersId.insert(sameShape, piece->id);
            info.extraContainerId = piece->id;
            continue;
        }
        const engine::GameObject* parent = piece->gameObject()->parent();
        const int slot = piece->blockArea == BlockArea::containerArea ? SlotIndexOf(mainMap, parent) : -1;
        if (slot < 0) {
            // Keeping its id without a slot would shift every later piece into the wrong slot.
            engine::LogError("SaveMapData: piece " + std::to_string(piece->id) + " under '" +
                             (parent ? parent->name() : std::string("(none)")) +
                             "' stands in no tray slot and is not saved");
            continue;
        }
        info.containersId.push_back(piece->id);
        info.containerLocIds.push_back(slot);
    }
    if (cb) cb();
    return info;
}

void LevelManager::DictionaryReader(MainMap& mainMap, const Matrix& matrix) {
    const UISpritePool::SpritePtr face = RestoredFace();
    const int side = mainMap.maxRowCloumn;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            BlockMap* cell = mainMap.GetBlockMap(row, column);
            if (!cell) continue;
            const bool given =
                row < static_cast<int>(matrix.size()) && column < static_cast<int>(matrix[row].size());
            FillCell(*cell, given ? matrix[row][column] : 0, face);
        }
}

void LevelManager::DictionaryReader(MainMap& mainMap, const Matrix& matrix, bool isJigsaw) {
    if (!isJigsaw) {
        DictionaryReader(mainMap, matrix);
        return;
    }
    const int side = mainMap.maxRowCloumn;
    for (int row = 0; row < side && row < static_cast<int>(matrix.size()); ++row)
        for (int column = 0; column < side && column < static_cast<int>(matrix[row].size()); ++column)
            if (BlockMap* cell = mainMap.GetBlockMap(row, column))
                cell->SetBlockState(matrix[row][column] < 1 ? BlockState::unfilled : BlockState::filled);
}

void LevelManager::DictionaryReader(MainMap& mainMap, const MapData& mapData) {
    const UISpritePool::SpritePtr face = RestoredFace();
    const int side = mainMap.maxRowCloumn;
    for (int row = 0; row < side; ++row) {
        const auto cells = mapData.find(row);
        for (int column = 0; column < side; ++column) {
            BlockMap* cell = mainMap.GetBlockMap(row, column);
            if (!cell) continue;
            int count = 0;
            if (cells != mapData.end())
                if (auto it = cells->second.find(column); it != cells->second.end()) count = it->second;
            FillCell(*cell, count, face);
        }
    }
}

void LevelManager::ReadBoard(MainMap& mainMap, const DataMapInfo& mapInfo) {
    if (mapInfo.mapData)
        DictionaryReader(mainMap, *mapInfo.mapData);
    else
        DictionaryReader(mainMap, mapInfo.mapMatrix);
}

// ---------------------------------------------------------------------------------------
// Challenge levels

int LevelManager::GetLevelIndex(const engine::DateTime& date) {
    PlayerManager* player = PlayerManager::Instance();
    const int offset = player ? player->GetLevelIndexOffset() : 0;
    if ((offset < 0 || offset > kMaxLevelIndexOffset) && !offsetWarned_) {
        engine::LogWarning(fmt::format("LevelManager: the stored levelIndexOffset {} is outside 0 to {}",
                                       offset, kMaxLevelIndexOffset));
        offsetWarned_ = true;
    }
    const int count = std::max(levelMaxCount, 1);
    const long long value = static_cast<long long>(date.DayOfYear()) + offset;
    long long wrapped = (value - 1) % count;
    if (wrapped < 0) wrapped += count;
    return static_cast<int>(wrapped) + 1;
}

const char* LevelManager::LevelPathOf(int modeId) {
    switch (modeId) {
        case DataConfig::Id_ScoreMode:
        case DataConfig::Id_ObstacleMode:
            return DataConfig::Res_ObstacleChallengeLevelPath;
        case DataConfig::Id_CollectMode:
            return DataConfig::Res_CollectChallengeLevelPath;
        case DataConfig::Id_ClearMode:
            return DataConfig::Res_ClearChallengeLevelPath;
        default:
            return nullptr;
    }
}

std::string LevelManager::PlayableFault(const DataLevelInfo& level) {
    if (level.containerInfos.size() < static_cast<size_t>(kLevelPieces))
        return fmt::format("{} pieces, fewer than {}", level.containerInfos.size(), kLevelPieces);
    int used = 0;
    for (const auto& [key, piece] : level.containerInfos) {
        if (used++ == kLevelPieces) break;
        if (piece.styleId < DataMapInfo::kFirstShapeId || piece.styleId > DataMapInfo::kLastShapeId)
            return fmt::format("piece {} has the unknown shape {}", key, piece.styleId);
    }
    const auto& board = level.dataMap.mapInfo;
    for (size_t row = 0; row < board.size(); ++row)
        for (size_t column = 0; column < board[row].size(); ++column)
            if (board[row][column] < 0 || board[row][column] > DataMapInfo::kMaxClearCount)
                return fmt::format("cell ({},{}) holds {}, not 0 to 9", row, column, board[row][column]);
    for (const auto& [key, cell] : level.dataMap.collectLocInfos)
        if (cell.rowIndex < 1 || cell.rowIndex > DataMap::kSide || cell.cloumnIndex < 1 ||
            cell.cloumnIndex > DataMap::kSide)
            return fmt::format("collectable {} at ({},{}) is off the board", key, cell.rowIndex,
                               cell.cloumnIndex);
    return "";
}

std::optional<DataDailyLevelInfo> LevelManager::LoadDailyLevelData(int modeId, int levelIndex) {
    const char* path = LevelPathOf(modeId);
    if (!path) {
        engine::LogError("Wrong modeId input!");
        return std::nullopt;
    }
    const bool json = modeId == DataConfig::Id_ScoreMode || modeId == DataConfig::Id_ObstacleMode;
    std::optional<DataLevelInfo> level = json ? configOperator.LoadLevelFile(path, levelIndex, PlayableFault)
                                              : configOperator.LoadLevelText(path, levelIndex, PlayableFault);
    if (!level) return std::nullopt;

    DataDailyLevelInfo daily;
    daily.mapInfo.mapMatrix = std::move(level->dataMap.mapInfo);
    for (const auto& [key, piece] : level->containerInfos) {
        if (daily.mapInfo.containersId.size() == static_cast<size_t>(kLevelPieces)) break;
        daily.mapInfo.containersId.push_back(piece.styleId);
    }
    if (modeId == DataConfig::Id_CollectMode) {
        daily.collectItemLocation.emplace();
        for (const auto& [key, cell] : level->dataMap.collectLocInfos)
            daily.collectItemLocation->push_back(cell);
    }
    return daily;
}

void LevelManager::DictionaryReaderTest(MainMap& mainMap, const Matrix& matrix) {
    constexpr int kFilledPicture = 99;
    const int side = mainMap.maxRowCloumn;
    for (int row = 0; row < side && row < static_cast<int>(matrix.size()); ++row)
        for (int column = 0; column < side && column < static_cast<int>(matrix[row].size()); ++column) {
            BlockMap* cell = mainMap.GetBlockMap(row, column);
            if (!cell) continue;
            const int value = matrix[row][column];
            if (value == 0) {
                cell->SetBoarder(true);
                cell->SetBlockState(BlockState::filled);
            } else if (value == kFilledPicture) {
                cell->SetImgFill(true);
                cell->SetBlockState(BlockState::filled);
            } else if (value < 1) {
                cell->SetBlockState(BlockState::filled);
            } else {
                cell->SetBoarder(false);
                cell->SetImgFill(false);
                cell->SetBlockState(BlockState::unfilled);
            }
        }
}

}  // namespace ninefold
