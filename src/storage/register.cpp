#include "storage/register.h"

#include "storage/warehouse.h"

namespace olv {

void registerStorageBehaviours(eng::BehaviourRegistry& r) {
  r.addOnce<DialogKho>("DialogKho");
  r.addOnce<DialogKhoItem>("DialogKhoItem");
}

}  // namespace olv
