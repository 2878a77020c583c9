#pragma once
// The in-game ad policy. No ad network is connected yet: nothing is ever ready, so
// asking for an interstitial shows nothing.
#include "shell/Singleton.h"

namespace ninefold {

class AdHelper : public Singleton<AdHelper> {
  public:
    int interstitialRequests = 0;
    void ShowInterstitial() { ++interstitialRequests; }
};

}  // namespace ninefold
