#include "farm/cay_lau_nam.h"

namespace olv {

void CayLauNam::onViewState(BuildState st) {
  // The fertiliser marker shows on a complete orchard that was fertilised; placing or moving an
  // orchard never changes the flag.
  if (eng::Node* marker = part(2)) marker->setActive(st == BuildState::Complete && mBuildingID->isPhanbon);
}

}  // namespace olv
