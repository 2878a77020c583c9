#pragma once
// The analytics back end's facade. For now it only accounts the time spent in play;
// the event sink joins with the screens.
#include "shell/Singleton.h"

namespace ninefold {

class AnalyticsManager : public Singleton<AnalyticsManager> {
  public:
    // Seconds of play accounted in this Application (scaled game time).
    double playSeconds = 0;

    // Called once per frame while a game is being played.
    void LogGameTimeSpan();
};

}  // namespace ninefold
