#pragma once
// The kinds of reward, as integer codes, and the sprite that shows each. Every code up
// to Coin is paid as coins.
#include <optional>
#include <string>

namespace ninefold {

struct RewardType {
    static constexpr int fewCoins = 9998;
    static constexpr int greatCoins = 9999;
    static constexpr int Coin = 10000;
    static constexpr int Key = 10010;
    static constexpr int Prop = 10100;
    static constexpr int Prop_Rotate = 10101;
    static constexpr int Prop_Refresh = 10102;

    static constexpr bool IsCoins(int type) { return type <= Coin; }

    // "coin_x128", "icon_rotation" or "icon_shuffle"; nothing, with the error line
    // "Reward_GetIcon wrong.", for a code that has no sprite.
    static std::optional<std::string> GetIcon(int type);
};

}  // namespace ninefold
