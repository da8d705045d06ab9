/*
 * Asks for a star rating and sends four or five stars to the store's review service, or to the
 * store page if that service is absent or fails. A review flow is requested quietly when the
 * prompt awakes, so a later tap can launch it at once; without one, the tap requests a new flow
 * and launches it on arrival. Answers come back through callbacks, which check instance and
 * generation_ before they touch the prompt. Lower ratings just mark the player as rated and hide
 * it.
 */
#include "engagement/rate.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/log.h"
#include "host/services.h"
#include "host/store_review.h"
#include "state/game_data.h"
#include "state/player_info.h"
#include "ui/sound.h"
#include "ui/widgets.h"
#include "world/manager.h"

namespace olv {

std::string readStorePageAddress(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    base::logWarning("UIRate: no store settings at " + file);
    return {};
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // Exceptions are switched off, so broken JSON yields a discarded value, which fails the
  // is_object test below and ends in the empty result.
  const auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
  if (!doc.is_object() || !doc.contains("storePage") || !doc["storePage"].is_string()) {
    base::logWarning("UIRate: " + file + " names no storePage");
    return {};
  }
  return doc["storePage"].get<std::string>();
}

UIRate* UIRate::instance = nullptr;
std::string UIRate::storePage;

void UIRate::awake() {
  instance = this;
  mGoMain = ui::child(node(), "main");
  mDim = ui::child(node(), "dim");
  mText5Star = ui::child(node(), "mText5Star");
  mText4Star = ui::child(node(), "mText4Star");
  mText3Star = ui::child(node(), "mText3Star");
  mText2Star = ui::child(node(), "mText2Star");
  mText1Star = ui::child(node(), "mText1Star");
  auto bind = [this](const char* name, void (UIRate::*fn)()) {
    ui::onClick(node(), name, [this, fn] {
      ui::playSfx("click");
      (this->*fn)();
    });
  };
  bind("btn5Star", &UIRate::RateAndReview);
  bind("btn4Star", &UIRate::RateAndReview);
  bind("btn3Star", &UIRate::mmmRateLow);
  bind("btn2Star", &UIRate::mmmRateLow);
  bind("btn1Star", &UIRate::mmmRateLow);
  bind("btnLater", &UIRate::mmmRateLater);
  ui::show(mGoMain, false);
  ui::show(mDim, false);
  prepare(false, false);
}

void UIRate::start() {
  if (Manager* m = Manager::instance)
    m->showRatePanel = [] {
      if (instance) instance->mmmShow();
    };
}

void UIRate::onDestroy() {
  // An older prompt that is destroyed after a newer one awoke must not remove the newer one's
  // hook.
  if (instance != this) return;
  instance = nullptr;
  if (Manager* m = Manager::instance) m->showRatePanel = nullptr;
}

bool UIRate::isOpen() const { return mGoMain && mGoMain->activeSelf(); }

void UIRate::mmmShow() {
  ui::show(mDim, true);
  ui::show(mGoMain, true);
  const std::string star = ui::tr("STAR");
  int n = 5;
  // The counter falls from 5 to 1, so the labels must be listed from five stars down.
  for (eng::Node* t : {mText5Star, mText4Star, mText3Star, mText2Star, mText1Star})
    ui::setLabelText(t, std::to_string(n--) + "/5 " + star);
}

void UIRate::mmmHide() {
  ui::show(mGoMain, false);
  ui::show(mDim, false);
}

// Each call takes a new generation. If awake's request is number 1 and a tap starts number 2
// before the answer, answer 1 is dropped and only answer 2 can launch or fall back.
void UIRate::prepare(bool withFallback, bool thenLaunch) {
  host::StoreReview* r = host::storeReview();
  const int gen = ++generation_;
  if (!r) {
    if (withFallback) DirectlyOpen();
    return;
  }
  r->requestReviewFlow([this, gen, withFallback, thenLaunch](bool ok) {
    // The instance test comes first, so generation_ is not read through a prompt that has been
    // destroyed.
    if (instance != this || gen != generation_) return;  // stopped, or the prompt is gone
    if (ok) {
      reviewInfo_ = true;
      if (thenLaunch) launch();
    } else if (withFallback) {
      DirectlyOpen();
    }
  });
}

void UIRate::launch() {
  host::StoreReview* r = host::storeReview();
  if (!r) {
    DirectlyOpen();
    return;
  }
  r->launchReviewFlow([this](bool ok) {
    if (instance != this) return;
    // A flow serves one launch; after either outcome the next high rating has to request another.
    reviewInfo_ = false;
    if (ok)
      mmmHide();
    else
      DirectlyOpen();
  });
}

void UIRate::RateAndReview() {
  if (PlayerInfo* p = GameData::mPlayer()) p->isRated = true;
  if (!reviewInfo_)
    prepare(true, true);  // also makes any running preparation's answer void
  else
    launch();
}

void UIRate::mmmRateLow() {
  if (PlayerInfo* p = GameData::mPlayer()) p->isRated = true;
  mmmHide();
}

void UIRate::mmmRateLater() { mmmHide(); }

void UIRate::DirectlyOpen() {
  // The player has answered; the prompt goes whatever the desktop does with the link.
  mmmHide();
  if (storePage.empty()) {
    base::logWarning("UIRate DirectlyOpen: no store page configured");
    return;
  }
  // The id is appended without a separator, so storePage must end exactly where the id begins.
  const std::string url = storePage + host::device().packageId();
  host::LinkOpener* o = host::linkOpener();
  const bool handed = o && o->open(url);
  base::logLine("UIRate DirectlyOpen " + url + (handed ? "" : " (not handed to the desktop)"));
}

}  // namespace olv
