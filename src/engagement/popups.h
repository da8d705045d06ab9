#pragma once
// The small popups the engagement features share: the item view (one counter kind and its
// amount), the reward popup that shows a list of items, and the request popup that asks for
// the notification permission and the tracking consent.
#include <vector>

#include "engine/behaviour.h"
#include "engine/components.h"
#include "state/items.h"

namespace olv {

class UIItem : public eng::Behaviour {
 public:
  std::string typeName() const override { return "UIItem"; }
  void awake() override;
  void mmmInit(const PlayerItem& item);
  PlayerItem mPlayerItem;
  eng::Sprite* mImg = nullptr;
  eng::Label* mText = nullptr;
};

// Fills region with one item view per entry, in list order (the region is emptied first): a
// row, or for a narrow region a column of smaller views.
void fillItemViews(eng::Node* region, const std::vector<PlayerItem>& items,
                   const std::string& itemTemplate, bool column = false);

// The reward popup. The items are credited the moment it opens (and the farm saved with them),
// so a game quit or killed with the popup still open loses nothing; closing it only hides it.
class UIReward : public eng::Behaviour {
 public:
  static UIReward* mIns;
  std::string typeName() const override { return "UIReward"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void onDestroy() override;

  // Shows a list a model action already credited.
  void mmmShow(std::vector<PlayerItem> playerItems);
  void mmmHidden();
  bool isOpen() const;

  eng::Node* mGo_Main = nullptr;
  eng::Node* mDim = nullptr;
  eng::Node* mRT_Region = nullptr;
  std::string mUIItem = "dialogs/ui_item";
  std::vector<PlayerItem> arrPlayerItems;
};

class UIRequest : public eng::Behaviour {
 public:
  static UIRequest* mIns;
  std::string typeName() const override { return "UIRequest"; }
  void awake() override;
  void onDestroy() override;

  void mmmShow();
  void mmmHide();
  void mmmBtnNoti();
  void mmmBtnTracking();
  void mmmUIUpdate();

  eng::Node *mGoMain = nullptr, *mDim = nullptr, *mGoNotify = nullptr, *mGoTracking = nullptr;
  eng::Node *mGO_Notify_Tick = nullptr, *mGO_Tracking_Tick = nullptr;
  eng::Node *mGO_Notify_Allow = nullptr, *mGO_Tracking_Allow = nullptr;

 private:
  eng::Routine check();
  eng::TaskId check_ = 0;
};

}  // namespace olv
