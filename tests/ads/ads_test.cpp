// The ads manager and its adapter through the real game and the desktop's house network:
// exhausted loads, routing, the interstitial seam, unit ids by installer, and the settings file.
#include <gtest/gtest.h>

#include "ads/ad_settings.h"
#include "ads/qen_ads_manager.h"
#include "buildings/outside_calls.h"
#include "core/localization.h"
#include "support/game_env.h"
#include "support/game_fixture.h"

namespace {

using olv::QenAdmob;
using olv::QenAdsManager;

class Ads : public olvtest::GameFixture {};

TEST_F(Ads, ThreeLoadFailuresStopAFormatForTheRun) {
  adsFill = "fail";
  boot();
  wait(100);
  // Rewarded and interstitial tried three times each; the app-open format has no unit.
  EXPECT_EQ(app->houseAds()->loadsRequested(), 6);
  EXPECT_EQ(QenAdmob::instance->count_load_reward_admob_fail, 3);
  // The network filling again later does not bring the format back this run.
  app->houseAds()->setFill(host::HouseFill::Loaded);
  wait(100);
  EXPECT_EQ(app->houseAds()->loadsRequested(), 6);
  EXPECT_EQ(QenAdsManager::mIns->isRewardReady(), -1);
}

TEST_F(Ads, ASuccessBetweenFailuresResetsTheCount) {
  adsFill = "fail";
  boot();
  wait(40);  // two failed loads
  EXPECT_EQ(QenAdmob::instance->count_load_reward_admob_fail, 2);
  app->houseAds()->setFill(host::HouseFill::Loaded);
  wait(31);
  EXPECT_EQ(QenAdmob::instance->count_load_reward_admob_fail, 0);
  EXPECT_EQ(QenAdsManager::mIns->isRewardReady(), 0);
}

TEST_F(Ads, NotRoutedToTheAdapterEveryRequestIsNotAvailableAtOnce) {
  boot();
  ASSERT_EQ(QenAdsManager::mIns->isRewardReady(), 0);
  QenAdsManager::mIns->onlyAdmob = false;
  EXPECT_EQ(QenAdsManager::mIns->isRewardReady(), -1);
  EXPECT_EQ(QenAdsManager::mIns->isInterstitialReady(), -1);
  int notAvailable = 0, rewarded = 0;
  QenAdsManager::mIns->showRewardAds(
      nullptr, nullptr, [&] { ++notAvailable; }, [&] { ++rewarded; }, nullptr);
  EXPECT_EQ(notAvailable, 1);
  wait(20);
  EXPECT_EQ(rewarded, 0);
  EXPECT_FALSE(shown("HouseAd"));
}

TEST_F(Ads, InterstitialClosesAfterThreeSecondsAndCallsBackOnce) {
  boot();
  int closed = 0;
  olv::outside().showInterstitial([&] { ++closed; });
  wait(0.5);
  ASSERT_TRUE(shown("HouseAd"));
  EXPECT_FALSE(shown("HouseAd/card/btnClose"));
  EXPECT_FALSE(app->houseAds()->closeShown());
  wait(3);
  EXPECT_TRUE(shown("HouseAd/card/btnClose"));
  tap("HouseAd/card/btnClose");
  frames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(shown("HouseAd"));
  // Within the pacing none is shown and the caller goes on at once.
  wait(1);
  olv::outside().showInterstitial([&] { ++closed; });
  EXPECT_EQ(closed, 2);
  EXPECT_GT(QenAdsManager::mIns->isInterstitialReady(), 0);
}

TEST_F(Ads, VideoOfferClaimsOnceAfterItsVideoAndCountsDown) {
  boot();
  auto& store = app->store();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(store.getInt("xem" + std::to_string(i)), 5);
  EXPECT_EQ(store.getInt("ngay"), QenAdsManager::localDayOfMonth());
  const int usd = item(olv::Items::Usd);
  tap("btnSkip");  // the tutorial keeps the dialog closed
  tap("btnXemVideo");
  tap("DialogXemVideo/dialog/bg/offers/btnxem0");
  wait(1);
  ASSERT_TRUE(shown("HouseAd"));
  run("ad wait-out\nad close");
  ASSERT_TRUE(shown("DialogXemVideo/confirm/bg/btnNhanqua"));
  EXPECT_EQ(text("DialogXemVideo/confirm/bg/tb"), olv::QenLanguage::mmmTranslation("cononre200u"));
  tap("DialogXemVideo/confirm/bg/btnNhanqua");
  wait(8);  // the money flies to its counter
  EXPECT_EQ(item(olv::Items::Usd), usd + 200);
  EXPECT_EQ(store.getInt("xem0"), 4);
  EXPECT_EQ(store.getInt("xem1"), 5);
  EXPECT_FALSE(shown("DialogXemVideo/confirm/bg/btnNhanqua"));
}

TEST_F(Ads, AClockSetBackNeverLengthensThePacing) {
  boot();
  tap("btnSkip");
  tap("btnXemVideo");
  tap("DialogXemVideo/dialog/bg/offers/btnxem0");
  wait(1);
  ASSERT_TRUE(shown("HouseAd"));
  run("ad wait-out\nad close");
  ASSERT_NE(QenAdmob::instance, nullptr);
  const int pacing = QenAdmob::instance->delayShowRewardAdmob;
  wait(5);  // the next video loads
  EXPECT_GT(QenAdsManager::mIns->isRewardReady(), 0);
  // A day back: the wait is at most one pacing interval from now, and it runs out.
  run("clock -86400");
  const int left = QenAdsManager::mIns->isRewardReady();
  EXPECT_GT(left, 0);
  EXPECT_LE(left, pacing);
  clockAhead(pacing + 1);
  wait(1);
  EXPECT_EQ(QenAdsManager::mIns->isRewardReady(), 0);
}

TEST_F(Ads, AnOfferWithNoViewsLeftAsksForNoVideo) {
  // None left, and counts no day's refill wrote (past the day's five, a string): kept aside and
  // read as none, so a changed store never gives more views than a day has.
  for (const char* value : {"0", "1000000000000", "lots"}) {
    SCOPED_TRACE(value);
    boot();
    if (std::string(value) == "lots")
      app->store().setString("xem1", value);
    else
      app->store().setInt("xem1", std::stoll(value));
    tap("btnSkip");
    tap("btnXemVideo");
    tap("DialogXemVideo/dialog/bg/offers/btnxem1");
    wait(1);
    EXPECT_FALSE(shown("HouseAd"));
    EXPECT_FALSE(shown("DialogXemVideo/confirm/bg/btnNhanqua"));
    EXPECT_EQ(text("DialogXemVideo/dialog/bg/offers/btnxem1/txtLeft"), "0/5");
    stop();
  }
}

TEST_F(Ads, TrackingIsGivenOnceThePlayerWasAsked) {
  boot();
  EXPECT_FALSE(player().isTrackingIos);
  player().isTrackingIosRequest = true;
  boot();  // again on the same farm
  wait(2);
  EXPECT_TRUE(player().isTrackingIos);
}

class InstallerDevice final : public host::Device {
 public:
  std::string installer;
  std::string uniqueId() override { return "d"; }
  std::string regionCode() override { return "us"; }
  std::string packageId() override { return "com.olvarin.farm"; }
  std::string installerId() override { return installer; }
  host::ScreenSize screenSize() override { return {}; }
  void setKeepAwake(bool) override {}
};

class AdUnits : public olvtest::GameEnv {};

TEST_F(AdUnits, OnlyPlayStoreInstallsUseTheAuthoredUnits) {
  olv::AdSettings& s = olv::adSettings();
  const olv::AdSettings saved = s;
  s.idAndroidFull = "authored/full";
  s.idAndroidReward = "authored/reward";
  s.testFull = "test/full";
  s.testReward = "test/reward";
  InstallerDevice d;
  host::services().device = &d;
  struct Case {
    std::string installer, full, reward;
  } cases[] = {{"com.android.vending", "authored/full", "authored/reward"},
               {"", "test/full", "test/reward"},
               {"com.amazon.venezia", "test/full", "test/reward"}};
  for (const auto& c : cases) {
    d.installer = c.installer;
    QenAdmob admob;
    admob.initIdforAdmob();
    EXPECT_EQ(admob.idFullAdmob, c.full) << c.installer;
    EXPECT_EQ(admob.idRewardAdmob, c.reward) << c.installer;
  }
  s = saved;
}

TEST(AdSettingsFile, AnyTextKeepsSafeValues) {
  struct Case {
    const char* text;
    int pace;
    int cap;
    bool onlyAdmob;
  } cases[] = {
      {"", 180, 5, true},
      {"[1,2]", 180, 5, true},
      {R"({"ads": {"paceSeconds": 60, "dailyRewardCap": 3, "onlyAdmob": false}})", 60, 3, false},
      {R"({"ads": {"paceSeconds": -5, "dailyRewardCap": 1e300, "onlyAdmob": "yes"}})", 180, 5,
       true},
      {R"({"ads": {"paceSeconds": "60", "android": 7, "testDevices": {"a": 1}}})", 180, 5, true},
  };
  for (const auto& c : cases) {
    const olv::AdSettings s = olv::parseAdSettings(c.text);
    EXPECT_EQ(s.paceSeconds, c.pace) << c.text;
    EXPECT_EQ(s.dailyRewardCap, c.cap) << c.text;
    EXPECT_EQ(s.onlyAdmob, c.onlyAdmob) << c.text;
  }
  const olv::AdSettings shipped = olv::loadAdSettings();
  EXPECT_FALSE(shipped.testReward.empty());
  EXPECT_EQ(shipped.network, "house");
}

}  // namespace
