#pragma once
// The behaviours of the orders side (today the reward flights), by their template type names.
#include "engine/templates.h"

namespace olv {

void registerOrderBehaviours(eng::BehaviourRegistry& r);

}  // namespace olv
