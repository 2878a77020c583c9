#pragma once
// The game's analytics events. Until the analytics back end is in place the events are
// kept in memory, in order, and written to the debug log under their event names.
#include <string>
#include <vector>

#include "pieces/PropType.h"
#include "shell/Singleton.h"

namespace ninefold {

class BlockAnalytics : public Singleton<BlockAnalytics> {
  public:
    struct Event {
        std::string name;
        std::string value;
    };
    // Every event logged so far in this Application.
    std::vector<Event> events;

    // "PropUse_" and the prop's name.
    void LogUseProp(PropType prop);
    // "PropGet_{prop}_Coin" when paid with coins, else "PropGet_{prop}_Ad".
    void LogGetProp(PropType prop, bool useCoin);
    // A classic game's result was left: "Level_Complete" with the score, then the
    // score band reached.
    void FinishClassicLevel(int score);
    // "BestScore" with "{min}_{min + 100}".
    void LogBestScoreRecord(int sectionMinScore);

    static std::string UsePropEventName(PropType prop);
    bool Logged(const std::string& name) const;

  private:
    void Record(std::string name, std::string value = {});
};

}  // namespace ninefold
