#pragma once
// The SDK layer's install-attribution wrapper. The game sends it a few named events;
// the local attribution back end writes each as a line of the channel "attribution"
// (services::AnalyticsSink), beside the analytics lines.
#include <string>

#include "runtime/Singleton.h"

namespace Vorn {

class VornAttribution : public ninefold::Singleton<VornAttribution> {
  public:
    static constexpr const char* kChannel = "attribution";
    // Configuration values of the application.
    static constexpr const char* kDeveloperKey = "nfLocalAttributionK22c";
    static constexpr const char* kAppIdentifier = "games.ninefold.classic";

    // Extra logging of every event sent.
    bool isDebug = false;

    // Starts the attribution back end once; further calls do nothing.
    void Init();
    void SetEvent(const std::string& eventName);

    bool IsInitialised() const { return initialised_; }

  private:
    void OnInit();

    bool initialised_ = false;
};

}  // namespace Vorn
