/*
 * Keeps the interface size as a percentage in the store and hands it to the engine as a factor.
 * Reads and writes both snap to a listed step.
 */
#include "ui/interface_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "engine/engine.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "state/store_keys.h"

namespace olv::ui {

namespace {
// The comparison is strict, so a tie keeps the earlier candidate, starting with 100.
int nearestStep(int percent) {
  int best = 100;
  for (int s : kScaleSteps)
    if (std::abs(s - percent) < std::abs(best - percent)) best = s;
  return best;
}
}  // namespace

int interfaceScale() {
  return nearestStep(static_cast<int>(keys::readIntKey(host::store(), keys::kUiScale)));
}

int nextInterfaceScale(int percent, int dir) {
  // From a size between steps (a value kept by hand), the first step past it that way.
  int next = dir < 0 ? kScaleSteps[0] : kScaleSteps[std::size(kScaleSteps) - 1];
  // Past the last step it stays there: nothing beats the starting value.
  for (int s : kScaleSteps)
    if (dir < 0 ? s < percent && s > next : s > percent && s < next) next = s;
  return next;
}

void setInterfaceScale(int percent) {
  keys::setIntKey(keys::kUiScale, nearestStep(percent));
  host::store().flush();
  // Reads the size back from the store, so the write must come first.
  applyInterfaceScale();
}

void applyInterfaceScale() {
  if (auto* e = eng::Engine::current())
    e->setInterfaceScale(static_cast<float>(interfaceScale()) / 100.0f);
}

int interfaceScaleInForce() {
  auto* e = eng::Engine::current();
  // Rounding keeps a product just under a whole percent from losing one.
  return e ? static_cast<int>(std::lround(e->interfaceScale() * 100.0f)) : interfaceScale();
}

}  // namespace olv::ui
