#pragma once
// Boards as data: the snapshot of a board and its pieces that a saved game keeps, and
// the way back from stored cell counts to a board. The saved classic game, the
// challenges, the tutorial and the picture levels all lay their boards through here.
// It also finds the challenge level of a day and decides whether it can be played.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "modes/DataDailyLevelInfo.h"
#include "modes/LevelConfigOperator.h"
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

    // Challenge levels ------------------------------------------------------------
    // The challenges are played with this many pieces, the first ones of the level.
    static constexpr int kLevelPieces = 3;
    static constexpr int kMaxLevelIndexOffset = 20;

    int levelMaxCount = 400;
    LevelConfigOperator configOperator;

    // The level of a calendar date: its day of the year plus the player's offset,
    // wrapped into 1 to levelMaxCount. An offset outside 0 to 20 (a damaged record) is
    // logged once and still wraps.
    int GetLevelIndex(const engine::DateTime& date);
    // The level of a challenge mode (1 score, 2 collect, 3 clear, 4 obstacle): the
    // score and obstacle challenges read the obstacle folder's JSON, the others their
    // texts. A level that is missing or cannot be played is logged and level 1 of the
    // mode is taken instead; nothing when that fails too, or for another mode id.
    std::optional<DataDailyLevelInfo> LoadDailyLevelData(int modeId, int levelIndex);
    // What keeps a level from being played, or an empty text: at least three pieces of
    // known shapes, counts 0 to 9, collectables on the board (rows and columns 1 to 9).
    static std::string PlayableFault(const DataLevelInfo& level);
    // The resource path of a mode's levels (without the index), or nothing.
    static const char* LevelPathOf(int modeId);

    // A picture board from its layout: 0 a border cell, 99 a filled picture cell,
    // other values below 1 filled as they look, 1 or more playable (unfilled, bare).
    void DictionaryReaderTest(MainMap& mainMap, const Matrix& matrix);

  private:
    bool offsetWarned_ = false;
};

}  // namespace ninefold
