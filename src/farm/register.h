#pragma once
// The behaviours of crop plots, orchards, animal pens and factories, the planting dialog and
// the produce shop, by the type names the templates use.
#include "engine/templates.h"

namespace olv {

void registerFarmBehaviours(eng::BehaviourRegistry& r);

}  // namespace olv
