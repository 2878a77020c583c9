/*
 * Keeps a square board of cells and answers where a shape fits, which groups are full and what a
 * drop clears. The cells hold the state; OnCellStateChanged mirrors it into bit masks per row and
 * column, which the fit and full-group tests of play read. During a drag CheckFullFilled collects
 * the full groups in canClearList and lights them. On the drop ClearBlocks turns them into
 * clearList without duplicates, lowers the counts at once and starts the animations. The last
 * methods place shapes and clear groups without animation.
 */
#include "board/MainMap.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "board/Block.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "pieces/BlockContainer.h"

namespace ninefold {

namespace {
// Brings the side into 1 to kMaxSide, so that masks and local arrays of kMaxSide entries are not
// overrun: 0 becomes 1. The error is logged, but the board is still built.
int ClampSide(int n, const char* what) {
    if (n >= 1 && n <= MainMap::kMaxSide) return n;
    engine::LogError(std::string(what) + ": a board side of " + std::to_string(n) + " is not supported");
    return std::clamp(n, 1, MainMap::kMaxSide);
}
}  // namespace

// ---------------------------------------------------------------------------------------
// Building

void MainMap::DestroyCells() {
    for (auto& row : mapBlockList)
        for (auto& cell : row)
            if (cell) {
                // Off at once, so that the point tests stop finding it before the flush.
                cell->gameObject()->SetActive(false);
                engine::GameObject::Destroy(cell->gameObject());
            }
    // The lists below refer to the same cells, so they are emptied together with the board.
    mapBlockList.clear();
    sudokuList.clear();
    canClearList.clear();
    clearList.clear();
    tempMatchingBlocks.clear();
}

// Has to run before new cells are bound, because they report into these masks at once, and
// OnCellStateChanged ignores locations outside maxRowCloumn.
void MainMap::ResetMirror(int n) {
    std::fill(std::begin(filledRows), std::end(filledRows), 0u);
    std::fill(std::begin(occupiedRows), std::end(occupiedRows), 0u);
    std::fill(std::begin(occupiedColumns), std::end(occupiedColumns), 0u);
    filledCount = 0;
    maxRowCloumn = n;
}

void MainMap::CreateMap(int n, bool withSudoku) {
    n = ClampSide(n, "CreateMap");
    DestroyCells();
    hasSudoku = withSudoku;
    ResetMirror(n);
    mapBgGos.clear();
    BuildCells(n, &BlockMap::Init);
    // Comes after BuildCells, as it looks the finished cells up by row and column.
    if (hasSudoku) InitSudokuList();
    if (squaresBackground) squaresBackground->SetActive(hasSudoku);
}

void MainMap::CreateJigsawMap(int n) {
    n = ClampSide(n, "CreateJigsawMap");
    DestroyCells();
    ResetMirror(n);
    if (squaresBackground) squaresBackground->SetActive(false);
    BuildCells(n, &BlockMap::InitInJigsaw);
}

// init selects the normal or the jigsaw set-up. It runs before BindMap because it sets the
// location from which the board derives the cell's bits.
void MainMap::BuildCells(int n, void (BlockMap::*init)(Location)) {
    engine::GameObject* parent = mapTransform ? mapTransform.Get() : gameObject();
    for (int r = 0; r < n; ++r) {
        CellList row;
        row.reserve(n);
        for (int c = 0; c < n; ++c) {
            BlockMap* cell = BlockMap::Create(parent);
            if (!cell) continue;
            (cell->*init)(Location(r, c));
            cell->BindMap(this);
            row.emplace_back(cell);
        }
        mapBlockList.push_back(std::move(row));
    }
}

// No sprite is passed on, so the tiles keep the one from their template.
void MainMap::CreateMapBg(int n) {
    n = ClampSide(n, "CreateMapBg");
    engine::GameObject* parent = mapBgTransform ? mapBgTransform.Get() : gameObject();
    for (int r = 0; r < n; ++r) {
        std::vector<engine::Ref<engine::GameObject>> row;
        for (int c = 0; c < n; ++c)
            if (engine::GameObject* bg = BlockMap::CreatBg(parent, Location(r, c), nullptr))
                row.emplace_back(bg);
        mapBgGos.push_back(std::move(row));
    }
}

void MainMap::InitSudokuList() {
    sudokuList.clear();
    // A side that is not a multiple of 3 leaves its last rows and columns outside the squares:
    // side 10 gives 3 squares per side, and row 9 and column 9 belong to none.
    squaresPerSide = maxRowCloumn / 3;
    int squares = squaresPerSide * squaresPerSide;
    for (int k = 0; k < squares; ++k) {
        CellList square;
        // Squares are numbered row by row: square 5 on a 9 x 9 board starts at row 3, column 6.
        // IsSquareOccupied uses the same sums, so the two must change together.
        int r0 = 3 * (k / squaresPerSide), c0 = 3 * (k % squaresPerSide);
        for (int r = r0; r < r0 + 3; ++r)
            for (int c = c0; c < c0 + 3; ++c)
                if (BlockMap* cell = GetBlockMap(r, c)) square.emplace_back(cell);
        sudokuList.push_back(std::move(square));
    }
}

// ---------------------------------------------------------------------------------------
// Queries

BlockMap* MainMap::GetBlockMap(int row, int column) const {
    // A location off the board gives null, so callers can pass shifted locations without checking
    // them first.
    if (row < 0 || column < 0 || row >= static_cast<int>(mapBlockList.size())) return nullptr;
    const CellList& cells = mapBlockList[row];
    if (column >= static_cast<int>(cells.size())) return nullptr;
    return cells[column].Get();
}

MainMap::CellList MainMap::GetEntireRowList(int rowIndex) const {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(mapBlockList.size())) return {};
    return mapBlockList[rowIndex];
}

MainMap::CellList MainMap::GetEntireCloumnList(int cloumnIndex) const {
    CellList out;
    // Every row of the board, so that a 10 x 10 board's columns are whole too.
    for (int r = 0; r < maxRowCloumn; ++r)
        if (BlockMap* cell = GetBlockMap(r, cloumnIndex)) out.emplace_back(cell);
    return out;
}

// Empty means not filled here, so cells with a shadow or a picture piece are in the list too.
MainMap::CellList MainMap::GetEmptyMapBlocks() const {
    CellList out;
    for (auto& row : mapBlockList)
        for (auto& cell : row)
            if (cell && cell->GetBlockState() != BlockState::filled) out.push_back(cell);
    return out;
}

MainMap::CellList MainMap::GetFilledMapBlocks() const {
    CellList out;
    for (auto& row : mapBlockList)
        for (auto& cell : row)
            if (cell && cell->GetBlockState() == BlockState::filled) out.push_back(cell);
    return out;
}

// A fraction from 0 to 1, taken from the running count without visiting the cells: 27 filled of 81
// gives 54 / 81, about 0.67. Without a board it is 0.
float MainMap::GetEmptyPercent() const {
    int all = maxRowCloumn * maxRowCloumn;
    return all ? static_cast<float>(all - filledCount) / all : 0.0f;
}

float MainMap::GetFilledPercent() const {
    int all = maxRowCloumn * maxRowCloumn;
    return all ? static_cast<float>(filledCount) / all : 0.0f;
}

// Cell (2, 5) uses bit 5 of row mask 2 and bit 2 of column mask 5. A shadow, unfilled to
// halfFilled, sets the occupied bits only; the drop, halfFilled to filled, adds the filled bit and
// raises filledCount by one. Going back to unfilled undoes both.
void MainMap::OnCellStateChanged(const BlockMap& cell, BlockState before, BlockState now) {
    int r = cell.location.rowIndex, c = cell.location.cloumnIndex;
    if (r < 0 || c < 0 || r >= maxRowCloumn || c >= maxRowCloumn) return;
    uint32_t rowBit = 1u << c, columnBit = 1u << r;
    bool wasFilled = before == BlockState::filled, isFilled = now == BlockState::filled;
    // Only a change into or out of filled counts, so moves among the other states leave
    // filledCount as it is.
    if (wasFilled != isFilled) {
        filledCount += isFilled ? 1 : -1;
        filledRows[r] = isFilled ? filledRows[r] | rowBit : filledRows[r] & ~rowBit;
    }
    bool occupied = now != BlockState::unfilled;
    occupiedRows[r] = occupied ? occupiedRows[r] | rowBit : occupiedRows[r] & ~rowBit;
    occupiedColumns[c] = occupied ? occupiedColumns[c] | columnBit : occupiedColumns[c] & ~columnBit;
}

bool MainMap::IsRowOccupied(int row) const {
    return row >= 0 && row < maxRowCloumn && occupiedRows[row] == FullMask();
}

bool MainMap::IsCloumnOccupied(int column) const {
    return column >= 0 && column < maxRowCloumn && occupiedColumns[column] == FullMask();
}

bool MainMap::IsSquareOccupied(int square) const {
    if (squaresPerSide <= 0) return false;
    int r0 = 3 * (square / squaresPerSide), c0 = 3 * (square % squaresPerSide);
    // Three neighbouring bits: for c0 = 6 they are columns 6 to 8. Each of the square's three rows
    // must have them all set.
    uint32_t mask = 7u << c0;
    for (int r = r0; r < r0 + 3; ++r)
        if ((occupiedRows[r] & mask) != mask) return false;
    return true;
}

// ---------------------------------------------------------------------------------------
// Placement

bool MainMap::CheckContainerCanMatchedAll(BlockContainer& piece) {
    // Tests the piece where it is held now. A true result leaves the target cells in
    // tempMatchingBlocks and in each square; a false one can stop halfway with some of them set,
    // so they may be used only after true.
    tempMatchingBlocks.clear();
    Block* anchor = piece.firstBlock.Get();
    // Read before the loop below resets the matches of the piece's squares.
    BlockMap* anchorCell = anchor ? anchor->MatchingMapBlock() : nullptr;
    if (!anchorCell) return false;
    // The shift from shape to board comes from the anchor and holds for the other squares. Anchor
    // (0, 1) over cell (4, 5) gives 4 and 4, so square (1, 0) goes to cell (5, 4).
    int dr = anchorCell->location.rowIndex - anchor->location.rowIndex;
    int dc = anchorCell->location.cloumnIndex - anchor->location.cloumnIndex;
    for (auto& ref : piece.blocks) {
        Block* square = ref.Get();
        if (!square) return false;
        square->SetMatchingMapBlock(nullptr);
        int r = square->location.rowIndex + dr, c = square->location.cloumnIndex + dc;
        if (r < 0 || c < 0 || r >= maxRowCloumn || c >= maxRowCloumn) return false;
        BlockMap* target = GetBlockMap(r, c);
        // A halfFilled cell passes, as it may carry this piece's own shadow.
        if (!target || target->GetBlockState() == BlockState::filled) return false;
        square->SetMatchingMapBlock(target);
        tempMatchingBlocks.emplace_back(target);
    }
    return true;
}

bool MainMap::CheckCanMatchByMatrix(const BlockMap& cell, const ShapeMatrix& matrix) const {
    return CheckCanMatchByMatrix(cell.location.rowIndex, cell.location.cloumnIndex, matrix);
}

// r0 and c0 name the cell for the shape's top-left corner, whether or not a block is there. Row
// bits 0b11 moved by c0 = 4 ask for columns 4 and 5, and one bit in common with the filled row
// means a clash. The range check comes first because it keeps the row index on the board.
bool MainMap::CheckCanMatchByMatrix(int r0, int c0, const ShapeMatrix& matrix) const {
    int lastRow = matrix.LastFilledRow();
    if (lastRow < 0) return true;
    if (r0 < 0 || c0 < 0) return false;
    if (r0 + lastRow >= maxRowCloumn || c0 + matrix.LastFilledColumn() >= maxRowCloumn) return false;
    for (int i = 0; i <= lastRow; ++i)
        if ((matrix.RowBits(i) << c0) & filledRows[r0 + i]) return false;
    return true;
}

// Lists the cells under the shape's blocks, row by row, with the shape's corner on first. Whether
// they are filled is not tested, so check the fit beforehand. One cell off the board empties the
// whole result, so no caller gets part of a shape.
MainMap::CellList MainMap::GetCanMatchListByMatrix(const BlockMap& first, const ShapeMatrix& matrix) const {
    CellList out;
    int r0 = first.location.rowIndex, c0 = first.location.cloumnIndex;
    for (int i = 0; i < matrix.Rows(); ++i)
        for (int k = 0; k < matrix.Columns(); ++k) {
            if (!matrix.At(i, k)) continue;
            BlockMap* cell = GetBlockMap(r0 + i, c0 + k);
            if (!cell) {
                engine::LogError(
                    "Can't match by this firstBlock, plz check code logic in Func(CheckCanMatchByMatrix)");
                return {};
            }
            out.emplace_back(cell);
        }
    return out;
}

MainMap::CellList MainMap::GetCanMatchListByContainerFirstBlock(const BlockMap& first,
                                                                const ShapeMatrix& matrix) const {
    // Here first is the cell under the shape's first block in reading order, not under its corner.
    // With that block at (0, 1) and first at (4, 5), a block at (1, 0) lands on cell (5, 4).
    CellList out;
    int i0 = -1, j0 = -1;
    // The break leaves only the inner loop; the condition i0 < 0 ends the outer one.
    for (int i = 0; i < matrix.Rows() && i0 < 0; ++i)
        for (int j = 0; j < matrix.Columns(); ++j)
            if (matrix.At(i, j)) {
                i0 = i;
                j0 = j;
                break;
            }
    if (i0 < 0) return out;
    int r0 = first.location.rowIndex, c0 = first.location.cloumnIndex;
    for (int i = 0; i < matrix.Rows(); ++i)
        for (int j = 0; j < matrix.Columns(); ++j) {
            if (!matrix.At(i, j)) continue;
            BlockMap* cell = GetBlockMap(r0 + i - i0, c0 + j - j0);
            if (!cell) {
                engine::LogError(
                    "Can't match by this firstBlock, plz check code logic in "
                    "Func(GetCanMatchListByContainerFirstBlock)");
                return {};
            }
            out.emplace_back(cell);
        }
    return out;
}

bool MainMap::CheckContainerCanPlaceByMatrix(const ShapeMatrix& matrix) const {
    return FindFits(matrix, 1) > 0;
}

// Returns the number of fits but stops at limit, so a result equal to limit means that many or
// more. The first fit is the topmost, then the leftmost; without a fit the two outputs stay
// untouched.
int MainMap::FindFits(const ShapeMatrix& matrix, int limit, int* firstRow, int* firstColumn) const {
    const int n = maxRowCloumn;
    const int lastRow = matrix.LastFilledRow(), lastColumn = matrix.LastFilledColumn();
    if (n <= 0 || limit <= 0 || lastRow >= n || lastColumn >= n) return 0;
    if (lastRow < 0) {
        // A shape without blocks fits on every cell.
        if (firstRow) *firstRow = 0;
        if (firstColumn) *firstColumn = 0;
        return std::min(limit, n * n);
    }
    // One row of placements at a time: bit c0 of `blocked` is set when a block of the
    // shape placed at (r0, c0) would land on a filled cell.
    const uint32_t inside = (1u << (n - lastColumn)) - 1;
    int found = 0;
    for (int r0 = 0; r0 + lastRow < n; ++r0) {
        uint32_t blocked = 0;
        for (int i = 0; i <= lastRow; ++i) {
            const uint32_t filled = filledRows[r0 + i];
            // A block in shape column k hits filled column c when c0 is c - k, hence the shift to
            // the right by k: filled column 5 and k = 2 rule out c0 = 3. The step bits &= bits - 1
            // drops the lowest set bit, so only columns with a block are visited.
            for (uint32_t bits = matrix.RowBits(i); bits; bits &= bits - 1)
                blocked |= filled >> std::countr_zero(bits);
        }
        for (uint32_t fits = inside & ~blocked; fits; fits &= fits - 1) {
            if (found == 0) {
                if (firstRow) *firstRow = r0;
                if (firstColumn) *firstColumn = std::countr_zero(fits);
            }
            if (++found >= limit) return found;
        }
    }
    return found;
}

void MainMap::CheckContainerCanMatch(BlockContainer& piece) {
    piece.RestTipState();
    const ShapeMatrix* matrix = piece.transferMatrix.get();
    if (!matrix) return;
    // Only none, exactly one and more than one matter, so the scan stops at the second fit.
    int firstRow = -1, firstColumn = -1;
    int fits = FindFits(*matrix, 2, &firstRow, &firstColumn);
    if (fits == 0) {
        piece.InDisableState();
        return;
    }
    piece.InEnableState();
    // A single fit is handed to the piece as its tip. FindFits reports the cell of the shape's
    // corner, which is what GetCanMatchListByMatrix expects.
    if (fits == 1) {
        piece.SetCanTip(true);
        if (BlockMap* cell = GetBlockMap(firstRow, firstColumn))
            piece.AddToTipList(GetCanMatchListByMatrix(*cell, *matrix));
    }
}

void MainMap::CheckAllContainersCanMatch(const std::vector<engine::Ref<BlockContainer>>& pieces) {
    for (auto& piece : pieces)
        if (piece) CheckContainerCanMatch(*piece);
}

// ---------------------------------------------------------------------------------------
// Drag-time preview

void MainMap::AppendSplitRow(int row) {
    // Splits a full row at its first shadow cell, so that the clear can run outwards from there.
    // With the shadow at column 3 of 9, the groups are 3, 2, 1, 0 and 4 to 8. Without a shadow
    // flag stays -1: the left group is empty and the right one is the whole row.
    const CellList& cells = mapBlockList[row];
    int n = static_cast<int>(cells.size());
    int flag = -1;
    for (int c = 0; c < n && flag < 0; ++c)
        if (cells[c] && cells[c]->GetBlockState() == BlockState::halfFilled) flag = c;
    CellList left, right;
    left.reserve(flag + 1);
    right.reserve(n - flag - 1);
    for (int c = flag; c >= 0; --c) left.push_back(cells[c]);
    for (int c = flag + 1; c < n; ++c) right.push_back(cells[c]);
    canClearList.push_back(std::move(left));
    canClearList.push_back(std::move(right));
}

void MainMap::AppendSplitColumn(int column) {
    // Works like AppendSplitRow, with the upper group running up from the first shadow cell and
    // the lower one running down to the edge.
    int n = maxRowCloumn;
    int flag = -1;
    for (int r = 0; r < n && flag < 0; ++r) {
        BlockMap* cell = GetBlockMap(r, column);
        if (cell && cell->GetBlockState() == BlockState::halfFilled) flag = r;
    }
    CellList up, down;
    up.reserve(flag + 1);
    down.reserve(n - flag - 1);
    for (int r = flag; r >= 0; --r) up.emplace_back(GetBlockMap(r, column));
    for (int r = flag + 1; r < n; ++r) down.emplace_back(GetBlockMap(r, column));
    canClearList.push_back(std::move(up));
    canClearList.push_back(std::move(down));
}

void MainMap::CheckFullFilled(BlockContainer& piece) {
    // StopHighLight goes through canClearList, so it has to run before the list is emptied, or the
    // old cells would stay lit.
    StopHighLight();
    canClearList.clear();
    // Tells the end of an earlier clear animation that a newer preview owns the highlights now.
    ++previewGeneration;

    int rows[kMaxSide], columns[kMaxSide];
    int rowCount = 0, columnCount = 0;
    // The bit sets note lines already taken, so a piece with three squares in one row adds that
    // row once. Only lines under the piece are collected, as its shadow cannot complete others.
    uint32_t seenRows = 0, seenColumns = 0;
    for (auto& ref : piece.matchingMapBlocks) {
        BlockMap* cell = ref.Get();
        if (!cell) continue;
        int r = cell->location.rowIndex, c = cell->location.cloumnIndex;
        if (r < 0 || c < 0 || r >= maxRowCloumn || c >= maxRowCloumn) continue;
        if (!(seenRows & (1u << r))) {
            seenRows |= 1u << r;
            rows[rowCount++] = r;
        }
        if (!(seenColumns & (1u << c))) {
            seenColumns |= 1u << c;
            columns[columnCount++] = c;
        }
    }
    // The occupied masks include the shadow, so a line counts as full before the drop.
    for (int i = 0; i < rowCount; ++i)
        if (IsRowOccupied(rows[i])) AppendSplitRow(rows[i]);
    for (int i = 0; i < columnCount; ++i)
        if (IsCloumnOccupied(columns[i])) AppendSplitColumn(columns[i]);

    // Set again by CheckFullFilledInSudoku when a square is full; it later decides whether a clear
    // plays at once or cell by cell.
    sudokuClear = false;
    if (hasSudoku) CheckFullFilledInSudoku();
    ShowHighLight();
}

void MainMap::CheckFullFilledInSudoku() {
    // Every square, wherever the piece is: a square still full of obstacles after a
    // clear is found again.
    for (int k = 0; k < static_cast<int>(sudokuList.size()); ++k) {
        if (!IsSquareOccupied(k)) continue;
        canClearList.push_back(sudokuList[k]);
        sudokuClear = true;
    }
}

// Only filled cells light up, so the shadow cells of a group stay dark during the drag.
// AddToFinalList calls this again for the drop, and cells that have become filled by then light up
// too.
void MainMap::ShowHighLight() {
    for (auto& group : canClearList)
        for (auto& cell : group)
            if (cell && cell->GetBlockState() == BlockState::filled) cell->ShowHighLight();
}

void MainMap::StopHighLight() {
    for (auto& group : canClearList)
        for (auto& cell : group)
            if (cell) cell->StopHighLight();
}

// ---------------------------------------------------------------------------------------
// Drop-time clearing

void MainMap::AddToFinalList() {
    ShowHighLight();
    clearList.clear();
    clearCount = 0;
    // One bit for each cell already taken. When a full row and a full column cross on a 9 x 9
    // board, the shared cell stays in the row's group, which comes first, and is left out of the
    // column's: 9 + 8 = 17 cells.
    uint32_t taken[kMaxSide] = {};
    for (auto& group : canClearList) {
        // A line split in two scores 0.5 for each part and so adds up to 1. A split at the last
        // cell gives one whole part and an empty one, which is 1 again.
        if (!group.empty()) clearCount += static_cast<int>(group.size()) < maxRowCloumn ? 0.5f : 1.0f;
        CellList remaining;
        remaining.reserve(group.size());
        for (auto& ref : group) {
            BlockMap* cell = ref.Get();
            if (!cell) continue;
            int r = cell->location.rowIndex, c = cell->location.cloumnIndex;
            if (r < 0 || r >= kMaxSide || c < 0 || c >= kMaxSide) continue;
            if (taken[r] & (1u << c)) continue;
            taken[r] |= 1u << c;
            remaining.push_back(ref);
        }
        clearList.push_back(std::move(remaining));
    }
    canClearList.clear();
}

void MainMap::ClearBlocks() {
    // Works on the groups left by the latest check. They are used up here, so a second call
    // without a new check finds nothing and sets canClear to false.
    AddToFinalList();
    canClear = !clearList.empty();
    if (canClear) DoClearBlockList();
}

void MainMap::DoClearBlockList() {
    // Each group gets its own sequence, so the groups play side by side. One full square makes the
    // row and column groups play all at once too.
    for (auto& group : clearList) DoClearBlocksStep(group, sudokuClear);
}

void MainMap::DoClearBlocksStep(const CellList& blockList, bool withSquare) {
    // The board is final here; the animation only follows it, with each cell's effect
    // chosen now: a quick next drop may fill a cleared cell before its turn comes.
    std::vector<int> left;
    left.reserve(blockList.size());
    for (auto& cell : blockList) {
        // A null cell still adds an entry below, which keeps left[i] in step with blockList[i].
        if (cell) cell->MiniusClearCount(1);
        left.push_back(cell ? cell->clearCount : 0);
    }

    engine::SequencePtr seq = engine::Sequence::Create();
    seq->SetTarget(this);
    sequence = seq;
    if (!withSquare) {
        // Cell by cell, spreading outwards from the dropped piece.
        for (size_t i = 0; i < blockList.size(); ++i) {
            // Reference and count are captured by value, because the local vector is gone when the
            // callback runs. Cell i starts after i steps.
            seq->AppendCallback([cell = blockList[i], count = left[i]] {
                if (BlockMap* c = cell.Get()) c->PlayClearedAnim(count);
            });
            seq->AppendInterval(kClearStepSeconds);
        }
    } else {
        seq->AppendCallback([cells = blockList, left] {
            for (size_t i = 0; i < cells.size(); ++i)
                if (BlockMap* c = cells[i].Get()) c->PlayClearedAnim(left[i]);
        });
    }
    seq->AppendInterval(kClearTailSeconds);
    // The sequence holds its callback, so a strong pointer inside the callback would make the
    // sequence keep itself alive.
    std::weak_ptr<engine::Sequence> weak = seq;
    engine::Ref<MainMap> self(this);
    uint64_t generation = previewGeneration;
    seq->AppendCallback([self, weak, generation] {
        MainMap* map = self.Get();
        if (!map) return;
        // A newer preview has raised the generation and may have lit its own cells, which must
        // stay lit.
        if (map->previewGeneration == generation) map->StopHighLight();
        // The member holds the sequence started last; the end of another group's sequence must not
        // drop it.
        if (map->sequence && map->sequence == weak.lock()) map->sequence.reset();
    });
}

// ---------------------------------------------------------------------------------------
// Silent variants for generated boards

int MainMap::CheckFullFilledGetClearCount(const CellList& placed) {
    // Judges rows and columns by clearCount and lists them whole, since no animation has to spread
    // from the drop. Only lines through placed cells are tested, while the squares are all tested
    // through the occupied masks. The groups stay in canClearList, where FindMakeClearBlock picks
    // them up.
    canClearList.clear();
    auto noEmpty = [](const CellList& cells) {
        // std::all_of is true for an empty list, so a line without cells has to be ruled out
        // first.
        return !cells.empty() && std::all_of(cells.begin(), cells.end(), [](const engine::Ref<BlockMap>& c) {
            return c && c->clearCount != 0;
        });
    };
    uint32_t rows = 0, columns = 0;
    for (const auto& ref : placed)
        if (const BlockMap* c = ref.Get()) {
            const int r = c->location.rowIndex, k = c->location.cloumnIndex;
            if (r >= 0 && r < kMaxSide) rows |= 1u << r;
            if (k >= 0 && k < kMaxSide) columns |= 1u << k;
        }
    for (int r = 0; r < maxRowCloumn; ++r) {
        if (!(rows & (1u << r))) continue;
        CellList row = GetEntireRowList(r);
        if (noEmpty(row)) canClearList.push_back(std::move(row));
    }
    for (int c = 0; c < maxRowCloumn; ++c) {
        if (!(columns & (1u << c))) continue;
        CellList column = GetEntireCloumnList(c);
        if (noEmpty(column)) canClearList.push_back(std::move(column));
    }
    if (hasSudoku) CheckFullFilledInSudoku();
    return static_cast<int>(canClearList.size());
}

bool MainMap::FindMakeClearBlock(BlockMap& cell, const ShapeMatrix& matrix, int needClearCount) {
    // The shape must fit here, because a failed try sets its cells to 0 whatever they held before.
    // SetClearCount also updates the masks that the square test reads. With needClearCount 0 the
    // try cannot fail and the placement stays.
    CellList cells = GetCanMatchListByMatrix(cell, matrix);
    for (auto& c : cells) c->SetClearCount(1);
    if (CheckFullFilledGetClearCount(cells) < needClearCount) {
        for (auto& c : cells) c->SetClearCount(0);
        return false;
    }
    // A cell in a row and a column that both clear loses one clear, as in a real drop.
    uint32_t lowered[kMaxSide] = {};
    for (auto& group : canClearList)
        for (auto& ref : group) {
            BlockMap* c = ref.Get();
            if (!c) continue;
            const int r = c->location.rowIndex, k = c->location.cloumnIndex;
            if (r < 0 || r >= kMaxSide || k < 0 || k >= kMaxSide || (lowered[r] & (1u << k))) continue;
            lowered[r] |= 1u << k;
            // An obstacle with count 2 goes to 1 and stays filled; a block with count 1 goes to 0
            // and frees its cell.
            c->MiniusClearCount(1);
        }
    return true;
}

BlockMap* MainMap::FindPlaceBlockRandomly(const ShapeMatrix& matrix, const CellList& emptyBlocks,
                                          bool findClear) {
    // Tries the cells in random order, each list entry at most once, and takes the first that
    // serves. Null means that none did, and the blocks placed for the tries have been taken back.
    int count = static_cast<int>(emptyBlocks.size());
    std::vector<bool> tried(count, false);
    int triedCount = 0;
    engine::Random& random = app().random();
    while (triedCount < count) {
        // An index already tried is drawn again; as triedCount is below count, an untried one is
        // still left to find.
        int index = random.Range(0, count);
        while (tried[index]) index = random.Range(0, count);
        BlockMap* cell = emptyBlocks[index].Get();
        if (cell && CheckCanMatchByMatrix(*cell, matrix)) {
            if (!findClear) {
                // No clear is asked for, but a group that happens to become full is still cleared.
                FindMakeClearBlock(*cell, matrix, 0);
                return cell;
            }
            // Two groups are preferred to one on the same cell only: a cell with one group wins
            // over a later cell with two. A failed first try takes its blocks back, so the second
            // starts from the same board.
            if (FindMakeClearBlock(*cell, matrix, 2) || FindMakeClearBlock(*cell, matrix, 1)) return cell;
        }
        tried[index] = true;
        ++triedCount;
    }
    return nullptr;
}

}  // namespace ninefold
