#pragma once
// The behaviours of the loading scene, the farm controller, the map's own objects and the
// tutorial's talk bubble, by the type names the templates use.
#include "engine/templates.h"

namespace olv {

void registerWorldBehaviours(eng::BehaviourRegistry& r);

}  // namespace olv
