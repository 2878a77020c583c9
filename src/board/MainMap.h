#pragma once
// The board: a square grid of cells, with the nine 3 x 3 squares on the classic
// board. It decides where a piece fits, previews what a drop would clear while the
// piece is dragged, and clears the completed rows, columns and squares when it lands.
//
// The cells' states are mirrored in row and column bit masks, so the fit tests and the
// detection of complete groups cost a few word operations; the cells themselves stay
// the truth that every rule reads and writes.
#include <cstdint>
#include <vector>

#include "board/BlockMap.h"
#include "board/BlockState.h"
#include "board/Location.h"
#include "board/ShapeMatrix.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
}

namespace ninefold {

class BlockContainer;
class SaveBox;

class MainMap : public engine::Component {
  public:
    using CellList = std::vector<engine::Ref<BlockMap>>;

    static constexpr int kMaxSide = 16;
    static constexpr float kClearStepSeconds = 0.08f;
    static constexpr float kClearTailSeconds = 0.1f;

    engine::Ref<engine::GameObject> mapTransform;
    engine::Ref<engine::GameObject> mapBgTransform;
    std::vector<engine::Ref<engine::GameObject>> spawnLocations;
    engine::Ref<SaveBox> extraArea;
    int maxRowCloumn = 0;
    bool canClear = false;
    bool sudokuClear = false;
    std::vector<CellList> mapBlockList;
    std::vector<CellList> sudokuList;
    std::vector<CellList> canClearList;
    std::vector<CellList> clearList;
    CellList tempMatchingBlocks;
    engine::SequencePtr sequence;
    bool hasSudoku = false;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> mapBgGos;
    float clearCount = 0;
    // The panels of the 3 x 3 squares, shown on a board that has them.
    engine::Ref<engine::GameObject> squaresBackground;

    // Building (once per board; building again replaces the cells).
    void CreateMap(int maxRowCloumn, bool hasSudoku);
    void CreateJigsawMap(int maxRowCloumn);
    void CreateMapBg(int maxRowCloumn);
    void InitSudokuList();

    // Queries.
    BlockMap* GetBlockMap(int row, int column) const;
    BlockMap* GetBlockMap(Location l) const { return GetBlockMap(l.rowIndex, l.cloumnIndex); }
    CellList GetEntireRowList(int rowIndex) const;
    CellList GetEntireCloumnList(int cloumnIndex) const;
    CellList GetEmptyMapBlocks() const;
    CellList GetFilledMapBlocks() const;
    float GetEmptyPercent() const;
    float GetFilledPercent() const;
    int GetClearCount() const { return static_cast<int>(clearCount); }

    // Placement.
    bool CheckContainerCanMatchedAll(BlockContainer& piece);
    bool CheckCanMatchByMatrix(const BlockMap& cell, const ShapeMatrix& matrix) const;
    bool CheckCanMatchByMatrix(int row, int column, const ShapeMatrix& matrix) const;
    CellList GetCanMatchListByMatrix(const BlockMap& matrixFirstBlock, const ShapeMatrix& matrix) const;
    CellList GetCanMatchListByContainerFirstBlock(const BlockMap& firstBlock,
                                                  const ShapeMatrix& matrix) const;
    bool CheckContainerCanPlaceByMatrix(const ShapeMatrix& matrix) const;
    // The places where the shape fits, placed by its top-left element, counted in
    // row-major order up to limit; the first one is written to firstRow, firstColumn.
    int FindFits(const ShapeMatrix& matrix, int limit, int* firstRow = nullptr,
                 int* firstColumn = nullptr) const;
    void CheckContainerCanMatch(BlockContainer& piece);
    void CheckAllContainersCanMatch(const std::vector<engine::Ref<BlockContainer>>& pieces);

    // Drag-time preview.
    void CheckFullFilled(BlockContainer& piece);
    void CheckFullFilledInSudoku();
    void ShowHighLight();
    void StopHighLight();

    // Drop-time clearing.
    void AddToFinalList();
    void ClearBlocks();
    void DoClearBlockList();
    void DoClearBlocksStep(const CellList& blockList, bool sudokuClear);

    // Silent variants for generated boards. A trial placement counts what a real drop of the
    // placed cells would clear: the complete rows and columns through them and, on a board
    // with squares, every complete square; FindMakeClearBlock lowers each of their cells once.
    int CheckFullFilledGetClearCount(const CellList& placed);
    bool FindMakeClearBlock(BlockMap& cell, const ShapeMatrix& matrix, int needClearCount);
    BlockMap* FindPlaceBlockRandomly(const ShapeMatrix& matrix, const CellList& emptyBlocks, bool findClear);

    // Kept up to date by the cells.
    void OnCellStateChanged(const BlockMap& cell, BlockState before, BlockState now);
    // Whether row r or column c has no `unfilled` cell.
    bool IsRowOccupied(int row) const;
    bool IsCloumnOccupied(int column) const;

  private:
    void DestroyCells();
    // Makes the n x n cells under the map's parent, each set up by init.
    void BuildCells(int n, void (BlockMap::*init)(Location));
    void ResetMirror(int n);
    uint32_t FullMask() const { return maxRowCloumn >= 32 ? ~0u : (1u << maxRowCloumn) - 1; }
    bool IsSquareOccupied(int square) const;
    void AppendSplitRow(int row);
    void AppendSplitColumn(int column);

    // Bit c of row r: the cell (r, c) is filled / is not unfilled; the same per column.
    uint32_t filledRows[kMaxSide] = {};
    uint32_t occupiedRows[kMaxSide] = {};
    uint32_t occupiedColumns[kMaxSide] = {};
    int filledCount = 0;
    int squaresPerSide = 0;
    // Bumped whenever a new preview is computed: the tail of a clear animation leaves
    // a newer preview alone.
    uint64_t previewGeneration = 0;
};

}  // namespace ninefold
