#include "analytics/BlockAnalytics.h"

#include "engine/Log.h"

namespace ninefold {

std::string BlockAnalytics::UsePropEventName(PropType prop) {
    return "PropUse_" + std::string(PropTypeName(prop));
}

void BlockAnalytics::LogUseProp(PropType prop) {
    app().log().Debug("[BlockAnalytics] " + UsePropEventName(prop));
}

}  // namespace ninefold
