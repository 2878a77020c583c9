/*
 * Converts between a live board and its stored form. SaveMapData copies the cells' clear counts
 * and the pieces' ids and slots into a DataMapInfo; ReadBoard goes the other way for the cells,
 * choosing the source and handing it to the matching DictionaryReader. The pieces are not laid
 * back here. No state is kept between calls: the board passed in is what changes. A slot is stored
 * as its index in mainMap.spawnLocations, so a saved record relies on the order of that list.
 */
#include "modes/LevelManager.h"

#include <algorithm>
#include <string>

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "runtime/UISpritePool.h"

namespace ninefold {

namespace {

// Stored records are 9 x 9 whatever board they are laid on; a smaller board reads
// only its part, a larger one keeps the rest empty.
int StoredSide(const MainMap& mainMap) {
    return std::min(mainMap.maxRowCloumn, DataMapInfo::kSide);
}

// Slots are matched by name, not by pointer, so their names have to differ: with two alike the
// first index wins. No parent or no match gives -1.
int SlotIndexOf(const MainMap& mainMap, const engine::GameObject* parent) {
    if (!parent) return -1;
    for (size_t i = 0; i < mainMap.spawnLocations.size(); ++i) {
        const engine::GameObject* slot = mainMap.spawnLocations[i].Get();
        if (slot && slot->name() == parent->name()) return static_cast<int>(i);
    }
    return -1;
}

void FillCell(BlockMap& cell, int count, const UISpritePool::SpritePtr& face) {
    // Init comes first so that nothing of the cell's former content is left. A count below 1,
    // negative ones included, stops there and leaves the cell reset.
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
    // Counts of 0 or less are not copied; those entries keep the value a new DataMapInfo has.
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
            // Without an equal id, find gives end() and this appends. With tray ids 5, 7 and a
            // save-box piece 7 the list becomes 5, 7, 7. No slot index is added for this entry;
            // extraContainerId marks it instead.
            info.containersId.insert(sameShape, piece->id);
            info.extraContainerId = piece->id;
            continue;
        }
        const engine::GameObject* parent = piece->gameObject()->parent();
        // A piece outside the tray gets -1 without a look at its parent, and so takes the same way
        // out as an unknown slot.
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
    // Runs before the return, so the caller does not hold the snapshot yet while cb is at work.
    if (cb) cb();
    return info;
}

void LevelManager::DictionaryReader(MainMap& mainMap, const Matrix& matrix) {
    const UISpritePool::SpritePtr face = RestoredFace();
    const int side = mainMap.maxRowCloumn;
    // Walks the board and not the matrix: cells the matrix does not reach are reset too, and
    // nothing of an earlier board stays behind.
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            BlockMap* cell = mainMap.GetBlockMap(row, column);
            if (!cell) continue;
            // Tested against each row's own length, since the rows of a matrix may differ in size.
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
    // Unlike the plain reading, this stops at the edge of the matrix: cells beyond it keep the
    // state they had.
    for (int row = 0; row < side && row < static_cast<int>(matrix.size()); ++row)
        for (int column = 0; column < side && column < static_cast<int>(matrix[row].size()); ++column)
            if (BlockMap* cell = mainMap.GetBlockMap(row, column))
                cell->SetBlockState(matrix[row][column] < 1 ? BlockState::unfilled : BlockState::filled);
}

// Looks entries up with find, since the map is const. With only {2: {5: 1}} the cell in row 2,
// column 5 is filled with count 1 and the others are reset.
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

// Being present is what counts, not having entries: an empty mapData lays an empty board even when
// mapMatrix holds cells.
void LevelManager::ReadBoard(MainMap& mainMap, const DataMapInfo& mapInfo) {
    if (mapInfo.mapData)
        DictionaryReader(mainMap, *mapInfo.mapData);
    else
        DictionaryReader(mainMap, mapInfo.mapMatrix);
}

}  // namespace ninefold
