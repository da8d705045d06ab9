/*
 * Shows the login calendar and pays out its days. awake copies the day rewards from the catalog
 * and gathers the tiles; opening runs refresh, which reads the player's claimed and unlocked day
 * counters and redraws tiles and buttons from them. Both claim buttons lead to mmmClaimBase, the
 * video one through a callback; it claims through the model, shows the popup and closes the
 * dialog. The HUD button and the Manager hook reach the dialog through instance.
 */
#include "engagement/daily.h"

#include <algorithm>

#include "ads/qen_ads_manager.h"
#include "buildings/outside_calls.h"
#include "content/catalog.h"
#include "content/game_content.h"
#include "core/localization.h"
#include "core/qen_system.h"
#include "engagement/popups.h"
#include "state/game_data.h"
#include "state/player_info.h"
#include "ui/sound.h"
#include "ui/widgets.h"
#include "world/hud_actions.h"
#include "world/manager.h"

namespace olv {

void UIDailyItem::awake() {
  mTextDaily = ui::child(node(), "txtDay");
  mRT_Parent = ui::child(node(), "items");
  mGoClaim = ui::child(node(), "mGoClaim");
  mGOClaimed = ui::child(node(), "mGOClaimed");
}

void UIDailyItem::onEnable() {
  // -1 marks "not subscribed", so enabling twice does not add a second listener.
  if (langHandle_ < 0) langHandle_ = QenLanguage::mmmEventAdd([this] { mmmUITextSet(); });
}

void UIDailyItem::onDisable() {
  if (langHandle_ >= 0) QenLanguage::mmmEventSub(langHandle_);
  langHandle_ = -1;
}

void UIDailyItem::mmmInit(const DailyDay& reward, int mDayGet, int mDayActive) {
  mReward = reward;
  mmmUITextSet();
  fillItemViews(mRT_Parent, reward.arrItems, mUIItemInit, true);
  const int d = reward.mDay;
  ui::show(mGOClaimed, d <= mDayGet);
  // With mDayGet 2 and mDayActive 4, days 1 and 2 show as claimed, 3 and 4 as claimable, and 5 to
  // 7 as neither.
  ui::show(mGoClaim, mDayGet < d && d <= mDayActive);
}

void UIDailyItem::mmmUITextSet() {
  ui::setLabelText(mTextDaily, ui::tr("DAY") + " " + std::to_string(mReward.mDay));
}

UIDaily* UIDaily::instance = nullptr;

void UIDaily::awake() {
  instance = this;
  mGoMain = ui::child(node(), "main");
  mDim = ui::child(node(), "dim");
  mGO_Claim = ui::child(node(), "btnClaim");
  mGo_ClaimAd = ui::child(node(), "btnClaimAd");
  arrUIDailyReward.clear();
  if (const Catalog* c = content())
    for (const auto& r : c->daily) {
      DailyDay d{r.mDay, {}};
      for (const auto& i : r.arrItems)
        d.arrItems.push_back({static_cast<Items>(i.mItems), i.mAmount});
      arrUIDailyReward.push_back(std::move(d));
    }
  arrUIDailyItem.clear();
  // Gathered in day order because refresh pairs tiles and rewards by index.
  for (int i = 1; i <= 7; ++i)
    if (eng::Node* t = ui::child(node(), ("day" + std::to_string(i)).c_str()))
      if (auto* item = t->get<UIDailyItem>()) arrUIDailyItem.push_back(item);
  ui::onClick(node(), "btnClaim", [this] {
    ui::playSfx("click");
    mmmClaim();
  });
  ui::onClick(node(), "btnClaimAd", [this] {
    ui::playSfx("click");
    mmmClaimAd();
  });
  ui::onClick(node(), "btnClose", [this] {
    ui::playSfx("click");
    mmmClose();
  });
  ui::show(mGoMain, false);
  ui::show(mDim, false);
}

void UIDaily::start() {
  setHudAction("btnDaily", [] {
    if (instance) instance->mmmOpen();
  });
  if (Manager* m = Manager::instance)
    m->openDailyPopup = [] {
      if (instance) instance->mmmOpen();
    };
}

void UIDaily::onDestroy() {
  // An older dialog destroyed after a newer one took over must not remove the newer one's hooks.
  if (instance != this) return;
  instance = nullptr;
  clearHudAction("btnDaily");
  if (Manager* m = Manager::instance) m->openDailyPopup = nullptr;
}

bool UIDaily::isOpen() const { return mGoMain && mGoMain->activeSelf(); }

void UIDaily::mmmOpen() {
  ui::show(mDim, true);
  ui::show(mGoMain, true);
  refresh();
}

void UIDaily::refresh() {
  // Has to run before the counters are read, as it may change them on a new day.
  const bool waiting = DailyData::isNotice();  // counts today if it is a new day
  PlayerInfo* p = GameData::mPlayer();
  const int got = p ? p->mDailyData.mDayGet : 0;
  const int active = p ? p->mDailyData.mDayActive : 0;
  for (size_t i = 0; i < arrUIDailyItem.size() && i < arrUIDailyReward.size(); ++i)
    arrUIDailyItem[i]->mmmInit(arrUIDailyReward[i], got, active);
  ui::show(mGO_Claim, waiting);
  // Set before showClaimAd, which reads it here and again on each update while the dialog is open.
  claimWaiting_ = waiting;
  showClaimAd();
  arrPL = dailyClaim(arrUIDailyReward, got, active);
}

void UIDaily::update(double) {
  // A video can finish loading, or fail, while the calendar is open.
  if (isOpen()) showClaimAd();
}

void UIDaily::showClaimAd() {
  const QenAdsManager* ads = QenAdsManager::mIns;
  // isRewardReady answers 0 when a video can be shown.
  ui::show(mGo_ClaimAd, claimWaiting_ && ads && ads->isRewardReady() == 0);
}

void UIDaily::mmmClose() {
  ui::show(mGoMain, false);
  ui::show(mDim, false);
}

void UIDaily::mmmClaim() { mmmClaimBase(false); }

void UIDaily::mmmClaimBase(bool doubled) {
  PlayerInfo* p = GameData::mPlayer();
  claimWaiting_ = false;
  arrPL.clear();
  // An empty result from claimDaily shows no popup; the dialog still closes and the counter texts
  // are still refreshed.
  if (p)
    if (auto claimed = model::claimDaily(*p, arrUIDailyReward, doubled))
      if (UIReward::mIns) UIReward::mIns->mmmShow(claimed->items);
  mmmClose();
  QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
}

void UIDaily::mmmClaimAd() {
  // The second callback is the one that claims, doubled. It looks instance up again because the
  // dialog may be gone by the time it runs.
  outside().showRewardAds(
      [] {
        if (Manager* m = Manager::instance) m->ThongBaoCanvas(ui::tr("tainrpta"));
      },
      [] {
        if (instance) instance->mmmClaimBase(true);
      });
}

}  // namespace olv
