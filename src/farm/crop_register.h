#pragma once
// Registers the behaviours of the crop side and the warehouse with the template loader.
#include "engine/templates.h"

namespace olv {

void registerCropBehaviours(eng::BehaviourRegistry& r);

}  // namespace olv
