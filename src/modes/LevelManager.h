#pragma once
// Boards as data: the snapshot of a board and its pieces that a saved game keeps, and
// the way back from stored cell counts to a board. The saved classic game, the
// challenges, the tutorial and the picture levels all lay their boards through here.
#include <map>
#include <vector>

#include "pieces/BlockContainerManager.h"
#include "progress/DataMapInfo.h"
#include "runtime/Callback.h"
#include "runtime/Singleton.h"

namespace ninefold {

class MainMap;

class LevelManager : public Singleton<LevelManager> {
  public:
    using PieceList = BlockContainerManager::PieceList;
    using Matrix = std::vector<std::vector<int>>;
    using MapData = std::map<int, std::map<int, int>>;

    // Every restored cell shows this face, whatever colour the piece that filled it had.
    static constexpr const char* kRestoredCellSprite = "block_base_x144";

    // The board's clear counts and the pieces on offer, tray and save box alike, in
    // tray-list order. A tray piece's id and its slot go in together, so the two lists
    // always match; a piece whose slot cannot be named is logged and left out. cb, when
    // given, runs once the snapshot is made.
    DataMapInfo SaveMapData(MainMap& mainMap, const PieceList& containers, Callback<> cb = {});

    // Lays a board from rows of clear counts: every cell is reset, then those of 1 or
    // more are filled with that count (obstacles from 2). Cells the matrix does not
    // reach stay empty.
    void DictionaryReader(MainMap& mainMap, const Matrix& matrix);
    // The same for picture boards when isJigsaw is set: cells keep their looks and only
    // their state changes, filled for 1 or more, else unfilled.
    void DictionaryReader(MainMap& mainMap, const Matrix& matrix, bool isJigsaw);
    // The same from row, then column, to clear count; missing entries are empty.
    void DictionaryReader(MainMap& mainMap, const MapData& mapData);
    // The board of a stored record: from mapData when it is present, else mapMatrix.
    void ReadBoard(MainMap& mainMap, const DataMapInfo& mapInfo);
};

}  // namespace ninefold
