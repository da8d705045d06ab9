#pragma once
// Factory with a production queue. Placement and construction come from BaseBuild; production
// is the factory's own and goes into onTapBuilt() and the view hooks.
//
// Its view parts beyond the shared ones: 5 the finished-goods slots, 6 the idle marker
// (mGo_Sleep), 7 the working marker (mGo_Active).
#include "buildings/base_build.h"

namespace olv {

class NhaMay : public BaseBuild {
 public:
  static constexpr size_t kSlotsPart = 5, kStatusPart = 6;

  NhaMay() : BaseBuild(BuildKind::NhaMay) {}
  std::string typeName() const override { return "NhaMay"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void SetOder() override;

  // The view parts from the construction state, with the idle and working markers.
  void mmmUIXayCheck();
  void applyBuildView() override { mmmUIXayCheck(); }
  // The idle and working markers from the queue (both hidden while construction is pending).
  void mmmUIUpdate();

  eng::Node* mGo_Sleep = nullptr;
  eng::Node* mGo_Active = nullptr;

 protected:
  void onConstructionStart() override;
  std::vector<std::string> storeKeys() const override;
  void onXayDung() override;
  void onCompletionReveal() override;
  void onCompleted() override;
  void onMoveStart() override;
  void onPlacedAgain(bool cancelled) override;

 private:
  // Production starts again after a (re)construction; the queue's loop belongs to the
  // factory's production and plugs in here.
  void startProductionLoop() {}
  std::string sleepName_ = "sleep", activeName_ = "active";
};

}  // namespace olv
