#pragma once
// The warehouse dialog and its rows, by the type names the templates use.
#include "engine/templates.h"

namespace olv {

void registerStorageBehaviours(eng::BehaviourRegistry& r);

}  // namespace olv
