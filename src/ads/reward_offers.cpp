#include "ads/reward_offers.h"

#include "ads/qen_ads_manager.h"
#include "core/qen_system.h"
#include "engine/engine.h"
#include "host/services.h"
#include "state/store_keys.h"
#include "ui/sound.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"

namespace olv {
namespace {

void notAvailable() {
  if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("tainrpta"));
}

std::string xemKey(int i) { return std::string(keys::kXemPrefix) + std::to_string(i); }
// Views left today of offer i; a value no day's refill wrote (a string, past the day's views)
// is kept under the backup key and counts as none left.
int viewsLeft(int i) { return model::videoOfferViewsLeft(i); }

}  // namespace

void requestRewardedAd(std::function<void()> onFail, std::function<void()> onReward) {
  // With no manager, onFail runs before this call returns, so callers must be ready for an
  // immediate answer.
  if (!QenAdsManager::mIns) {
    if (onFail) onFail();
    return;
  }
  // Both the show error and "none available" end in onFail; the reward runs once.
  auto fail = [onFail] {
    if (onFail) onFail();
  };
  // The null arguments are the show and close events, so an ad closed without a reward calls
  // neither callback.
  QenAdsManager::mIns->showRewardAds(nullptr, fail, fail, std::move(onReward), nullptr);
}

void requestInterstitial(std::function<void()> onClosed) {
  // Serves as show error, not available and closed alike, so whatever waits behind the ad goes on
  // even when none was shown.
  auto done = [onClosed] {
    if (onClosed) onClosed();
  };
  if (!QenAdsManager::mIns) return done();
  QenAdsManager::mIns->showIntersitialAds(nullptr, done, done, done);
}

// --- Free-currency panels ---------------------------------------------------------------------

void FreeCurrencyPanel::awake() {
  panel_ = node()->child(0);
  if (panel_) panel_->setScale(0);
  ui::onClick(node(), "btnWatch", [this] { mmmADShow(); });
  ui::onClick(node(), "btnClose", [this] {
    ui::playSfx("click");
    mmmHidden();
  });
}

// The HUD's button exists once the whole farm scene is built.
void FreeCurrencyPanel::start() {
  if (eng::Node* hud = ui::find(hudButton()))
    if (eng::Button* b = hud->button())
      b->addListener([this] {
        ui::playSfx("click");
        mmmOpen();
      });
}

void FreeCurrencyPanel::mmmOpen() {
  if (ctx::tutorialRuns()) return;
  if (panel_) panel_->setScale(1);
}

void FreeCurrencyPanel::mmmHidden() {
  if (panel_) panel_->setScale(0);
}

void FreeCurrencyPanel::mmmADShow() {
  // At the day's cap the offer does nothing at all.
  if (!QenAdsManager::mIns || QenAdsManager::mIns->isAdRewardViewMax()) return;
  // The ad may outlast the panel, so the reward checks this node reference before it uses the
  // panel; one that is gone grants nothing.
  eng::NodeRef self(node());
  requestRewardedAd(notAvailable, [this, self] {
    if (!self) return;
    grant();
    // Sent after grant(), so that listeners are called once the amount has been credited.
    QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
  });
}

// Credited at once, so quitting right after the ad keeps it.
void UIShopMoney::grant() {
  if (Manager* m = ctx::mgr()) m->TangUsd(kUsd);
  ui::playSfx("harvest");
}

void UIShopCoin::grant() {
  if (Manager* m = ctx::mgr()) m->TangCoin(kCoin);
  ui::playSfx("harvest");
}

// --- DialogXemVideo ---------------------------------------------------------------------------

DialogXemVideo* DialogXemVideo::instance = nullptr;

void DialogXemVideo::awake() {
  instance = this;
  auto& store = host::store();
  const int today = QenAdsManager::localDayOfMonth();
  if (keys::readIntKey(store, keys::kNgay) != today) {
    store.beginBatch();
    keys::setIntKey(store, keys::kNgay, today);
    for (int i = 0; i < kOffers; ++i) keys::setIntKey(store, xemKey(i), kViewsPerDay);
    store.endBatch();
  }
  for (size_t i = 0; i < 2; ++i)
    if (eng::Node* c = node()->child(i)) c->setScale(0);
  for (int i = 0; i < kOffers; ++i) {
    const std::string name = "btnxem" + std::to_string(i);
    ui::onClick(node(), name.c_str(), [this, i] { btnxem(i); });
  }
  ui::onClick(node()->child(0), "btnClose", [this] { Close(); });
  ui::onClick(node()->child(1), "btnClose", [this] {
    ui::playSfx("click");
    if (eng::Node* c = node()->child(1)) c->setScale(0);
  });
  ui::onClick(node(), "btnNhanqua", [this] { btnNhanqua(); });
}

void DialogXemVideo::start() {
  if (eng::Node* hud = ui::find("btnXemVideo"))
    if (eng::Button* b = hud->button()) b->addListener([this] { Open(); });
}

void DialogXemVideo::onDestroy() {
  // A newer dialog may already have taken the pointer, so only the current holder clears it.
  if (instance == this) instance = nullptr;
}

void DialogXemVideo::Open() {
  if (ctx::tutorialRuns()) return;
  total();
  refreshCounts();
  if (eng::Node* c = node()->child(0)) c->setScale(1);
  ui::playSfx("click");
}

void DialogXemVideo::Close() {
  if (eng::Node* c = node()->child(0)) c->setScale(0);
  ui::playSfx("click");
}

void DialogXemVideo::total() {
  ui::setLabelText(node()->find("txtTotalCoin"), std::to_string(ctx::amount(Items::Coin)));
  ui::setLabelText(node()->find("txtTotalUsd"), std::to_string(ctx::amount(Items::Usd)));
}

void DialogXemVideo::refreshCounts() {
  for (int i = 0; i < kOffers; ++i) {
    eng::Node* row = node()->find("btnxem" + std::to_string(i));
    ui::setLabelText(row ? row->find("txtLeft") : nullptr,
                     std::to_string(viewsLeft(i)) + "/" + std::to_string(kViewsPerDay));
  }
}

// Choosing an offer asks for the video; the confirmation follows the reward. An offer with no
// views left today does nothing.
void DialogXemVideo::btnxem(int id) {
  if (id < 0 || id >= kOffers) return;
  // Kept for the two later steps: hiendialog() picks its text by it and btnNhanqua() its prize.
  ma = id;
  ui::playSfx("click");
  if (viewsLeft(id) <= 0) return;
  eng::NodeRef self(node());
  requestRewardedAd(notAvailable, [this, self] {
    if (self) hiendialog();
  });
}

void DialogXemVideo::hiendialog() {
  // Indexed by offer number, so the order must match the cases in btnNhanqua(): entry 1 announces
  // what case 1 pays, 10 coins.
  static const char* kKeys[kOffers] = {"cononre200u", "cononre10coin", "cononre10exp",
                                       "cononre10ener"};
  eng::Node* confirm = node()->child(1);
  ui::setTranslatedText(confirm ? confirm->find("tb") : nullptr, kKeys[ma]);
  if (confirm) confirm->setScale(1);
}

void DialogXemVideo::btnNhanqua() {
  // The reward and the view it uses in one save; the flight only shows it.
  PlayerInfo* p = ctx::player();
  const auto reward =
      p ? model::claimVideoOffer(*p, ma) : model::Outcome<model::VideoOfferReward>::refused("");
  Manager* m = ctx::mgr();
  if (reward && m) {
    eng::Vec2 cam{};
    if (auto* e = eng::Engine::current()) cam = e->camera().position();
    const Vec2f at{cam.x, cam.y};
    switch (reward->offer) {
      case 0:
        m->showFlyUsd(reward->amount, at);
        break;
      case 1:
        m->showFlyCoin(reward->amount, at);
        break;
      case 2:
        m->showFlyExp(reward->amount, at);
        break;
      default:
        m->IconFlyEnergy(reward->amount, at);
        break;
    }
  }
  if (reward) QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
  for (size_t i = 0; i < 2; ++i)
    if (eng::Node* c = node()->child(i)) c->setScale(0);
  ui::playSfx("click");
  refreshCounts();
}

}  // namespace olv
