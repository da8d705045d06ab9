/*
 * Routes the game's ad requests to one adapter, which loads the ads and tells whether one may be
 * shown. Start-up is a chain: start() picks unit ids, waits for the manager and asks for consent;
 * a consent that allows ads sets a flag, and update() turns it into SDK initialisation and the
 * first loads. A show passes the manager's readiness check and then the adapter's own, and its
 * close or failure loads the next ad. Answers can arrive late, so callbacks test alive_ before
 * they touch the adapter.
 */
#include "ads/qen_ads_manager.h"

#include <chrono>

#include "ads/ad_settings.h"
#include "base/log.h"
#include "host/services.h"

namespace olv {
namespace {

int64_t localNowMs() {
  auto* c = host::services().clock;
  return c ? c->localNowMs() : 0;
}

// Set this far back at start, the last show lies 3600 seconds ago, past a pace of 180, so
// readiness() reports no wait.
constexpr int64_t kHourMs = 3600 * 1000;

}  // namespace

// --- QenAdsManager ----------------------------------------------------------------------------

QenAdsManager* QenAdsManager::mIns = nullptr;

QenAdsManager::QenAdsManager() {
  if (mIns) {
    duplicate_ = true;
    return;
  }
  mIns = this;
  onlyAdmob = adSettings().onlyAdmob;
  mDayAd_Reward_Max_InDay = adSettings().dailyRewardCap;
}

QenAdsManager::~QenAdsManager() {
  if (mIns == this) mIns = nullptr;
}

// Part seconds are dropped: 1999 ms gives 1. The result is negative when the given time lies ahead
// of the clock, which readiness() rules out before calling.
int QenAdsManager::countTime(int64_t lastTimeLocalMs) {
  const int64_t ms = localNowMs() - lastTimeLocalMs;
  return static_cast<int>(ms / 1000);
}

int QenAdsManager::localDayOfMonth() {
  using namespace std::chrono;
  // The milliseconds already carry the local offset, so reading them as system time yields the
  // local date with no zone conversion. floor, unlike a truncating cast, also puts times before
  // 1970 on the right day.
  const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(localNowMs())));
  return static_cast<int>(static_cast<unsigned>(year_month_day(day).day()));
}

int QenAdsManager::isRewardReady() const {
  if (!onlyAdmob || !QenAdmob::instance) return -1;
  return QenAdmob::instance->isRewardAdsReady();
}

int QenAdsManager::isInterstitialReady() const {
  if (!onlyAdmob || !QenAdmob::instance) return -1;
  return QenAdmob::instance->isInterstitialAdsReady();
}

void QenAdsManager::showRewardAds(AdCallback onAdShow, AdCallback onShowError,
                                  AdCallback onAdNotAvailable, AdCallback onReward,
                                  AdCallback onAdClose) {
  // A pacing wait such as 130 counts as not available, just like -1; only 0 goes on. Past this
  // check the adapter instance is known to exist.
  if (isRewardReady() != 0) {
    if (onAdNotAvailable) onAdNotAvailable();
    return;
  }
  if (onlyAdmob)
    QenAdmob::instance->showRewardAds(std::move(onAdShow), std::move(onShowError),
                                      std::move(onAdNotAvailable), std::move(onReward),
                                      std::move(onAdClose));
}

void QenAdsManager::showIntersitialAds(AdCallback onShowAds, AdCallback onShowError,
                                       AdCallback onAdNotAvailable, AdCallback onAdClose) {
  const int code = isInterstitialReady();
  base::logLine("showIntersitialAds isInterstitialReady " + std::to_string(code));
  if (code != 0) {
    if (onAdNotAvailable) onAdNotAvailable();
    return;
  }
  base::logLine("showIntersitialAds ----- ");
  if (onlyAdmob) {
    base::logLine("QenAdmob showIntersitialAds isInterstitialReady " + std::to_string(code));
    QenAdmob::instance->showInterstitialAds(std::move(onShowAds), std::move(onShowError),
                                            std::move(onAdNotAvailable), std::move(onAdClose));
  }
}

// The date is compared before the cap, since isAdRewardViewMax() looks at the count alone. With 5
// granted yesterday and a cap of 5, the first call today gives "0/5" and not "MAX".
std::string QenAdsManager::mmmAdCountAgain() {
  const int today = localDayOfMonth();
  if (mDay != today) {
    mDayAd_Reward_Coin_InDay = 0;
    mDay = today;
  }
  if (isAdRewardViewMax()) return "MAX";
  return std::to_string(mDayAd_Reward_Coin_InDay) + "/" + std::to_string(mDayAd_Reward_Max_InDay);
}

// --- QenAdmob ---------------------------------------------------------------------------------

QenAdmob* QenAdmob::instance = nullptr;

QenAdmob::QenAdmob() {
  if (instance) {
    duplicate_ = true;
    return;
  }
  instance = this;
  const AdSettings& s = adSettings();
  idAndroidBanner = s.idAndroidBanner;
  idAndroidFull = s.idAndroidFull;
  idAndroidReward = s.idAndroidReward;
  idAndroidOpen = s.idAndroidOpen;
  delayShowIntersitialAdmob = delayShowRewardAdmob = delayShowOpenAdmob = s.paceSeconds;
  maxFailedRetryAds = s.maxFailedRetryAds;
  retryDelaySeconds = s.retryDelaySeconds;
  TEST_DEVICES_LIST = s.testDevices;
  // The first ads of a run are not held back.
  lastTimeShowInterstitial = lastTimeShowReward = lastTimeShowOpen = localNowMs() - kHourMs;
}

QenAdmob::~QenAdmob() { destroy(); }

// May be called ahead of the destructor, which calls it again; setting duplicate_ at the end makes
// that second call return at once. A real duplicate also leaves here, before it can clear the
// shared instance. Clearing *alive_ stops answers that arrive while the object is shut down but
// still exists.
void QenAdmob::destroy() {
  if (duplicate_) return;
  stopAllRoutines();
  *alive_ = false;
  if (host::AdNetwork* net = network()) {
    for (host::AdId* ad : {&interstitialAd, &rewardedAd, &openAd}) {
      if (*ad) net->destroy(*ad);
      *ad = 0;
    }
  }
  if (instance == this) instance = nullptr;
  duplicate_ = true;
}

host::AdNetwork* QenAdmob::network() const { return host::services().ads; }

void QenAdmob::start() {
  if (duplicate_) return;
  initIdforAdmob();
  startRoutine(startUp());
}

// Must run before the first load, which reads the ids set here. The full-screen and reward ids
// become test units unless the installer's id contains the configured store name; an empty setting
// or a missing device service also ends in test units.
void QenAdmob::initIdforAdmob() {
  const AdSettings& s = adSettings();
  std::string installer;
  if (auto* d = host::services().device) installer = d->installerId();
  if (s.playStoreInstaller.empty() || installer.find(s.playStoreInstaller) == std::string::npos) {
    idAndroidFull = s.testFull;
    idAndroidReward = s.testReward;
  }
  idBannerAdmob = idAndroidBanner;
  idRewardAdmob = idAndroidReward;
  idFullAdmob = idAndroidFull;
  idOpenAdmob = idAndroidOpen;
}

// The manager may be built after the adapter, so this looks for it every 0.1 seconds. With
// onlyAdmob off the chain ends here, before consent is asked.
eng::Routine QenAdmob::startUp() {
  while (!QenAdsManager::mIns) co_await eng::wait(0.1);
  if (QenAdsManager::mIns->onlyAdmob) RequestConsentUpdate();
}

void QenAdmob::RequestConsentUpdate() {
  host::ConsentService* consent = host::services().consent;
  if (!consent) return;
  host::ConsentRequest request;
  request.debugGeographyEea = true;
  request.testDeviceIds = TEST_DEVICES_LIST;
  std::weak_ptr<bool> alive = alive_;
  consent->requestInfoUpdate(request, [this, alive](std::optional<std::string> error) {
    if (alive.expired() || !*alive.lock()) return;
    OnConsentInfoUpdated(error);
  });
}

void QenAdmob::OnConsentInfoUpdated(const std::optional<std::string>& error) {
  if (error) {
    base::logLine("QenAdmob consent error: " + *error);
    return;  // no ads this run
  }
  host::ConsentService* consent = host::services().consent;
  if (!consent) return;
  std::weak_ptr<bool> alive = alive_;
  consent->loadAndShowFormIfRequired([this, alive](std::optional<std::string> formError) {
    if (alive.expired() || !*alive.lock()) return;
    if (formError) {
      base::logLine("QenAdmob consent form error: " + *formError);
      return;
    }
    // The form can finish without an error and still leave ads disallowed, so canRequestAds()
    // decides. The flag only records the result; update() clears it and starts the SDK once.
    host::ConsentService* c = host::services().consent;
    if (c && c->canRequestAds())
      canInitAdmob = true;
    else
      base::logLine("QenAdmob consent: ads may not be requested");
  });
}

void QenAdmob::update() {
  if (!canInitAdmob) return;
  canInitAdmob = false;
  if (QenAdsManager::mIns && QenAdsManager::mIns->onlyAdmob) initAdmob();
}

void QenAdmob::initAdmob() {
  host::AdNetwork* net = network();
  if (!net) return;
  std::weak_ptr<bool> alive = alive_;
  net->initialise([this, alive] {
    if (alive.expired() || !*alive.lock()) return;
    initialised_ = true;
    loadRewardAds();
    loadInterstitialAds();
    loadOpenAds();
  });
}

void QenAdmob::loadInterstitialAds() { load(host::AdFormat::Interstitial); }
void QenAdmob::loadRewardAds() { load(host::AdFormat::Rewarded); }
void QenAdmob::loadOpenAds() { load(host::AdFormat::AppOpen); }

// Fills one format's slot. The unit, failure count and slot are references to this object's
// members, picked by format; the callback keeps the last two, which is why it tests alive before
// using them.
void QenAdmob::load(host::AdFormat format) {
  host::AdNetwork* net = network();
  if (!net) return;
  using F = host::AdFormat;
  const std::string& unit = format == F::Rewarded       ? idRewardAdmob
                            : format == F::Interstitial ? idFullAdmob
                                                        : idOpenAdmob;
  int& fails = format == F::Rewarded       ? count_load_reward_admob_fail
               : format == F::Interstitial ? count_load_full_admob_fail
                                           : count_load_openads_admob_fail;
  host::AdId& slot = format == F::Rewarded       ? rewardedAd
                     : format == F::Interstitial ? interstitialAd
                                                 : openAd;
  // With maxFailedRetryAds at 2, the first and second failure each lead to another try; after the
  // third, 3 > 2 stops the retry here. A successful load sets the count back to 0, so only
  // failures in a row add up.
  if (unit.empty() || fails > maxFailedRetryAds) return;
  if (slot) net->destroy(slot);
  slot = 0;
  std::weak_ptr<bool> alive = alive_;
  net->load(format, unit,
            [this, alive, format, &fails, &slot](host::AdId ad, const std::string& error) {
              if (alive.expired() || !*alive.lock()) return;
              if (!ad) {
                ++fails;
                if (format == F::Rewarded)
                  base::logLine("Rewarded ad failed to load an ad with error : " + error);
                startRoutine(retryLater(format));
                return;
              }
              fails = 0;
              slot = ad;
              if (format == F::Rewarded)
                if (host::AdNetwork* n = network())
                  base::logLine("Rewarded ad loaded with response : " + n->responseInfo(ad));
            });
}

eng::Routine QenAdmob::retryLater(host::AdFormat format) {
  co_await eng::wait(retryDelaySeconds);
  load(format);
}

// With a delay of 180, a close 50 seconds ago gives 130 and one 200 seconds ago gives 0. The
// method is const but may move lastShow, which is why the show times are mutable.
int QenAdmob::readiness(host::AdId ad, int64_t& lastShow, int delay) const {
  host::AdNetwork* net = network();
  if (!ad || !net || !net->canShow(ad)) return -1;
  // If the clock goes back an hour right after a close, the wait becomes 180 seconds; without this
  // line it would be 180 + 3600 = 3780.
  if (localNowMs() < lastShow) lastShow = localNowMs();
  const int e = QenAdsManager::countTime(lastShow);
  return e < delay ? delay - e : 0;
}

int QenAdmob::isInterstitialAdsReady() const {
  return readiness(interstitialAd, lastTimeShowInterstitial, delayShowIntersitialAdmob);
}

int QenAdmob::isRewardAdsReady() const {
  return readiness(rewardedAd, lastTimeShowReward, delayShowRewardAdmob);
}

void QenAdmob::showInterstitialAds(AdCallback onShowAds, AdCallback onShowError,
                                   AdCallback onAdNotAvailable, AdCallback onAdClose) {
  if (isInterstitialAdsReady() != 0) {
    if (onAdNotAvailable) onAdNotAvailable();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // The callbacks below can outlive this object. live() guards its members, while the caller's own
  // callbacks run either way.
  auto live = [alive] { return !alive.expired() && *alive.lock(); };
  host::AdEvents ev;
  ev.opened = [this, live, onShowAds] {
    if (live()) isAdFullScreenShowing = true;
    if (onShowAds) onShowAds();
  };
  ev.closed = [this, live, onAdClose] {
    if (live()) {
      isAdFullScreenShowing = false;
      interstitialAd = 0;
      loadInterstitialAds();
    }
    if (onAdClose) onAdClose();
    // Pacing counts from the end of the caller's close handler. live() is asked again because that
    // handler may have shut the adapter down.
    if (live()) lastTimeShowInterstitial = localNowMs();
  };
  // The last show time is left as it was, so a failed show starts no new pacing wait.
  ev.failed = [this, live, onShowError](const std::string&) {
    if (live()) {
      interstitialAd = 0;
      loadInterstitialAds();
    }
    if (onShowError) onShowError();
  };
  network()->show(interstitialAd, std::move(ev));
}

void QenAdmob::showRewardAds(AdCallback onAdShow, AdCallback onShowError,
                             AdCallback onAdNotAvailable, AdCallback onReward,
                             AdCallback onAdClose) {
  if (isRewardAdsReady() != 0) {
    if (onAdNotAvailable) onAdNotAvailable();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  auto live = [alive] { return !alive.expired() && *alive.lock(); };
  host::AdEvents ev;
  ev.closed = [this, live, onAdClose] {
    if (live()) isAdFullScreenShowing = false;
    if (onAdClose) onAdClose();
    if (live()) {
      rewardedAd = 0;
      loadRewardAds();
      lastTimeShowReward = localNowMs();
    }
  };
  ev.failed = [this, live, onShowError](const std::string&) {
    if (onShowError) onShowError();
    if (live()) {
      rewardedAd = 0;
      loadRewardAds();
    }
  };
  ev.opened = [this, live, onAdShow] {
    if (live()) isAdFullScreenShowing = true;
    if (onAdShow) onAdShow();
  };
  ev.paid = [] {};
  // Counts each granted rewarded ad, whichever offer asked for it, against the one daily cap. It
  // goes through the manager's mIns and not through this, so it needs no live() check.
  ev.earned = [onReward] {
    if (QenAdsManager::mIns) ++QenAdsManager::mIns->mDayAd_Reward_Coin_InDay;
    if (onReward) onReward();
  };
  network()->show(rewardedAd, std::move(ev));
}

// --- QenAppLovin ------------------------------------------------------------------------------

QenAppLovin* QenAppLovin::instance = nullptr;

// Holds only the single-instance bookkeeping; it neither loads nor shows an ad.
QenAppLovin::QenAppLovin() {
  if (instance) {
    duplicate_ = true;
    return;
  }
  instance = this;
}

QenAppLovin::~QenAppLovin() {
  if (instance == this) instance = nullptr;
}

}  // namespace olv
