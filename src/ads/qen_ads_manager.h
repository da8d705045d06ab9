#pragma once
// The ads facade every offer calls, and the adapter that talks to the ad network behind the
// host's SDK interface: consent first, then one ad of each format kept loaded, three load
// failures in a row stop a format for the run, pacing per format from the last close, and the
// day's count of granted rewarded ads. Every callback runs on the main loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "host/ad_network.h"

namespace olv {

using AdCallback = std::function<void()>;

class QenAdsManager {
 public:
  static QenAdsManager* mIns;

  QenAdsManager();
  ~QenAdsManager();
  QenAdsManager(const QenAdsManager&) = delete;
  QenAdsManager& operator=(const QenAdsManager&) = delete;
  bool isDuplicate() const { return duplicate_; }

  bool onlyAdmob = true;
  int mDayAd_Reward_Max_InDay = 5;
  int mDayAd_Reward_Coin_InDay = 0;
  int mDay = -1;

  // 0 ready, seconds left of the pacing, or -1 when none is loaded (or ads are not routed).
  int isRewardReady() const;
  int isInterstitialReady() const;
  void showRewardAds(AdCallback onAdShow, AdCallback onShowError, AdCallback onAdNotAvailable,
                     AdCallback onReward, AdCallback onAdClose);
  void showIntersitialAds(AdCallback onShowAds, AdCallback onShowError, AdCallback onAdNotAvailable,
                          AdCallback onAdClose);
  // The day's count for ad buttons ("2/5", "MAX"); a new local day starts it over.
  std::string mmmAdCountAgain();
  bool isAdRewardViewMax() const { return mDayAd_Reward_Coin_InDay >= mDayAd_Reward_Max_InDay; }
  // Whole seconds from lastTime (local Unix ms) to now.
  static int countTime(int64_t lastTimeLocalMs);
  // The device's local day of the month now.
  static int localDayOfMonth();

 private:
  bool duplicate_ = false;
};

class QenAdmob : public eng::RoutineOwner {
 public:
  static QenAdmob* instance;

  QenAdmob();
  ~QenAdmob() override;
  QenAdmob(const QenAdmob&) = delete;
  QenAdmob& operator=(const QenAdmob&) = delete;
  bool isDuplicate() const { return duplicate_; }

  // Unit ids: authored ones only for installs from the Play store, else the test units.
  std::string idAndroidBanner, idAndroidFull, idAndroidReward, idAndroidOpen;
  std::string idBannerAdmob, idFullAdmob, idRewardAdmob, idOpenAdmob;
  int delayShowIntersitialAdmob = 180, delayShowRewardAdmob = 180, delayShowOpenAdmob = 180;
  int maxFailedRetryAds = 2;
  double retryDelaySeconds = 30;
  int count_load_full_admob_fail = 0, count_load_reward_admob_fail = 0,
      count_load_openads_admob_fail = 0;
  // Local time of the last close; a clock set back before it restarts the pacing from now
  // (readiness moves it), so the wait never grows past one pacing interval.
  mutable int64_t lastTimeShowInterstitial = 0, lastTimeShowReward = 0, lastTimeShowOpen = 0;
  bool isAdFullScreenShowing = false;
  std::vector<std::string> TEST_DEVICES_LIST;
  bool canInitAdmob = false;
  host::AdId interstitialAd = 0, rewardedAd = 0, openAd = 0;

  // Runs the start-up: unit ids, then (once the manager exists) the consent request.
  void start();
  // The per-frame step: initialises the SDK on the first frame consent allows it.
  void update();
  void destroy();

  void initIdforAdmob();
  void initAdmob();
  void loadInterstitialAds();
  void loadRewardAds();
  void loadOpenAds();
  int isInterstitialAdsReady() const;
  int isRewardAdsReady() const;
  void showInterstitialAds(AdCallback onShowAds, AdCallback onShowError,
                           AdCallback onAdNotAvailable, AdCallback onAdClose);
  void showRewardAds(AdCallback onAdShow, AdCallback onShowError, AdCallback onAdNotAvailable,
                     AdCallback onReward, AdCallback onAdClose);
  void showOpenAds() {}
  bool isOpenAdsReady() const { return false; }
  void RequestConsentUpdate();
  void OnConsentInfoUpdated(const std::optional<std::string>& error);
  void OnAppStateChanged(bool foreground) { (void)foreground; }
  bool initialised() const { return initialised_; }

 private:
  eng::Routine startUp();
  eng::Routine retryLater(host::AdFormat format);
  void load(host::AdFormat format);
  int readiness(host::AdId ad, int64_t& lastShow, int delay) const;
  host::AdNetwork* network() const;

  bool duplicate_ = false;
  bool initialised_ = false;
  // Outlives this object in the network's pending answers: they check it before acting.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The second network adapter of the game's design; it has no behaviour.
class QenAppLovin {
 public:
  static QenAppLovin* instance;
  QenAppLovin();
  ~QenAppLovin();
  bool isDuplicate() const { return duplicate_; }

 private:
  bool duplicate_ = false;
};

}  // namespace olv
