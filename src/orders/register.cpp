#include "orders/register.h"

#include "orders/reward_flight.h"

namespace olv {

void registerOrderBehaviours(eng::BehaviourRegistry& r) { r.addOnce<RecieveCoin>("RecieveCoin"); }

}  // namespace olv
