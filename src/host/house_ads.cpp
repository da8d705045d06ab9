/*
 * Plays an ad network, a consent form and an analytics check locally, posting their answers to a
 * DeferredCalls queue that runs them when pumped. An ad is recorded by load, put on screen by
 * show, timed by advance and dropped by closeShown. One card is on screen at a time, and its
 * callbacks stay in events_ until it closes; the reward callbacks run directly inside advance
 * instead of through the queue. The consent form appears only after an information update has been
 * answered, and then waits for answerForm.
 */
#include "host/house_ads.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace host {

// The delay counts from the time reached by the last pump, and a negative delay counts as zero.
void DeferredCalls::post(double delaySeconds, std::function<void()> fn) {
  calls_.push_back({now_ + std::max(0.0, delaySeconds), seq_++, std::move(fn)});
}

void DeferredCalls::pump(double dt) {
  now_ += dt;
  // A call may post more; those wait for a later pump even when already due.
  std::vector<Call> due;
  // Calls still waiting go to the front and keep their order; the due ones are moved out before
  // any runs, so a callback can post to calls_ without disturbing the loop.
  auto it = std::stable_partition(calls_.begin(), calls_.end(),
                                  [this](const Call& c) { return c.due > now_; });
  std::move(it, calls_.end(), std::back_inserter(due));
  calls_.erase(it, calls_.end());
  // Due time comes first and posting order breaks ties: a 0.5 s call posted before a 0.1 s call
  // runs second, even if one long frame makes both due.
  std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (auto& c : due) c.fn();
}

bool parseHouseFill(const std::string& text, HouseFill& out) {
  if (text == "loaded")
    out = HouseFill::Loaded;
  else if (text == "fail")
    out = HouseFill::LoadFails;
  else if (text == "nofill")
    out = HouseFill::NoFill;
  else
    return false;
  return true;
}

bool parseConsentMode(const std::string& text, ConsentMode& out) {
  if (text == "ask")
    out = ConsentMode::Ask;
  else if (text == "accept")
    out = ConsentMode::Accept;
  else if (text == "decline")
    out = ConsentMode::Decline;
  else
    return false;
  return true;
}

// --- HouseAdNetwork ---------------------------------------------------------------------------

HouseAdNetwork::HouseAdNetwork(DeferredCalls& calls, HouseFill fill, HouseAdTiming timing)
    : calls_(calls), fill_(fill), timing_(timing) {}

void HouseAdNetwork::initialise(std::function<void()> done) {
  calls_.post(0.1, [done = std::move(done)] {
    if (done) done();
  });
}

void HouseAdNetwork::load(AdFormat format, const std::string& unitId,
                          std::function<void(AdId, const std::string&)> answer) {
  ++loads_;
  // The answer follows the fill as it is when the load was asked for.
  const HouseFill fill = fill_;
  AdId id = 0;
  if (fill == HouseFill::Loaded) {
    // The ad is recorded at once, though the caller learns its id only when the delayed answer
    // runs. Ids start at 1, which leaves 0 free to mean no ad.
    id = next_++;
    ads_.push_back({id, format, unitId});
  }
  calls_.post(timing_.loadSeconds, [fill, id, answer = std::move(answer)] {
    if (!answer) return;
    if (fill == HouseFill::Loaded)
      answer(id, "");
    else if (fill == HouseFill::NoFill)
      answer(0, "No fill.");
    else
      answer(0, "Internal error: the house network did not answer.");
  });
}

// A card on screen blocks the others as well, and an unknown id, 0 included, gives false.
bool HouseAdNetwork::canShow(AdId ad) const {
  for (const auto& a : ads_)
    if (a.id == ad) return !a.shown && !showing_;
  return false;
}

void HouseAdNetwork::show(AdId ad, AdEvents events) {
  auto it = std::find_if(ads_.begin(), ads_.end(), [ad](const Loaded& a) { return a.id == ad; });
  // A refused show reports through its own failed callback and leaves events_ alone, since that
  // may belong to the card on screen.
  if (it == ads_.end() || it->shown || showing_) {
    auto failed = events.failed;
    calls_.post(0, [failed] {
      if (failed) failed("The ad cannot be shown.");
    });
    return;
  }
  // Marks the ad as used, so the same id cannot be shown twice.
  it->shown = true;
  Showing s;
  s.id = ad;
  s.format = it->format;
  s.length =
      it->format == AdFormat::Rewarded ? timing_.rewardedSeconds : timing_.interstitialCloseAfter;
  showing_ = s;
  events_ = std::move(events);
  // Copied because closeShown may empty events_ before the queue gets to run this call.
  auto opened = events_.opened;
  calls_.post(0, [opened] {
    if (opened) opened();
  });
}

void HouseAdNetwork::destroy(AdId ad) {
  if (showing_ && showing_->id == ad) return;  // the card on screen goes when it is closed
  ads_.erase(std::remove_if(ads_.begin(), ads_.end(), [ad](const Loaded& a) { return a.id == ad; }),
             ads_.end());
}

std::string HouseAdNetwork::responseInfo(AdId ad) const {
  for (const auto& a : ads_)
    if (a.id == ad)
      return "{\"network\":\"house\",\"unit\":\"" + a.unitId + "\",\"ad\":" + std::to_string(ad) +
             "}";
  return "{}";
}

void HouseAdNetwork::advance(double dt) {
  if (!showing_) return;
  showing_->elapsed += dt;
  if (showing_->format == AdFormat::Rewarded && !showing_->earned &&
      showing_->elapsed >= showing_->length) {
    // Set before the callbacks so the reward is given once, on the step that reaches the length:
    // with 15 s, a step of 0.2 from 14.9 earns it.
    showing_->earned = true;
    if (events_.paid) events_.paid();
    if (events_.earned) events_.earned();
  }
}

bool HouseAdNetwork::closeShown() {
  // A rewarded card passes here at any time. Closed before its countdown ends, it earns nothing,
  // as advance then has no card to move on.
  if (!showing_ || !showing_->closable()) return false;
  const AdId id = showing_->id;
  showing_.reset();
  ads_.erase(std::remove_if(ads_.begin(), ads_.end(), [id](const Loaded& a) { return a.id == id; }),
             ads_.end());
  auto closed = std::move(events_.closed);
  events_ = {};
  // By the time this runs the card is already gone, so the callback can show another loaded ad
  // straight away.
  calls_.post(0, [closed] {
    if (closed) closed();
  });
  return true;
}

// --- HouseConsent -----------------------------------------------------------------------------

HouseConsent::HouseConsent(DeferredCalls& calls, std::string dataDir, ConsentMode mode)
    : calls_(calls), file_(std::move(dataDir) + "/ads-consent"), mode_(mode) {}

std::string HouseConsent::storedAnswer() const {
  std::ifstream in(file_);
  std::string word;
  in >> word;
  // Only these two words count; a missing file or other content reads as not asked yet.
  return word == "granted" || word == "denied" ? word : std::string();
}

void HouseConsent::requestInfoUpdate(const ConsentRequest&,
                                     std::function<void(std::optional<std::string>)> answer) {
  calls_.post(0.1, [this, answer = std::move(answer)] {
    updated_ = true;
    if (answer) answer(std::nullopt);
  });
}

void HouseConsent::loadAndShowFormIfRequired(
    std::function<void(std::optional<std::string>)> answer) {
  // The flag is set when the posted update answer runs, not when it is requested, so asking for
  // the form before that pump gets this error.
  if (!updated_) {
    calls_.post(0, [answer = std::move(answer)] {
      if (answer) answer(std::string("Consent information is not updated yet."));
    });
    return;
  }
  // No form is needed when the mode already decides or an answer is stored, so this reports
  // success without showing one.
  if (mode_ != ConsentMode::Ask || !storedAnswer().empty()) {
    calls_.post(0, [answer = std::move(answer)] {
      if (answer) answer(std::nullopt);
    });
    return;
  }
  // Holding the callback is what makes formShown() true; it is answered only after the player has
  // chosen.
  pending_ = std::move(answer);
}

void HouseConsent::answerForm(bool granted) {
  if (!pending_) return;
  // Written beside, then renamed: a half-written answer never reads as one.
  const std::string tmp = file_ + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << (granted ? "granted" : "denied") << "\n";
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file_, ec);
  auto answer = std::move(pending_);
  // A moved-from std::function is not guaranteed to be empty, so this clears it to make
  // formShown() false.
  pending_ = nullptr;
  calls_.post(0, [answer = std::move(answer)] {
    if (answer) answer(std::nullopt);
  });
}

// In Ask mode the file is read on each call, so a new answer counts without a restart, and no
// answer means no ads.
bool HouseConsent::canRequestAds() const {
  if (mode_ == ConsentMode::Accept) return true;
  if (mode_ == ConsentMode::Decline) return false;
  return storedAnswer() == "granted";
}

void OfflineAnalytics::checkAndFixDependencies(std::function<void(const std::string&)> answer) {
  calls_.post(0.1, [answer = std::move(answer)] {
    if (answer) answer("Available");
  });
}

}  // namespace host
