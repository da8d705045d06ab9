#pragma once
// Orchard. Placement and construction come from BaseBuild (its construction parts sit one
// further: 3, 4, 5, part 2 is the fertiliser marker); growth and harvest are the orchard's own
// and go into onTapBuilt(), onCompleted() and the view hooks.
#include "buildings/base_build.h"

namespace olv {

class CayLauNam : public BaseBuild {
 public:
  CayLauNam() : BaseBuild(BuildKind::CayLauNam) {}
  std::string typeName() const override { return "CayLauNam"; }

 protected:
  void onViewState(BuildState st) override;
};

}  // namespace olv
