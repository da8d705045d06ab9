#pragma once
// One call that brings every timer of the farm to the clock, whether or not a scene object shows
// it: run at load, at resume and on every tick, so views only show where each timer stands.
//
// Most timers are a deadline read against the clock and need no step: a construction or an
// upgrade (`mTimeXayDung`, finished by the player's tap), a crop's, an orchard's or a pen's cycle
// (`timeTrong`, model/growth.h), the sale lock (model/sales.h), the gifts. What advance moves is
// what the clock itself changes in the farm: a factory's due entries go to its tray, and an
// order slot's wait counts down in the store and, once over, draws the slot's next order.
#include <cstdint>
#include <vector>

#include "model/factories.h"

namespace base {
class Random;
}

namespace olv {
struct Catalog;
class PlayerInfo;
}  // namespace olv

namespace olv::model {

struct FarmAdvanced {
  // Entries moved to a tray, each factory's in its queue order (a factory being built or
  // rebuilt holds its entries until it stands again: their deadlines run on meanwhile).
  std::vector<FactoryEntryFinished> finished;
  // Order slots whose wait the clock ended, each with its next order stored.
  std::vector<int> waitsEnded;
  bool any() const { return !finished.empty() || !waitsEnded.empty(); }
};

// Brings the farm to game time `now` and the local moment `localMs` (the order waits' clock). A
// clock moved back finishes nothing and lengthens no wait. Timers' steps, not a player's action:
// the document is not written (the next save carries it; a restart before it brings the farm
// to the clock again), except where a mission counted a finished entry (model/factories.h).
FarmAdvanced advance(PlayerInfo& p, const Catalog& c, double now, int64_t localMs, base::Random& r);

}  // namespace olv::model
