#pragma once
// The game of the guide: one prepared board and one piece per step, read from
// "Config/TutorialsLevels/TutorialsLevel" + (step + 1). A drop counts only when it
// empties the board: every filled cell and every cell of the piece lies in a row,
// column or square that the drop completes. After such a drop the board clears, its
// points pop up, and the guide is asked for its next step 1.5 s later; no new piece
// comes, there is no game over and nothing is stored: no points, no play count, no prop.
//
// The guide (UITipHelp) owns this game, builds its board and sets the two callbacks;
// without them the game still plays, it only asks nobody for the next step.
#include <functional>
#include <vector>

#include "board/Location.h"
#include "modes/GameLevelLogic.h"
#include "modes/LevelConfigOperator.h"

namespace ninefold {

class GameTutorial : public GameLevelLogic {
  public:
    static constexpr float kNextStepSeconds = 1.5f;

    LevelConfigOperator configOperator;
    // Asks the guide to show its next step after the delay in seconds.
    std::function<void(float)> showNextTutorial;
    // A piece of the step is being dragged: the guide stops its looping hint.
    std::function<void()> stopHintLoop;

    explicit GameTutorial(MainMap* mainMap);

    // Lays step index (0 to 3): the board and the first piece of its file, in the first
    // tray slot. A missing or unreadable file falls back to the first step's; false, with
    // an error line naming the resource, when no board with a filled cell or no known
    // piece (1 to 43) is left, and then the board and tray are empty.
    bool LoadLevel(int index);

    // The before-match check: refuses the drop in hand (isMatch false, the board's
    // highlight and the piece's shadow gone) unless it empties the board.
    void CheckDropEmptiesBoard();
    // Whether the drop previewed on the board (its completable groups, from
    // CheckFullFilled) empties it: every filled cell and every cell of piece lies in one
    // of the groups.
    static bool DropEmptiesBoard(const MainMap& map, const std::vector<Location>& pieceCells);
    // The older rule by sizes: the groups' cell counts added up (a cell in a row and a
    // column counts twice) reach the number of filled cells. Kept to show where it errs.
    static bool GroupSizesCoverBoard(const MainMap& map);

    bool CheckGameOver() override { return false; }
    void DoInGameOver() override {}
    void SaveData() override {}
    void MatchLogic() override;
    void NextRound() override;

    int loadedStep() const { return loadedStep_; }

  private:
    int loadedStep_ = -1;
};

}  // namespace ninefold
