#pragma once
// The game's analytics events: game happenings become named events of the analytics
// facade (AnalyticsManager), a few of them also attribution events (VornAttribution).
// Beside the events it keeps, in the player's store, the number of finished games and
// the two first-game flags. Every event is also kept in memory, in order, and written to
// the debug log under its name.
#include <string>
#include <vector>

#include "runtime/GameMode.h"
#include "runtime/PropType.h"
#include "runtime/Singleton.h"

namespace ninefold {

class BlockAnalytics : public Singleton<BlockAnalytics> {
  public:
    // Keys of the player's store.
    static constexpr const char* kPrefsCompleteGame = "Prefs_CompleteGame";
    static constexpr const char* kFirstGameStart = "first_game_start";
    static constexpr const char* kFirstGameComplete = "first_game_complete";
    // Finished games assumed for a player who played before the count was kept.
    static constexpr int kEarlierPlayerCompleteGames = 50;
    // Running time of the application (seconds) that sends "playgame_20minute".
    static constexpr double kPlayGame20MinuteSeconds = 1200;

    struct Event {
        std::string name;
        std::string value;  // a number's or a text's value as text; empty for none
    };
    // Every event logged so far in this Application.
    std::vector<Event> events;

    // The player had started no game when the application started.
    bool isNewPlayer = false;
    // Finished games (stored).
    int completeGame = 0;
    // "playgame_20minute" was sent in this run.
    bool playgame20minute = false;

    // Once at start-up, after the player's records are loaded: decides isNewPlayer,
    // loads (and stores) the finished-game count and starts attribution. Operations
    // that need this state run it themselves if start-up did not.
    void Init();

    // Classic games.
    void StartClassicLevel();
    // The classic result was left: "Level_Complete" with the score, the score band
    // reached, then the first-game and finished-game bookkeeping.
    void FinishClassicLevel(int score);
    void RestartClassicLevel();
    // "BestScore" with "{min}_{min + 100}"; sectionMinScore is the score rounded down
    // to a multiple of 100.
    void LogBestScoreRecord(int sectionMinScore);

    // Daily challenges, with the day's level id.
    void StartDailyLevel(GameMode mode, int id);
    void FinishDailyLevel(GameMode mode, int id);
    void FailDailyLevel(GameMode mode, int id);
    void RestartDailyLevel(GameMode mode, int id);

    // Picture levels.
    void StartJigsawLevel(int id);
    void FinishJigsawLevel(int id);
    void FailJigsawLevel(int id);

    // Once per player: the first game started by a player who had never played, and
    // the first game finished after it.
    void FirstGameStart();
    void FirstGameComplete();
    // One more finished (or failed, or restarted) game, stored at once.
    void SetCompleteGame();
    int GetCompleteGame();

    void LogGuideStart(int id);
    void LogGuideComplete(int id);
    // "RVRevive:Watch" when the revive video is asked for, "RVRevive:Finished" when it
    // was watched.
    void LogRVRevive(const std::string& action);
    // The key itself is the event ("VideoRevive:True").
    void LogOptionSetting(const std::string& key);
    void LogDailyTipClickTimes();
    // "PropUse_" and the prop's name.
    void LogUseProp(PropType prop);
    // "PropGet_{prop}_Coin" when paid with coins, else "PropGet_{prop}_Ad".
    void LogGetProp(PropType prop, bool useCoin);

    static std::string UsePropEventName(PropType prop);
    // A mode's name cut before its last capital C: "Score" for ScoreChallenge.
    static std::string ModeName(GameMode mode);
    // Group key of a daily level ("C2_01" for collect level 37); empty, with an error
    // line, for a mode that has no challenge group.
    static std::string ChallengeGroup(GameMode mode, int id);
    // Index key of a level: "L00037".
    static std::string LevelKey(int id);

    bool Logged(const std::string& name) const;

  protected:
    // The 20-minute check of every frame.
    void Update() override;

  private:
    void Record(const std::string& name);
    void Record(const std::string& name, double value);
    void Record(const std::string& name, const std::string& value);
    void Keep(const std::string& name, const std::string& value);
    void EnsureInit();

    bool initialised_ = false;
};

}  // namespace ninefold
