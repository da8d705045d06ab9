#pragma once
// What crop plots, orchards and pens share as records: a cycle that ends at `timeTrong` (0:
// none), run only by a producer that stands complete, and a running cycle finished now for
// coins.
//
// An action marked "held for the next save" changes the player document alone and writes
// nothing of its own, as the game always did for it: the document is written whole, so the next
// save (a harvest, the periodic one, the quit) carries the action entire and a kill before it
// leaves the farm as it was before the action. Harvests, which also move store keys and may
// reach a level, write once at their end.
#include <cstddef>
#include <vector>

#include "model/outcome.h"
#include "state/items.h"

namespace olv {
struct BuildingID;
class PlayerInfo;
}  // namespace olv

namespace olv::model {

// The player holds `need` of a currency (a price of 0 or less is always met).
bool affords(const PlayerInfo& p, Items kind, int need);

// Confirmed, and its construction or upgrade done and completed: only such a producer takes a
// seed, feed, fertiliser or a harvest.
bool standsComplete(const BuildingID& b);
// The cycle still runs at game time `now`.
bool cycleRunning(const BuildingID& b, double now);
// A cycle ran and is over: the crop, fruit or produce waits to be taken.
bool cycleDone(const BuildingID& b, double now);

// Row `id` of a catalog table, or nullptr when the table has no such row.
template <typename Row>
const Row* rowAt(const std::vector<Row>& rows, int id) {
  return id >= 0 && static_cast<size_t>(id) < rows.size() ? &rows[static_cast<size_t>(id)]
                                                          : nullptr;
}

// The coins that finish a cycle with `secondsLeft` to go.
int skipPrice(double secondsLeft);

struct CycleSkipped {
  int coins = 0;
};

// Ends the running cycle of `b` now for its price in coins, held for the next save. Refused,
// changing nothing: "" when no cycle runs (over already, or none), the coin notice when they are
// short.
Outcome<CycleSkipped> skipCycle(PlayerInfo& p, BuildingID& b, double now);

}  // namespace olv::model
