#pragma once
// The obstacle challenge's map generator: fills a classic board with a mirror-symmetric
// pattern of blocks and obstacles, then finds three shapes that each clear at least one
// group when placed in turn, and remembers where. It works on a live board and draws from
// the application's random source, so the same seed gives the same level.
//
// Every loop has a cap (Caps); a generation that reaches one fails, and the board is
// cleared. A shape is recorded only where it clears; a shape with no clearing place is not
// placed at all. After every obstacle and its mirror the complete rows and squares are
// cleaned up as the fill does, so the saved board starts with none.
#include <vector>

#include "board/Location.h"
#include "board/MainMap.h"
#include "modes/DataLevelInfo.h"
#include "modes/LevelConfigOperator.h"
#include "pieces/DataBlockStyles.h"

namespace ninefold {

class MapGenerator {
  public:
    struct Caps {
        int fillSteps = 400;      // cells set by the fill
        int obstacleSteps = 400;  // obstacles set
        int shapeDraws = 400;     // shapes drawn for one piece
    };

    MainMap* mainMap = nullptr;
    std::vector<float> filledSpacesPercent = {0.2f, 0.3f, 0.4f, 0.5f};
    std::vector<float> obstacleFilledPercent = {0.5f, 0.6f};
    DataBlockStyles dataBlockStyles;
    std::vector<int> containerIds;
    std::vector<Location> targetLoc;
    Caps caps;

    explicit MapGenerator(MainMap* map) : mainMap(map) {}

    void ClearMap();
    bool GenerateLevel(int gameMode, int containersCount);
    // False when a loop reached its cap.
    bool GenerateMap(bool addObstacle);
    bool FillBlocksInRange(bool YMirror);
    bool AddObstacleInRange(bool YMirror);
    BlockMap* MirrorCopyY(BlockMap& copyBlock);
    BlockMap* MirrorCopyX(BlockMap& copyBlock);
    MainMap::CellList ClearFilledBlocksInMainMap();
    MainMap::CellList ClearFilledBlocksInSudoku();
    bool GenerateCanClearContainers(int count, std::vector<int>& ids, std::vector<Location>& targetLoc);

  private:
    BlockMap* Mirror(BlockMap& cell, bool YMirror);
    int ObstacleCount() const;
    bool HasCompleteRowOrSquare() const;
};

class LevelGenerator {
  public:
    MainMap* mainMap = nullptr;
    MapGenerator mapGenerator;
    LevelConfigOperator configOperator;

    explicit LevelGenerator(MainMap* map) : mainMap(map), mapGenerator(map) {}

    // Obstacle challenge (4) only: generates three pieces and saves the level as level
    // levelId under the obstacle levels' path of configOperator.levelPath. False when
    // nothing was written.
    bool CreateLevelAndSave(int levelMode, int levelId);
    DataLevelInfo GetLevelInfo() const;
    void ClearMap() { mapGenerator.ClearMap(); }
};

}  // namespace ninefold
