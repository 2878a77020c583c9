#pragma once
// A reward paid to the player: a kind (a RewardType code) and an amount.
#include <optional>
#include <string>
#include <vector>

#include "progress/RewardType.h"

namespace ninefold {

struct DataReward {
    int type = 0;
    int count = 0;

    // The sprite of the reward's kind (see RewardType::GetIcon).
    std::optional<std::string> icon() const { return RewardType::GetIcon(type); }
};

// Rewards grouped under one kind.
struct DataRewardPack {
    int type = 0;
    std::vector<DataReward> rewards;
};

}  // namespace ninefold
