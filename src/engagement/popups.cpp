/*
 * Implements the shared item view, the reward popup and the permission popup. fillItemViews()
 * builds the item rows: it creates a view per entry from a template and hands each its item
 * through mmmInit(). The reward popup displays a list it is given and, on closing, raises an event
 * for the text displays. The permission popup sends the notification request to
 * NotificationsManager and polls the player's flags, since the answer arrives later.
 */
#include "engagement/popups.h"

#include "base/log.h"
#include "content/catalog.h"
#include "core/effects.h"
#include "core/qen_system.h"
#include "engagement/notifications_manager.h"
#include "engine/templates.h"
#include "state/game_data.h"
#include "state/player_info.h"
#include "ui/sound.h"
#include "ui/widgets.h"

namespace olv {

void UIItem::awake() {
  mImg = ui::sprite(node(), "mImg");
  mText = ui::label(node(), "mText");
}

void UIItem::mmmInit(const PlayerItem& item) {
  // Allows a call before awake() has run: the children are looked up here if neither is known yet.
  if (!mImg && !mText) awake();
  mPlayerItem = item;
  ui::setText(mText, std::to_string(item.mAmount));
  if (ItemAssets* a = GameData::AssetData())
    if (auto icon = a->mmmItemIcon(static_cast<int>(item.mItems)); icon && mImg)
      mImg->setTexture(*icon);
}

void fillItemViews(eng::Node* region, const std::vector<PlayerItem>& items,
                   const std::string& itemTemplate, bool column) {
  if (!region) return;
  mmmRemoveAllChildFromTranform(region);
  const float scale = column && items.size() > 1 ? 0.78f : 1.0f;
  const float step = column ? -96.0f : 130.0f;
  // Centres the views around 0. Three in a row start at -130 and land on -130, 0 and 130; two in a
  // column start at 48 and land on 48 and -48. For an empty list the unsigned size() - 1 wraps,
  // but the loop then does not run and the value goes unused.
  const float first = -step * static_cast<float>(items.size() - 1) / 2.0f;
  for (size_t i = 0; i < items.size(); ++i) {
    eng::Node* v = ui::instantiateUnder(region, itemTemplate);
    // The position comes from the index, so a view that could not be created leaves a gap and the
    // others keep their places.
    if (!v) continue;
    const float at = first + step * static_cast<float>(i);
    v->setPosition(column ? 0.0f : at, column ? at : 0.0f);
    v->setScale(scale);
    if (auto* view = v->get<UIItem>()) view->mmmInit(items[i]);
  }
}

UIReward* UIReward::mIns = nullptr;

void UIReward::configure(eng::TemplateArgs& args) { mUIItem = args.getString("mUIItem", mUIItem); }

void UIReward::awake() {
  mIns = this;
  mGo_Main = ui::child(node(), "main");
  mDim = ui::child(node(), "dim");
  mRT_Region = ui::child(node(), "items");
  ui::onClick(node(), "btnOk", [this] {
    ui::playSfx("click");
    mmmHidden();
  });
  ui::show(mGo_Main, false);
  ui::show(mDim, false);
}

void UIReward::onDestroy() {
  if (mIns == this) mIns = nullptr;
}

bool UIReward::isOpen() const { return mGo_Main && mGo_Main->activeSelf(); }

// Only displays: nothing is credited here, so the caller must have added the items to the player
// first.
void UIReward::mmmShow(std::vector<PlayerItem> playerItems) {
  ui::show(mDim, true);
  ui::show(mGo_Main, true);
  arrPlayerItems = std::move(playerItems);
  fillItemViews(mRT_Region, arrPlayerItems, mUIItem);
  base::logLine("UIReward mmmShow ");
}

void UIReward::mmmHidden() {
  ui::show(mGo_Main, false);
  ui::show(mDim, false);
  arrPlayerItems.clear();
  // Sent after the popup is hidden, so that listeners to EVENT_UITEXT can refresh.
  QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
}

UIRequest* UIRequest::mIns = nullptr;

void UIRequest::awake() {
  mIns = this;
  mGoMain = ui::child(node(), "main");
  mDim = ui::child(node(), "dim");
  mGoNotify = ui::child(node(), "mGoNotify");
  mGoTracking = ui::child(node(), "mGoTracking");
  mGO_Notify_Tick = ui::child(mGoNotify, "tick");
  mGO_Notify_Allow = ui::child(mGoNotify, "btnAllow");
  mGO_Tracking_Tick = ui::child(mGoTracking, "tick");
  mGO_Tracking_Allow = ui::child(mGoTracking, "btnAllow");
  if (eng::Button* b = mGO_Notify_Allow ? mGO_Notify_Allow->button() : nullptr)
    b->addListener([this] {
      ui::playSfx("click");
      mmmBtnNoti();
    });
  if (eng::Button* b = mGO_Tracking_Allow ? mGO_Tracking_Allow->button() : nullptr)
    b->addListener([this] {
      ui::playSfx("click");
      mmmBtnTracking();
    });
  ui::onClick(node(), "btnClose", [this] {
    ui::playSfx("click");
    mmmHide();
  });
  ui::show(mGoMain, false);
  ui::show(mDim, false);
}

void UIRequest::onDestroy() {
  if (mIns == this) mIns = nullptr;
}

void UIRequest::mmmShow() {
  ui::show(mDim, true);
  ui::show(mGoMain, true);
  if (PlayerInfo* p = GameData::mPlayer()) {
    p->isTrackingIosRequest = true;
    // Opens the gate in NotificationsManager::mmmRequestAndroid(), which returns early while this
    // flag is false.
    p->isNotifyRequest = true;
  }
  mmmUIUpdate();
}

void UIRequest::mmmHide() {
  // Stops the polling too, otherwise check() would go on redrawing a hidden popup.
  if (check_) stopRoutine(check_);
  check_ = 0;
  ui::show(mGoMain, false);
  ui::show(mDim, false);
}

void UIRequest::mmmUIUpdate() {
  PlayerInfo* p = GameData::mPlayer();
  // Without a player both permissions count as not given, so the allow buttons show.
  const bool notify = p && p->isNotifyReady;
  const bool tracking = p && p->isTrackingIos;
  ui::show(mGO_Notify_Tick, notify);
  ui::show(mGO_Notify_Allow, !notify);
  ui::show(mGO_Tracking_Tick, tracking);
  ui::show(mGO_Tracking_Allow, !tracking);
}

void UIRequest::mmmBtnNoti() {
  PlayerInfo* p = GameData::mPlayer();
  if (p && !p->isNotifyReady) {
    // If the system had already granted permission, this sets isNotifyReady at once and the redraw
    // below shows the tick. Otherwise check() picks up the answer within about a second of the
    // flag being set.
    if (NotificationsManager::instance) NotificationsManager::instance->mmmRequestAndroid();
    if (check_) stopRoutine(check_);
    check_ = startRoutine(check());
  }
  mmmUIUpdate();
}

void UIRequest::mmmBtnTracking() { mmmUIUpdate(); }

eng::Routine UIRequest::check() {
  while (true) {
    co_await eng::wait(1.0);
    mmmUIUpdate();
    PlayerInfo* p = GameData::mPlayer();
    if (p && p->isNotifyReady && p->isTrackingIos) {
      // Cleared before mmmHide(), which would otherwise stop the very routine that is calling it.
      check_ = 0;
      mmmHide();
      co_return;
    }
  }
}

}  // namespace olv
