#include "analytics/VornAttribution.h"

#include "runtime/VornLog.h"
#include "services/AnalyticsSink.h"

namespace Vorn {

void VornAttribution::Init() {
    if (initialised_) return;
    OnInit();
}

void VornAttribution::OnInit() {
    initialised_ = true;
    VornLog::Debug("OnInit", kAppIdentifier);
    VornLog::Debug(std::string("isDebug: ") + (isDebug ? "True" : "False"));
}

void VornAttribution::SetEvent(const std::string& eventName) {
    // Events sent before Init still reach the back end: the local one needs no start.
    ninefold::services::AnalyticsSink::Of(app()).Write(kChannel, eventName);
    if (isDebug) VornLog::Debug("SetEvent", "eventName: " + eventName);
}

}  // namespace Vorn
