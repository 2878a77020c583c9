// The four shipped boards of the guide, read through the game's own reader and laid on
// the guide's board: each is solved by exactly the one drop it teaches, which empties
// the board, and the marks the guide shows are that drop's cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "modes/GameTutorial.h"
#include "modes/LevelConfigOperator.h"
#include "pieces/BlockContainer.h"
#include "runtime/DataConfig.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "ui/UITipHelp.h"

namespace {

using namespace ninefold;

struct Board {
    int shape;
    int turns;                    // clockwise quarter turns before the drop
    std::vector<Location> cells;  // the one accepted drop
};

// The drop each board teaches: a row; a row and a column; a square; a turned piece.
const Board kBoards[UITipHelp::kBoardSteps] = {
    {3, 0, {{4, 3}, {4, 4}, {4, 5}}},
    {1, 0, {{4, 4}}},
    {1, 0, {{4, 4}}},
    {21, 1, {{3, 3}, {4, 3}, {5, 3}, {5, 4}, {5, 5}}},
};

std::string ShippedText(int step) {
    const auto file = std::filesystem::path(NINEFOLD_TEST_RESOURCES) /
                      (std::string(DataConfig::Res_TutorialLevelPath) + std::to_string(step + 1) + ".txt");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Location> Sorted(std::vector<Location> cells) {
    std::sort(cells.begin(), cells.end(), [](Location a, Location b) {
        return a.rowIndex != b.rowIndex ? a.rowIndex < b.rowIndex : a.cloumnIndex < b.cloumnIndex;
    });
    return cells;
}

TEST(TutorialBoards, KeepTheTextFormatsLimits) {
    for (int step = 0; step < UITipHelp::kBoardSteps; ++step) {
        SCOPED_TRACE("board " + std::to_string(step + 1));
        const std::string text = ShippedText(step);
        EXPECT_EQ(text.find('\r'), std::string::npos) << "line feeds only";
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        std::vector<std::string> lines;
        std::stringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[0], "[MapData]");
        for (int r = 1; r <= 9; ++r) {
            ASSERT_EQ(lines[r].size(), 9u) << lines[r];
            EXPECT_EQ(lines[r].find_first_not_of("01"), std::string::npos) << lines[r];
        }
        EXPECT_EQ(lines[10], "[ContainersData]");
        EXPECT_EQ(lines[11], "Container_" + std::to_string(kBoards[step].shape));
        std::string fault;
        auto level = LevelConfigOperator::ReadLevelText(text, fault);
        ASSERT_TRUE(level) << fault;
        ASSERT_EQ(level->containerInfos.size(), 1u);
        EXPECT_EQ(level->containerInfos.at(0).styleId, kBoards[step].shape);

        // No row, column or square is complete before the drop.
        const auto& m = level->dataMap.mapInfo;
        for (int i = 0; i < 9; ++i) {
            int row = 0, column = 0, square = 0;
            for (int j = 0; j < 9; ++j) {
                row += m[i][j] > 0;
                column += m[j][i] > 0;
                square += m[(i / 3) * 3 + j / 3][(i % 3) * 3 + j % 3] > 0;
            }
            EXPECT_LT(row, 9);
            EXPECT_LT(column, 9);
            EXPECT_LT(square, 9);
        }
    }
}

// Every anchor cell, unturned and (for the fourth board) after one, two and three turns:
// the piece's cells are previewed on the guide's board as a drag does, and both rules
// judge the drop.
TEST(TutorialBoards, EachIsSolvedByExactlyItsOneDropWhichEmptiesTheBoard) {
    testing_support::GameHarness h;
    UIControl* hub = BuildGameScene(h.app());
    h.StepSeconds(0.5f);
    hub->ShowUITipHelp();
    h.StepSeconds(0.5f);
    UITipHelp* help = hub->uiTipHelp.Get();
    ASSERT_TRUE(help);
    MainMap& map = *help->mainMap;
    GameTutorial& game = *help->levelTutorial;

    for (int step = 0; step < UITipHelp::kBoardSteps; ++step) {
        SCOPED_TRACE("board " + std::to_string(step + 1));
        ASSERT_TRUE(game.LoadLevel(step));
        ASSERT_EQ(game.Containers().size(), 1u);
        BlockContainer& piece = *game.Containers().front();
        ASSERT_EQ(piece.id, kBoards[step].shape);
        ShapeMatrixPtr matrix = piece.transferMatrix;
        std::vector<std::pair<int, std::vector<Location>>> accepted;  // turns, cells
        for (int turns = 0; turns < (step == 3 ? 4 : 1); ++turns) {
            for (int row = 0; row < 9; ++row)
                for (int column = 0; column < 9; ++column) {
                    std::vector<engine::Ref<BlockMap>> cells;
                    std::vector<Location> at;
                    bool fits = true;
                    for (int r = 0; r < matrix->Rows() && fits; ++r)
                        for (int c = 0; c < matrix->Columns() && fits; ++c) {
                            if (!matrix->At(r, c)) continue;
                            BlockMap* cell = map.GetBlockMap(row + r, column + c);
                            fits = cell && cell->GetBlockState() == BlockState::unfilled;
                            if (fits) {
                                cells.emplace_back(cell);
                                at.push_back(cell->location);
                            }
                        }
                    if (!fits) continue;
                    for (auto& cell : cells) cell->ShowMatchShadowImage(nullptr);
                    piece.matchingMapBlocks = cells;
                    map.CheckFullFilled(piece);
                    const bool empties = GameTutorial::DropEmptiesBoard(map, at);
                    EXPECT_EQ(GameTutorial::GroupSizesCoverBoard(map), empties)
                        << "the rules disagree at (" << row << ", " << column << ") after " << turns
                        << " turns";
                    if (empties) accepted.emplace_back(turns, Sorted(at));
                    map.StopHighLight();
                    piece.HideShadowImage();
                }
            matrix = BlockContainer::MatrixTransfer(*matrix);
        }
        ASSERT_EQ(accepted.size(), 1u) << "exactly one drop";
        EXPECT_EQ(accepted[0].first, kBoards[step].turns);
        EXPECT_EQ(accepted[0].second, Sorted(kBoards[step].cells));
        if (step > 0) {
            EXPECT_EQ(accepted[0].second, Sorted(UITipHelp::HintCells(step))) << "the marks show it";
        }
    }
}

}  // namespace
