#pragma once
// One phase of the phase rewards, and the reader of the table of phases
// ("Config/RewardConfig/PhaseRewardConfig": a JSON array, element 0 is phase 1).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ninefold {

struct PhaseRewardConfig {
    // Running total of classic points at which this phase begins.
    int score = 0;
    // Classic points for one gift in this phase.
    int target = 0;
    // What a gift holds; "prop" is the number of props.
    std::map<std::string, int> rewards;

    // The phases of a table text, or nothing (with an error line naming the fault) when
    // the text is not a table of phases: every element an object whose score, target
    // and reward counts are integers of at least 0, a "prop" count of at least 1 where
    // given, and phases that begin in order.
    static std::optional<std::vector<PhaseRewardConfig>> ParseTable(std::string_view text);
};

}  // namespace ninefold
