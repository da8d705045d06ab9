#pragma once
// The desktop's own offline ad network ("house" ads), its consent service and the analytics
// stand-in. They answer a moment later, on the main loop, through DeferredCalls, which the app
// pumps once a frame. The house network serves full-screen cards the game draws; it keeps only
// their timing here (countdown, when they may be closed, when the reward is earned).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ad_network.h"

namespace host {

// Calls due after a delay of frame time, run by pump() on the main loop in the order posted.
class DeferredCalls {
 public:
  void post(double delaySeconds, std::function<void()> fn);
  void pump(double dt);
  bool empty() const { return calls_.empty(); }

 private:
  struct Call {
    double due;
    uint64_t seq;
    std::function<void()> fn;
  };
  double now_ = 0;
  uint64_t seq_ = 0;
  std::vector<Call> calls_;
};

// What every load of the house network answers (set by --ads / OLV_ADS for tests and scripts).
enum class HouseFill { Loaded, LoadFails, NoFill };
// "loaded", "fail", "nofill"; false for anything else.
bool parseHouseFill(const std::string& text, HouseFill& out);

struct HouseAdTiming {
  double rewardedSeconds = 15;        // the reward is earned when this countdown ends
  double interstitialCloseAfter = 3;  // an interstitial can be closed after this
  double loadSeconds = 0.5;           // how long a load takes to answer
};

class HouseAdNetwork final : public AdNetwork {
 public:
  // The card on screen, for the game's view of it.
  struct Showing {
    AdId id = 0;
    AdFormat format = AdFormat::Rewarded;
    double elapsed = 0;
    double length = 0;  // rewarded: until the reward; interstitial: until it can be closed
    bool earned = false;
    bool closable() const { return format == AdFormat::Rewarded || elapsed >= length; }
    double secondsLeft() const { return elapsed >= length ? 0 : length - elapsed; }
  };

  HouseAdNetwork(DeferredCalls& calls, HouseFill fill, HouseAdTiming timing = {});

  void initialise(std::function<void()> done) override;
  void load(AdFormat format, const std::string& unitId,
            std::function<void(AdId ad, const std::string& error)> answer) override;
  bool canShow(AdId ad) const override;
  void show(AdId ad, AdEvents events) override;
  void destroy(AdId ad) override;
  std::string responseInfo(AdId ad) const override;

  // Moves the card's countdown on; the reward is earned when a rewarded countdown ends.
  void advance(double dt);
  const Showing* showing() const { return showing_ ? &*showing_ : nullptr; }
  // The card's close button. False while the card may not be closed yet (or none is shown).
  bool closeShown();
  HouseFill fill() const { return fill_; }
  void setFill(HouseFill f) { fill_ = f; }
  int loadsRequested() const { return loads_; }

 private:
  struct Loaded {
    AdId id;
    AdFormat format;
    std::string unitId;
    bool shown = false;
  };
  DeferredCalls& calls_;
  HouseFill fill_;
  HouseAdTiming timing_;
  AdId next_ = 1;
  int loads_ = 0;
  std::vector<Loaded> ads_;
  std::optional<Showing> showing_;
  AdEvents events_;
};

// How the desktop consent service answers (set by --consent / OLV_CONSENT).
enum class ConsentMode { Ask, Accept, Decline };
bool parseConsentMode(const std::string& text, ConsentMode& out);

// The desktop consent form. Asked once: the answer is kept in the file "ads-consent" in the
// data folder. Accept and Decline answer for the player without asking and keep nothing.
class HouseConsent final : public ConsentService {
 public:
  HouseConsent(DeferredCalls& calls, std::string dataDir, ConsentMode mode);

  void requestInfoUpdate(const ConsentRequest& request,
                         std::function<void(std::optional<std::string> error)> answer) override;
  void loadAndShowFormIfRequired(
      std::function<void(std::optional<std::string> error)> answer) override;
  bool canRequestAds() const override;

  // The game draws the form while this holds, and reports the player's answer.
  bool formShown() const { return static_cast<bool>(pending_); }
  void answerForm(bool granted);
  // "granted", "denied" or "" (not asked yet).
  std::string storedAnswer() const;

 private:
  DeferredCalls& calls_;
  std::string file_;
  ConsentMode mode_;
  bool updated_ = false;
  std::function<void(std::optional<std::string>)> pending_;
};

// No analytics leave this machine: the dependency check simply reports the SDK available.
class OfflineAnalytics final : public AnalyticsSdk {
 public:
  explicit OfflineAnalytics(DeferredCalls& calls) : calls_(calls) {}
  void checkAndFixDependencies(std::function<void(const std::string& status)> answer) override;

 private:
  DeferredCalls& calls_;
};

}  // namespace host
