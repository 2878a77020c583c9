/*
 * Both kinds of video share one pending callback, so neither can start until DeliverResult has
 * reported the other.
 */
#include "ads/AdSdk.h"

namespace ninefold {

bool AdSdk::ShowRewardedVideo(std::function<void(bool)> onResult) {
    if (!videoReady || pending_) return false;
    videoReady = false;
    pending_ = std::move(onResult);
    return true;
}

bool AdSdk::ShowRewardInterstitial(std::function<void(bool)> onResult) {
    if (!rewardInterstitialReady || pending_) return false;
    rewardInterstitialReady = false;
    pending_ = std::move(onResult);
    return true;
}

void AdSdk::DeliverResult(bool watched) {
    // Emptied before the call, so the callback may itself start another video.
    std::function<void(bool)> done = std::move(pending_);
    pending_ = nullptr;
    if (done) done(watched);
}

void AdSdk::ShowBanner() {
    // Without a check the banner shows.
    bannerShown = !checkShowBanner_ || checkShowBanner_();
}

}  // namespace ninefold
