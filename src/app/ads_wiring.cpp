/*
 * Fills the two ad hooks of outside() with forwarders; until wireAdSeams() has run, a building's
 * request does not reach these functions.
 */
#include "app/ads_wiring.h"

#include "ads/reward_offers.h"
#include "buildings/outside_calls.h"

namespace olv {

void wireAdSeams() {
  outside().showRewardAds = [](std::function<void()> onFail, std::function<void()> onReward) {
    requestRewardedAd(std::move(onFail), std::move(onReward));
  };
  outside().showInterstitial = [](std::function<void()> onClosed) {
    requestInterstitial(std::move(onClosed));
  };
}

}  // namespace olv
