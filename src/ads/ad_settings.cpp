/*
 * Turns the settings text into an AdSettings by starting from the defaults and overwriting just
 * the fields that are present and valid. loadAdSettings reads the file and hands its text to
 * parseAdSettings, which passes each field through a small typed reader, so one bad value costs
 * only its own field. The result is returned by value: the caller has to assign it to adSettings()
 * for it to take effect.
 */
#include "ads/ad_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/log.h"
#include "core/assets.h"

namespace olv {
namespace {

using nlohmann::json;

void complain(const std::string& field, const char* why) {
  base::logLine("settings.json: ads." + field + ": " + why + ", the default is kept");
}

// A missing key, or a section that is not an object, keeps the default without a log line. The
// path serves only the message: "android." and "banner" are reported as ads.android.banner.
void readString(const json& o, const char* key, const std::string& path, std::string& out) {
  if (!o.is_object() || !o.contains(key)) return;
  if (o[key].is_string())
    out = o[key].get<std::string>();
  else
    complain(path + key, "not a string");
}

void readBool(const json& o, const char* key, bool& out) {
  if (!o.contains(key)) return;
  if (o[key].is_boolean())
    out = o[key].get<bool>();
  else
    complain(key, "not true or false");
}

// Whole or fractional numbers within [lo, hi]; anything else keeps the default.
template <class T>
void readNumber(const json& o, const char* key, const std::string& path, double lo, double hi,
                T& out) {
  // The contains test must come first, because operator[] on a const json must not be given a
  // missing key.
  if (!o.is_object() || !o.contains(key)) return;
  const json& v = o[key];
  if (!v.is_number()) return complain(path + key, "not a number");
  const double d = v.get<double>();
  if (!(d >= lo && d <= hi)) return complain(path + key, "out of range");
  // The range test above keeps this cast within the target type. Fractions are cut for
  // whole-number fields, so 2.9 becomes 2.
  out = static_cast<T>(d);
}

}  // namespace

AdSettings parseAdSettings(const std::string& text) {
  AdSettings s;
  // The false turns exceptions off, so malformed text comes back as a discarded value.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    base::logLine("settings.json: not a JSON object, the ad defaults are used");
    return s;
  }
  if (!root.contains("ads") || !root["ads"].is_object()) return s;
  const json& a = root["ads"];
  readString(a, "network", "", s.network);
  readBool(a, "onlyAdmob", s.onlyAdmob);
  if (a.contains("android")) {
    const json& u = a["android"];
    readString(u, "banner", "android.", s.idAndroidBanner);
    readString(u, "interstitial", "android.", s.idAndroidFull);
    readString(u, "rewarded", "android.", s.idAndroidReward);
    readString(u, "appOpen", "android.", s.idAndroidOpen);
  }
  if (a.contains("testUnits")) {
    readString(a["testUnits"], "interstitial", "testUnits.", s.testFull);
    readString(a["testUnits"], "rewarded", "testUnits.", s.testReward);
  }
  readString(a, "playStoreInstaller", "", s.playStoreInstaller);
  if (a.contains("testDevices")) {
    // Entries that are not strings are skipped without a log line and the others are kept.
    if (a["testDevices"].is_array()) {
      for (const auto& d : a["testDevices"])
        if (d.is_string()) s.testDevices.push_back(d.get<std::string>());
    } else {
      complain("testDevices", "not a list");
    }
  }
  readNumber(a, "paceSeconds", "", 0, 86400, s.paceSeconds);
  readNumber(a, "maxFailedRetryAds", "", 0, 100, s.maxFailedRetryAds);
  readNumber(a, "retryDelaySeconds", "", 0, 3600, s.retryDelaySeconds);
  // The lowest cap accepted is 1, so a 0 is logged and the default of 5 stays.
  readNumber(a, "dailyRewardCap", "", 1, 1000, s.dailyRewardCap);
  if (a.contains("house")) {
    readNumber(a["house"], "rewardedSeconds", "house.", 1, 120, s.houseRewardedSeconds);
    readNumber(a["house"], "interstitialCloseAfter", "house.", 0, 60,
               s.houseInterstitialCloseAfter);
  }
  return s;
}

AdSettings loadAdSettings() {
  std::ifstream in(assetDir() + "/settings.json", std::ios::binary);
  if (!in) {
    base::logLine("settings.json: cannot be read, the ad defaults are used");
    return {};
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return parseAdSettings(ss.str());
}

AdSettings& adSettings() {
  static AdSettings s;
  return s;
}

}  // namespace olv
