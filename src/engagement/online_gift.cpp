/*
 * Runs the online gift's popup and the HUD button that leads to it. The button refreshes on the
 * one-second tick, showing a badge once mTimeEnd has passed and a countdown before that, and a tap
 * opens the popup only in the first case. The popup works out the amount on opening, and claiming
 * goes through the model, closes the popup and refreshes the button. Both sides read the same
 * mOnlineGift.mTimeEnd from the player.
 */
#include "engagement/online_gift.h"

#include "buildings/outside_calls.h"
#include "core/formats.h"
#include "engagement/popups.h"
#include "engine/templates.h"
#include "state/game_data.h"
#include "state/player_info.h"
#include "ui/sound.h"
#include "ui/widgets.h"
#include "world/hud_actions.h"
#include "world/manager.h"

namespace olv {

namespace {
bool giftReady() {
  PlayerInfo* p = GameData::mPlayer();
  // An end time equal to the current time already counts as ready; without a player the gift is
  // not ready.
  return p && p->mOnlineGift.mTimeEnd <= QenSystem::mTimeSystem;
}
}  // namespace

UIOnline* UIOnline::instance = nullptr;

void UIOnline::configure(eng::TemplateArgs& args) {
  mTimeMoney = args.getInt("mTimeMoney", mTimeMoney);
  mUIItemInit = args.getString("mUIItemInit", mUIItemInit);
}

void UIOnline::awake() {
  instance = this;
  mGoMain = ui::child(node(), "main");
  mDim = ui::child(node(), "dim");
  mRT_Parent = ui::child(node(), "items");
  ui::onClick(node(), "btnClaim", [this] {
    ui::playSfx("click");
    mmmClaim();
  });
  ui::onClick(node(), "btnClose", [this] {
    ui::playSfx("click");
    mmmClose();
  });
  ui::show(mGoMain, false);
  ui::show(mDim, false);
}

void UIOnline::onDestroy() {
  if (instance == this) instance = nullptr;
}

bool UIOnline::isOpen() const { return mGoMain && mGoMain->activeSelf(); }

void UIOnline::mmmOpen() {
  // The nodes are shown before the player check in mmmUILoads(), so without a player the popup
  // opens with no new items and mmmClaim() does nothing.
  ui::show(mDim, true);
  ui::show(mGoMain, true);
  mmmUILoads();
}

void UIOnline::mmmClose() {
  ui::show(mGoMain, false);
  ui::show(mDim, false);
  arrPlayerItem.clear();
}

void UIOnline::mmmUILoads() {
  PlayerInfo* p = GameData::mPlayer();
  if (!p) return;
  const int amount = onlineGiftAmount(QenSystem::mTimeSystem, p->mOnlineGift.mTimeEnd, mTimeMoney);
  arrPlayerItem = {PlayerItem{Items::Usd, amount}};
  fillItemViews(mRT_Parent, arrPlayerItem, mUIItemInit);
}

void UIOnline::mmmClaim() {
  PlayerInfo* p = GameData::mPlayer();
  // mmmClose() empties the list, so a second tap on the claim button after the first claim stops
  // here.
  if (!p || arrPlayerItem.empty()) return;
  // The money and the timer's restart in one save, through the model.
  const auto claimed = model::claimOnlineGift(*p, QenSystem::mTimeSystem, mTimeMoney);
  // The claim does not wait for the advertisement.
  if (claimed) outside().showInterstitial([] {});
  mmmClose();
  // Refreshes the button at once instead of leaving the badge up until the next tick.
  if (UIOnlineButton::instance) UIOnlineButton::instance->mmmUpdate1S();  // counts down from 03:00
}

UIOnlineButton* UIOnlineButton::instance = nullptr;

// The callback is bound once and kept, so onDisable() removes the same tick_ that onEnable()
// added.
UIOnlineButton::UIOnlineButton()
    : tick_(QenSystem::TickCallback::of(this, &UIOnlineButton::mmmUpdate1S)) {}

void UIOnlineButton::start() {
  instance = this;
  mGO_Notice = ui::child(node(), "OnlineNoti");
  mGo_RegionTime = ui::child(node(), "OnlineTime");
  mTextTime = ui::child(mGo_RegionTime, "txtTime");
  setHudAction("btnOnline", [this] { mmmBtn(); });
  mmmUpdate1S();
}

void UIOnlineButton::onEnable() {
  // ticking_ keeps add and remove paired: enabling twice registers one callback, and disabling
  // without a registration removes nothing.
  if (!ticking_) QenSystem::mmmUpdate1SAdd(tick_);
  ticking_ = true;
}

void UIOnlineButton::onDisable() {
  if (ticking_) QenSystem::mmmUpdate1SRemove(tick_);
  ticking_ = false;
}

void UIOnlineButton::onDestroy() {
  if (instance == this) instance = nullptr;
  // The HUD action captures this object, so it must not outlive it.
  clearHudAction("btnOnline");
}

void UIOnlineButton::mmmUpdate1S() {
  PlayerInfo* p = GameData::mPlayer();
  if (!p) return;
  const bool ready = giftReady();
  ui::show(mGO_Notice, ready);
  // Badge and countdown exclude each other, and the label is rewritten only while the countdown
  // shows.
  ui::show(mGo_RegionTime, !ready);
  if (!ready) ui::setLabelText(mTextTime, mmmTimeDisplay(p->mOnlineGift.mTimeEnd));
}

void UIOnlineButton::mmmBtn() {
  if (giftReady()) {
    if (UIOnline::instance) UIOnline::instance->mmmOpen();
  } else if (Manager* m = Manager::instance) {
    m->ThongBaoCanvas(ui::tr("onlinenoti"));
  }
}

}  // namespace olv
