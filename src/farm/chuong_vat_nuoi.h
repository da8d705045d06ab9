#pragma once
// Animal pen. Placement and construction come from BaseBuild; feeding, production and the
// animals are the pen's own and go into onTapBuilt() and the view hooks.
#include "buildings/base_build.h"

namespace olv {

class ChuongVatNuoi : public BaseBuild {
 public:
  ChuongVatNuoi() : BaseBuild(BuildKind::ChuongVatNuoi) {}
  std::string typeName() const override { return "ChuongVatNuoi"; }
  int timegoc = 0;  // length of the running timer, for the dialog's bar

 protected:
  void onDragTested() override;
  void onConfirmed(bool wasNew) override;
  void onConstructionStart() override;
  void onConstructionEnded() override;
};

}  // namespace olv
