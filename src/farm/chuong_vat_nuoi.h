#pragma once
// Animal pen. Placement and construction come from BaseBuild; feeding, production and the
// animals are the pen's own and go into onTapBuilt() and the view hooks.
//
// Its view parts beyond the shared ones: part 1 is a group whose first sub-part is the pen body
// sprite, 5 the animals, 6 the product icon, 7 the hunger marker.
#include "buildings/base_build.h"

namespace olv {

class ChuongVatNuoi : public BaseBuild {
 public:
  static constexpr size_t kAnimalsPart = 5, kProductPart = 6, kHungryPart = 7;

  ChuongVatNuoi() : BaseBuild(BuildKind::ChuongVatNuoi) {}
  std::string typeName() const override { return "ChuongVatNuoi"; }
  void awake() override;
  void SetOder() override;

  int timegoc = 0;  // length of the running timer, for the dialog's bar
  // The pen body sprite (the first sub-part of the main picture).
  eng::Node* body() const;

 protected:
  void onConstructionStart() override;
  void onXayDung() override;
  void onCompletionBegin() override;
  void onCompletionReveal() override;
  void onMoveStart() override;
  void onPlacedAgain(bool cancelled) override;
  void onViewState(BuildState st) override;

 private:
  // The hunger marker of a built pen: shown exactly while nothing is fed.
  void showHungerMarker();
};

}  // namespace olv
