#pragma once
// Registers the building classes and their dialogs for the templates.
#include "engine/templates.h"

namespace olv {
void registerBuildingBehaviours(eng::BehaviourRegistry& r);
}
