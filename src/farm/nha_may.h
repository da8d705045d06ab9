#pragma once
// Factory with a production queue. Placement and construction come from BaseBuild; production
// is the factory's own and goes into onTapBuilt() and the view hooks.
#include "buildings/base_build.h"

namespace olv {

class NhaMay : public BaseBuild {
 public:
  NhaMay() : BaseBuild(BuildKind::NhaMay) {}
  std::string typeName() const override { return "NhaMay"; }

 protected:
  void onDragTested() override;
  void onConfirmed(bool wasNew) override;
  void onConstructionEnded() override;
};

}  // namespace olv
