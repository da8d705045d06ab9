#pragma once
// What the player sees of ads: the house network's consent form and full-screen card (desktop),
// and the status of every ad button (pacing countdown, the day's count).
#include <string>
#include <vector>

#include "core/qen_system.h"
#include "engine/behaviour.h"

namespace olv {

// Above every scene. Shows the consent form while the house consent service asks, and the card
// of the house ad on screen with its countdown and close button.
class HouseAdOverlay final : public eng::Behaviour {
 public:
  std::string typeName() const override { return "HouseAdOverlay"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void update(double dt) override;

 private:
  void refreshCard();
  std::vector<std::string> pictures_, tips_;
  eng::Node* consent_ = nullptr;
  eng::Node* card_ = nullptr;
  int shownId_ = 0;
  int next_ = -1;
};

// The status of an ad button, refreshed every second while it is shown.
class QenAdBtn final : public eng::Behaviour {
 public:
  QenAdBtn();
  std::string typeName() const override { return "QenAdBtn"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void mmmUpdate1S();

  eng::Node* mRegionTime = nullptr;
  eng::Node* mTextTime = nullptr;
  eng::Node* mRegionAdView = nullptr;
  eng::Node* mTextAdViewCount = nullptr;

 private:
  std::string regionTime_, textTime_, regionAdView_, textCount_;
  QenSystem::TickCallback tick_;
  bool ticking_ = false;
};

}  // namespace olv
