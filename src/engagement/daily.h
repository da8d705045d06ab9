#pragma once
// The seven-day login calendar dialog: one tile per day, claiming every unlocked day at once
// (doubled after a rewarded video), through the reward popup.
#include <vector>

#include "engine/behaviour.h"
#include "model/gifts.h"
#include "state/items.h"

namespace olv {

class UIDailyItem : public eng::Behaviour {
 public:
  std::string typeName() const override { return "UIDailyItem"; }
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void mmmInit(const DailyDay& reward, int mDayGet, int mDayActive);
  void mmmUITextSet();

  eng::Node *mTextDaily = nullptr, *mRT_Parent = nullptr, *mGoClaim = nullptr,
            *mGOClaimed = nullptr;
  std::string mUIItemInit = "dialogs/ui_item";
  DailyDay mReward;

 private:
  int langHandle_ = -1;
};

class UIDaily : public eng::Behaviour {
 public:
  static UIDaily* instance;
  std::string typeName() const override { return "UIDaily"; }
  void awake() override;
  void start() override;
  void onDestroy() override;

  void mmmOpen();
  void mmmClose();
  void mmmClaim();
  void mmmClaimAd();
  bool isOpen() const;

  std::vector<DailyDay> arrUIDailyReward;
  std::vector<UIDailyItem*> arrUIDailyItem;
  eng::Node *mGoMain = nullptr, *mDim = nullptr, *mGO_Claim = nullptr, *mGo_ClaimAd = nullptr;
  std::vector<PlayerItem> arrPL;

 private:
  // The claim through the model (`doubled` after a watched video); the popup shows it.
  void mmmClaimBase(bool doubled);
  void refresh();
  // The doubled claim is offered only while a claim waits and a rewarded video can be shown.
  void showClaimAd();
  void update(double dt) override;
  bool claimWaiting_ = false;
};

}  // namespace olv
