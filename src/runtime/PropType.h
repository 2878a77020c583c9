#pragma once
// The aids a player can use during a game; analytics events carry these values.
#include <string_view>

namespace ninefold {

enum class PropType : int {
    undefine = 0,
    rotate = 1,
    refresh = 2,
    saveBox = 3,
    coin = 4,
};

// The name used in event names: "rotate", "refresh", "saveBox".
constexpr std::string_view PropTypeName(PropType type) {
    switch (type) {
        case PropType::undefine:
            return "undefine";
        case PropType::rotate:
            return "rotate";
        case PropType::refresh:
            return "refresh";
        case PropType::saveBox:
            return "saveBox";
        case PropType::coin:
            return "coin";
    }
    return "undefine";
}

}  // namespace ninefold
