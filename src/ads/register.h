#pragma once
// The ad views and services, by the type names the templates use.
#include "engine/templates.h"

namespace olv {

void registerAdsBehaviours(eng::BehaviourRegistry& r);

}  // namespace olv
