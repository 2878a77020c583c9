#pragma once
// The texts of the game's reminders: every term whose key holds "NOTICE", in the terms
// table's order, handed out one at a time at random, in the language shown then.
#include <string>
#include <vector>

namespace ninefold {

class GameNotification {
  public:
    static constexpr const char* kNoticeMark = "NOTICE";

    // Reads the reminder terms of the running application's table.
    GameNotification();

    std::vector<std::string> noticeMesgTerm;

    void Init();
    // One of the reminder texts, chosen with the game's random draws; empty when the
    // table has no reminder term.
    std::string GetRandomTranslatedMesg() const;
};

}  // namespace ninefold
