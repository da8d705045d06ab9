#pragma once
// Orchard. Placement and construction come from BaseBuild (its construction parts sit one
// further: 3, 4, 5, part 2 is the fertiliser marker, part 6 the harvest icon); growth and
// harvest are the orchard's own and go into onTapBuilt(), onCompleted() and the view hooks.
#include "buildings/base_build.h"

namespace olv {

class CayLauNam : public BaseBuild {
 public:
  static constexpr size_t kFertiliserPart = 2, kHarvestPart = 6;

  CayLauNam() : BaseBuild(BuildKind::CayLauNam) {}
  std::string typeName() const override { return "CayLauNam"; }

  // Starts a growth cycle. The growth cycles belong to the orchard's own feature; until it
  // lands a built orchard stays as it is (never started: its harvest icon shows).
  virtual void trongcay() {}

 protected:
  void onViewState(BuildState st) override;
  // The tap that completes the construction also starts the first cycle.
  void onCompletionTap() override { trongcay(); }
};

}  // namespace olv
