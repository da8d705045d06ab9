#pragma once
// Crop plot. Placement and construction come from BaseBuild; planting, growth and harvest are
// the plot's own and go into onTapBuilt() and the view hooks.
#include "buildings/base_build.h"

namespace olv {

class Odat : public BaseBuild {
 public:
  Odat() : BaseBuild(BuildKind::Odat) {}
  std::string typeName() const override { return "Odat"; }
  // The plot finishes at once: the completion effect plays without a finished sign.
  void xaynhanh() override;

 protected:
  void onConstructionStart() override;
  void onConfirmed(bool wasNew) override;

 private:
  eng::Routine tutorialAfterConfirm();
};

}  // namespace olv
