#pragma once
// The ad configuration shipped with the game (the "ads" member of assets/settings.json): unit
// ids, the published test units, test devices, the network to use and its timings. Read once at
// start; anything missing or malformed keeps its default, with a log line.
#include <string>
#include <vector>

namespace olv {

struct AdSettings {
  std::string network = "house";
  bool onlyAdmob = true;
  std::string idAndroidBanner, idAndroidFull, idAndroidReward, idAndroidOpen;
  std::string testFull, testReward;  // the network's published test units
  std::string playStoreInstaller = "com.android.vending";
  std::vector<std::string> testDevices;
  int paceSeconds = 180;
  int maxFailedRetryAds = 2;
  double retryDelaySeconds = 30;
  int dailyRewardCap = 5;
  double houseRewardedSeconds = 15;
  double houseInterstitialCloseAfter = 3;
};

// Parses the settings text; never throws.
AdSettings parseAdSettings(const std::string& text);
// assets/settings.json of the running game.
AdSettings loadAdSettings();

// The settings in use (loaded at start by the app; tests may replace them).
AdSettings& adSettings();

}  // namespace olv
