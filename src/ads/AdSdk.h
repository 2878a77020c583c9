#pragma once
// The ad network's SDK as the game sees it. No network is connected yet: nothing is
// ever ready unless a test says so, a request for a video that is not ready is
// refused, and a shown video reports its result when DeliverResult is called (as a
// network would once the player closes it).
#include <functional>

#include "runtime/Singleton.h"

namespace ninefold {

class AdSdk : public Singleton<AdSdk> {
  public:
    enum class BannerPosition { Top, Bottom };
    BannerPosition BANNER_POSITION = BannerPosition::Bottom;

    bool videoReady = false;
    bool rewardInterstitialReady = false;
    bool bannerShown = false;

    bool IsVideoReady() const { return videoReady; }
    bool IsRewardInterstitialReady() const { return rewardInterstitialReady; }
    // False when nothing is ready; otherwise onResult runs once with whether the
    // player watched to the end.
    bool ShowRewardedVideo(std::function<void(bool)> onResult);
    bool ShowRewardInterstitial(std::function<void(bool)> onResult);
    bool IsShowing() const { return static_cast<bool>(pending_); }
    void DeliverResult(bool watched);

    void SetCheckShowBanner(std::function<bool()> check) { checkShowBanner_ = std::move(check); }
    // Shows the banner when the game allows it.
    void ShowBanner();
    void HideBanner() { bannerShown = false; }

  private:
    std::function<void(bool)> pending_;
    std::function<bool()> checkShowBanner_;
};

}  // namespace ninefold
