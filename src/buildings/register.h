#pragma once
// The behaviours of the building core, the shop, the info and timer dialogs, houses and
// decorations, by the type names the templates use.
#include "engine/templates.h"

namespace olv {

void registerBuildingBehaviours(eng::BehaviourRegistry& r);

}  // namespace olv
