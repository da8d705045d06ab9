/*
 * Makes the kit's two behaviours known to a registry under their type names.
 */
#include "ui/register.h"

#include "ui/slider.h"
#include "ui/spend_confirm.h"

namespace olv {

void registerUiBehaviours(eng::BehaviourRegistry& r) {
  r.addOnce<DialogConfirmSpend>("DialogConfirmSpend");
  r.addOnce<Slider>("Slider");
}

}  // namespace olv
