#pragma once
// The behaviours of the orders side (the order board, the truck, the pier and its boats, the
// reward flights) by their template type names, and the seams of the buildings they fill.
#include "engine/templates.h"

namespace olv {

void registerOrderBehaviours(eng::BehaviourRegistry& r);

}  // namespace olv
