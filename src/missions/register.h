#pragma once
// The mission list and its rows, by the type names the templates use.
#include "engine/templates.h"

namespace olv {

void registerMissionBehaviours(eng::BehaviourRegistry& r);

}  // namespace olv
