#pragma once
// Routes the buildings' ad seams (outside().showRewardAds, showInterstitial) to the ads manager:
// the buildings may not reach the ads folder, the app reaches both.
namespace olv {

void wireAdSeams();

}  // namespace olv
