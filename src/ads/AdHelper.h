#pragma once
// The in-game ad policy. No ad network is connected yet: nothing is ever ready, so
// asking for an interstitial shows nothing, and banners are never withheld.
#include "runtime/Singleton.h"

namespace ninefold {

class AdHelper : public Singleton<AdHelper> {
  public:
    int interstitialRequests = 0;
    bool initialised = false;
    void Init() { initialised = true; }
    void ShowInterstitial() { ++interstitialRequests; }
    bool IsBlockBanner() const { return false; }
};

}  // namespace ninefold
