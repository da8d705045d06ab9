#pragma once
// The online gift: money that becomes ready three minutes after the last claim and grows the
// longer it waits, from 50 up to 150; its HUD button counts down, then shows a badge.
#include <vector>

#include "core/qen_system.h"
#include "engine/behaviour.h"
#include "model/gifts.h"
#include "state/items.h"

namespace olv {

class UIOnline : public eng::Behaviour {
 public:
  static UIOnline* instance;
  std::string typeName() const override { return "UIOnline"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void onDestroy() override;

  void mmmOpen();
  void mmmClose();
  void mmmClaim();
  void mmmUILoads();
  bool isOpen() const;

  int mTimeMoney = 180;
  std::vector<PlayerItem> arrPlayerItem;
  eng::Node *mGoMain = nullptr, *mDim = nullptr, *mRT_Parent = nullptr;
  std::string mUIItemInit = "dialogs/ui_item";
};

// Sits on the HUD's gift button: adds the badge and countdown to it and serves its tap.
class UIOnlineButton : public eng::Behaviour {
 public:
  static UIOnlineButton* instance;
  UIOnlineButton();
  std::string typeName() const override { return "UIOnlineButton"; }
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void mmmBtn();
  void mmmUpdate1S();

  eng::Node *mGO_Notice = nullptr, *mGo_RegionTime = nullptr, *mTextTime = nullptr;

 private:
  QenSystem::TickCallback tick_;
  bool ticking_ = false;
};

}  // namespace olv
