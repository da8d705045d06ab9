/*
 * Registers the coin-spend dialog under the name templates use.
 */
#include "ui/register.h"

#include "ui/spend_confirm.h"

namespace olv {

void registerUiBehaviours(eng::BehaviourRegistry& r) {
  r.addOnce<DialogConfirmSpend>("DialogConfirmSpend");
}

}  // namespace olv
