#pragma once
// A player of the classic game that needs no person: it reads the board and the pieces
// on offer from the screen, lets BotBrain choose, and makes the move with the pointer
// events of a finger (press on the piece, drag in steps, let go), with the frames in
// between that a finger's drag spans. It goes from the home screen into a game, through
// the end of a game (a revive when a video is ready, else a new game), and can send the
// game to the background every few turns, as a phone's player does.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bot/BotBrain.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace engine {
class Application;
class GameObject;
}  // namespace engine

namespace ninefold {

class BlockContainer;
class GameSudoku;
class MainMap;
class UIControl;
class UIGame;

struct BotStats {
    int games = 0;            // games that reached their end
    long long turns = 0;      // moves made (drops and moves into the box)
    std::vector<int> scores;  // the final score of every finished game
    int revives = 0;
    int turnedDrops = 0;  // drops of a piece the bot turned first
    int boxMoves = 0;
    int saves = 0;   // trips to the background
    int misses = 0;  // moves the game did not take and that were tried again
    // Moves after which the board differed from what the bot's picture of the rules
    // predicted (a fault of the game or of the picture).
    int disagreements = 0;
    // Seconds of the host's clock: choosing moves, the game's handling of the pointer
    // events, and the frames (everything a frame runs: animations, effects, screens).
    double thinkSeconds = 0;
    double logicSeconds = 0;
    double frameSeconds = 0;

    int BestScore() const;
    double MeanScore() const;
};

class BotPlayer {
  public:
    struct Options {
        // Pointer moves from the press to the target.
        int dragSteps = 6;
        // Length of one frame of game time.
        float frameSeconds = 1.0f / 60.0f;
        // Every this many moves the game goes to the background and back (0: never).
        int turnsPerSave = 0;
        // Take the revive of the result screen when a video is ready.
        bool takeRevive = true;
        // A careless player: any legal move, drawn from seed. Its games are short.
        bool randomMoves = false;
        uint64_t seed = 1;
    };

    enum class TurnResult {
        played,    // a move was made
        gameOver,  // the game has ended: nothing more to play
        stuck,     // the game is running but takes no move (a fault: see lastError)
    };

    BotPlayer(engine::Application& app, Options options);

    // From wherever the game stands: home's Play (or Continue), until a classic game is on
    // the screen and takes moves. False, with lastError, when that does not happen.
    bool EnterGame();
    // Waits until the game takes a move, chooses one and plays it.
    TurnResult PlayTurn();
    // After the game ended: waits for the result screen and takes the revive (the game
    // goes on: true, revived set), or counts the game and, with startNext, starts a new
    // one (true; the turns count again). False with lastError when the result screen
    // never comes or does not answer.
    bool FinishGame(bool& revived, bool startNext = true);
    // Plays until games have finished (each counted in stats, the new game started), or
    // stop answers true. False with lastError on a fault.
    bool PlayGames(int games, const std::function<bool()>& stop = {});
    // The game goes to the background and comes back: the game is stored.
    void SaveByBackground();

    // Where the finger must be for the lifted piece to lie with its first square on the
    // cell (anchorRow, anchorColumn), or on the save box; the piece floats above the finger.
    static engine::Vec2 FingerFor(engine::Application& app, MainMap& map, const BlockContainer& piece,
                                  bool toBox, int anchorRow, int anchorColumn);

    // What the bot sees now: the board, the tray, the box and the turns it can pay for.
    BotSituation ReadSituation() const;
    BotBoard ReadBoard() const;
    GameSudoku* Game() const;
    // The game on the screen has ended (its end sequence may still run).
    bool GameOver() const;
    int CurrentScore() const;
    int TurnsThisGame() const { return turnsThisGame_; }
    // The score when the bot entered the current game (a resumed game's stored score).
    int StartScore() const { return startScore_; }
    // Whether the current game was resumed from a stored one.
    bool ResumedGame() const { return resumed_; }

    const BotStats& stats() const { return stats_; }
    const BotBrain& brain() const { return brain_; }
    const std::string& lastError() const { return lastError_; }
    // The boards of the first disagreement, or empty.
    const std::string& firstDisagreement() const { return firstDisagreement_; }

    // Called when a game is on the screen: entered from home (maybe continued) or begun
    // after the last one ended.
    std::function<void(const BotPlayer&)> onGameStart;
    // Called after every move, at every trip to the background (with the score stored)
    // and at the end of every game.
    std::function<void(const BotPlayer&)> onTurn;
    std::function<void(const BotPlayer&, int storedScore)> onSave;
    std::function<void(const BotPlayer&, int finalScore, int turns)> onGameEnd;

  private:
    UIControl* Hub() const;
    UIGame* Screen() const;
    MainMap* Map() const;
    // Steps one frame and counts its time.
    void Frame();
    // Steps frames until ready() holds, at most maxSeconds of game time.
    bool WaitFor(const std::function<bool()>& ready, float maxSeconds);
    bool ReadyForMove() const;
    void Tap(engine::Vec2 screen);
    void TapObject(const engine::GameObject* object);
    engine::Vec2 ScreenOf(engine::Vec2 world) const;
    engine::Vec2 ScreenPointOf(const engine::GameObject& object) const;
    // The pieces as ReadSituation lists them: tray first, in slot order.
    std::vector<BlockContainer*> TrayPieces() const;
    BlockContainer* BoxPiece() const;
    bool Play(const BotMove& move);
    void CheckPrediction(const BotSituation& before, const BotMove& move);
    BotMove ChooseAtRandom(const BotSituation& situation);
    bool TurnPiece(BlockContainer& piece, int quarterTurns, const ShapeMatrix& expected);
    bool SwitchRotationOn();
    void DragPiece(BlockContainer& piece, bool toBox, int row, int column);
    void Fail(std::string what);

    engine::Application& app_;
    Options options_;
    BotBrain brain_;
    BotStats stats_;
    std::string lastError_;
    std::string firstDisagreement_;
    int turnsThisGame_ = 0;
    int startScore_ = 0;
    engine::Random careless_;
    bool resumed_ = false;
};

}  // namespace ninefold
