#pragma once
// The generator of collect and clear boards. It plants a winning plan (three pieces, their
// places and the groups each completes), fills those groups, adds filler and obstacles by
// the level's place on the ramp, and for the collect challenge puts cherries on plain cells
// that the plan clears. It promises nothing: the checks decide whether the board can be
// won and how hard it is. Pure: one seed gives one board, on any thread.
#include <cstdint>
#include <string>

#include "tools/LevelRules.h"

namespace ninefold {

struct ChallengeKnobs {
    // From 0 (level 1) to 1 (the last level of the ramp).
    double ramp = 0;
};

struct GeneratedChallenge {
    bool made = false;
    std::string fault;  // why nothing was made
    ChallengeLevel level;
    std::vector<LevelStep> plan;
};

GeneratedChallenge GenerateChallenge(LevelMode mode, uint64_t seed, ChallengeKnobs knobs);

// The level file's text: "[MapData]" and nine rows of digits, "[ContainersData]" and one
// "Container_" + id line per piece, and for the collect challenge "[CollectItemLocation]"
// and one "(row,column)" line per cherry, both counted from 1; every line ends with a line
// feed.
std::string ChallengeLevelText(const ChallengeLevel& level);

}  // namespace ninefold
