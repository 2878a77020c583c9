#include "analytics/AnalyticsManager.h"

#include "engine/Time.h"

namespace ninefold {

void AnalyticsManager::LogGameTimeSpan() {
    playSeconds += app().time().deltaTime;
}

}  // namespace ninefold
