#pragma once
// The game's analytics events. Until the SDK's analytics facade is in place the
// events are written to the debug log under their event names.
#include <string>

#include "pieces/PropType.h"
#include "shell/Singleton.h"

namespace ninefold {

class BlockAnalytics : public Singleton<BlockAnalytics> {
  public:
    // "PropUse_" and the prop's name.
    void LogUseProp(PropType prop);

    static std::string UsePropEventName(PropType prop);
};

}  // namespace ninefold
