#include "farm/cay_lau_nam.h"

#include "world/game_context.h"

namespace olv {

void CayLauNam::onViewState(BuildState st) {
  const bool complete = st == BuildState::Complete;
  // The fertiliser marker shows on a complete orchard that was fertilised; placing or moving an
  // orchard never changes the flag.
  if (eng::Node* marker = part(kFertiliserPart)) marker->setActive(complete && mBuildingID->isPhanbon);
  // The harvest icon shows on a complete tree that is not growing (ripe, or never started).
  if (eng::Node* ripe = part(kHarvestPart)) ripe->setActive(complete && mBuildingID->timeTrong <= ctx::now());
}

}  // namespace olv
