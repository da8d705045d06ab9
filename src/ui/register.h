#pragma once
// The UI kit's own behaviours (the shared coin-spend question), by their template type names.
#include "engine/templates.h"

namespace olv {

void registerUiBehaviours(eng::BehaviourRegistry& r);

}  // namespace olv
