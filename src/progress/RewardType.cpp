/*
 * Maps a reward code to its sprite name: the three coin codes share one sprite, while Key and Prop
 * fall to the default, which logs and returns nothing.
 */
#include "progress/RewardType.h"

#include "engine/Log.h"

namespace ninefold {

std::optional<std::string> RewardType::GetIcon(int type) {
    switch (type) {
        case fewCoins:
        case greatCoins:
        case Coin:
            return "coin_x128";
        case Prop_Rotate:
            return "icon_rotation";
        case Prop_Refresh:
            return "icon_shuffle";
        default:
            break;
    }
    engine::LogError("Reward_GetIcon wrong.");
    return std::nullopt;
}

}  // namespace ninefold
