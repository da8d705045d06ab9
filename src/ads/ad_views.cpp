/*
 * Draws the house network's state and shows the state of rewarded ads on buttons. The overlay
 * keeps no ad state of its own beyond which card it last set up: each frame it asks the consent
 * and ad services what is showing and matches its nodes to that, while clicks go back to the
 * services and appear on a later update. The ad button works from a one-second tick instead,
 * registered only while it is enabled.
 */
#include "ads/ad_views.h"

#include <chrono>
#include <cmath>

#include "ads/qen_ads_manager.h"
#include "core/formats.h"
#include "engine/templates.h"
#include "host/house_ads.h"
#include "host/services.h"
#include "ui/sound.h"
#include "ui/widgets.h"

namespace olv {
namespace {

// Null when another network, or none, is installed, so callers test the result each time.
host::HouseAdNetwork* houseNetwork() {
  return dynamic_cast<host::HouseAdNetwork*>(host::services().ads);
}
host::HouseConsent* houseConsent() {
  return dynamic_cast<host::HouseConsent*>(host::services().consent);
}

}  // namespace

// --- HouseAdOverlay ---------------------------------------------------------------------------

void HouseAdOverlay::configure(eng::TemplateArgs& args) {
  pictures_ = args.getStringList("pictures");
  tips_ = args.getStringList("tips");
}

void HouseAdOverlay::awake() {
  consent_ = node()->find("ConsentForm");
  card_ = node()->find("HouseAd");
  ui::onClick(consent_, "btnAccept", [] {
    ui::playSfx("click");
    if (auto* c = houseConsent()) c->answerForm(true);
  });
  ui::onClick(consent_, "btnDecline", [] {
    ui::playSfx("click");
    if (auto* c = houseConsent()) c->answerForm(false);
  });
  ui::onClick(card_, "btnClose", [] {
    if (auto* n = houseNetwork(); n && n->closeShown()) ui::playSfx("click");
  });
}

void HouseAdOverlay::update(double) {
  auto* c = houseConsent();
  const bool ask = c && c->formShown();
  if (consent_ && consent_->activeSelf() != ask) consent_->setActive(ask);
  refreshCard();
}

void HouseAdOverlay::refreshCard() {
  auto* net = houseNetwork();
  const host::HouseAdNetwork::Showing* s = net ? net->showing() : nullptr;
  if (!s) {
    // Zero stands for no card, so a shown ad needs a different id to be taken as new.
    shownId_ = 0;
    ui::show(card_, false);
    return;
  }
  if (s->id != shownId_) {
    // A new card: the next feature of the farm, starting at a random one.
    shownId_ = s->id;
    // Pictures and tips are paired by index, so with 5 pictures and 4 tips the fifth picture is
    // not used.
    const size_t n = std::min(pictures_.size(), tips_.size());
    if (n > 0) {
      if (next_ < 0)
        next_ = host::services().random ? host::random().range(0, static_cast<int>(n)) : 0;
      // With n = 4 and next_ = 3, pair 3 is shown and next_ wraps to 0.
      const size_t i = static_cast<size_t>(next_) % n;
      next_ = static_cast<int>((i + 1) % n);
      if (eng::Sprite* pic = ui::sprite(card_, "imgPicture")) pic->setTexture(pictures_[i]);
      ui::setTranslatedText(ui::child(card_, "txtTip"), tips_[i]);
    }
    ui::show(card_, true);
  }
  const bool rewarded = s->format == host::AdFormat::Rewarded;
  // A rewarded ad counts down to its reward, any other format to the moment it can be closed.
  const bool counting = rewarded ? !s->earned : !s->closable();
  eng::Node* countdown = ui::child(card_, "countdown");
  ui::show(countdown, counting);
  ui::show(ui::child(card_, "earned"), rewarded && s->earned);
  if (counting) {
    ui::setTranslatedText(ui::child(countdown, "txtCountdown"),
                          rewarded ? "adrewardin" : "adclosein");
    // Rounds up, so 4.2 seconds left reads 5. The small subtraction keeps a rounding error such as
    // 3.0000001 from reading 4.
    ui::setLabelText(ui::child(countdown, "txtSeconds"),
                     std::to_string(static_cast<int>(std::ceil(s->secondsLeft() - 1e-6))));
  }
  ui::show(ui::child(card_, "btnClose"), s->closable());
}

// --- QenAdBtn ---------------------------------------------------------------------------------

QenAdBtn::QenAdBtn() : tick_(QenSystem::TickCallback::of(this, &QenAdBtn::mmmUpdate1S)) {}

// Only stores the paths; awake looks the nodes up, so this has to run before it.
void QenAdBtn::configure(eng::TemplateArgs& args) {
  regionTime_ = args.getString("regionTime", "");
  textTime_ = args.getString("textTime", "");
  regionAdView_ = args.getString("regionAdView", "");
  textCount_ = args.getString("textCount", "");
}

void QenAdBtn::awake() {
  auto at = [this](const std::string& path) {
    return path.empty() ? nullptr : node()->findPath(path);
  };
  mRegionTime = at(regionTime_);
  mTextTime = at(textTime_);
  mRegionAdView = at(regionAdView_);
  mTextAdViewCount = at(textCount_);
}

void QenAdBtn::onEnable() {
  // The flag keeps the callback from being registered twice and lets onDisable remove only what
  // was added.
  if (!ticking_) {
    QenSystem::mmmUpdate1SAdd(tick_);
    ticking_ = true;
  }
  // Fills the button in at once instead of leaving old contents up until the next tick.
  mmmUpdate1S();
}

void QenAdBtn::onDisable() {
  if (ticking_) QenSystem::mmmUpdate1SRemove(tick_);
  ticking_ = false;
}

void QenAdBtn::mmmUpdate1S() {
  QenAdsManager* ads = QenAdsManager::mIns;
  // A positive value is the wait in seconds. With no manager the -1 selects the ad view and leaves
  // the count text alone.
  const int c = ads ? ads->isRewardReady() : -1;
  if (c <= 0) {
    ui::show(mRegionAdView, true);
    ui::show(mRegionTime, false);
    if (mTextAdViewCount && ads) ui::setLabelText(mTextAdViewCount, ads->mmmAdCountAgain());
  } else {
    ui::show(mRegionTime, true);
    // Widened to 64 bits before multiplying, so a long wait cannot overflow an int; 95 seconds
    // becomes 95000 ms.
    ui::setLabelText(mTextTime, mmmTimeDisplay(std::chrono::milliseconds(int64_t{c} * 1000)));
    ui::show(mRegionAdView, false);
  }
}

}  // namespace olv
