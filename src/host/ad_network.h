#pragma once
// What the game asks of an ad network SDK, its consent service and an analytics SDK. A phone
// build plugs a real SDK in here; the desktop serves its own offline "house" network
// (host/house_ads.h). Every answer comes later, on the main loop.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

enum class AdFormat { Interstitial, Rewarded, AppOpen };

// A loaded ad, as the network names it; 0 is no ad.
using AdId = int;

// An ad's events while it is shown. Any may be empty.
struct AdEvents {
  std::function<void()> opened;                    // full-screen content opened
  std::function<void()> closed;                    // full-screen content closed
  std::function<void(const std::string&)> failed;  // it could not be shown
  std::function<void()> paid;                      // rewarded: a paid event
  std::function<void()> earned;                    // rewarded: the viewer earned the reward
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void initialise(std::function<void()> done) = 0;
  // Answers with the ad, or with 0 and an error message.
  virtual void load(AdFormat format, const std::string& unitId,
                    std::function<void(AdId ad, const std::string& error)> answer) = 0;
  virtual bool canShow(AdId ad) const = 0;
  virtual void show(AdId ad, AdEvents events) = 0;
  virtual void destroy(AdId ad) = 0;
  virtual std::string responseInfo(AdId ad) const = 0;
};

struct ConsentRequest {
  bool debugGeographyEea = false;
  std::vector<std::string> testDeviceIds;
};

class ConsentService {
 public:
  virtual ~ConsentService() = default;
  // Answers with an error message, or nullopt.
  virtual void requestInfoUpdate(const ConsentRequest& request,
                                 std::function<void(std::optional<std::string> error)> answer) = 0;
  // Shows the consent form when one is required; answers once it is dismissed.
  virtual void loadAndShowFormIfRequired(
      std::function<void(std::optional<std::string> error)> answer) = 0;
  virtual bool canRequestAds() const = 0;
};

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  // Checks and fixes the SDK's dependencies; answers with a status ("Available" or a reason).
  virtual void checkAndFixDependencies(std::function<void(const std::string& status)> answer) = 0;
};

}  // namespace host
