#pragma once
// The delivery truck: a shipped order loads its reward onto the truck, which drives out and
// back; the player collects the pay from the returned truck. The trip and its reward live in the
// store (xechuyen and xeusd/xecoin/xeexp) from the shipping until the collection, so a quit at
// any moment keeps the pay: a trip found at load is back at the depot, its reward on board.
#include "model/experience.h"
#include "model/outcome.h"

namespace olv {
class PlayerInfo;
}

namespace olv::model {

// Where the truck is (the stored xechuyen; idle when absent).
enum class TruckPhase { idle = 0, outbound = 1, returning = 2, returned = 3 };

// What a trip carries back: the order's money, coins and experience.
struct TruckLoad {
  int usd = 0, coin = 0, exp = 0;
  bool operator==(const TruckLoad&) const = default;
};

struct TruckTrip {
  TruckPhase phase = TruckPhase::idle;
  TruckLoad load;
  bool underWay() const { return phase != TruckPhase::idle; }
};

// The truck has a trip under way: no other order ships until its pay is collected.
inline constexpr const char* kNoticeTruckNotBack = "tcarinotback";

// The stored trip. Any stored phase above idle is a trip (a damaged one too: its pay is kept);
// what it carries reads within what a ledger holds.
TruckTrip truckTrip();

// Loads `load` onto the idle truck and sends it out. Refused, changing nothing, while a trip is
// under way. Inside an order's shipping it joins that action.
Outcome<TruckTrip> startTruckTrip(const TruckLoad& load);

// The truck reached the next stage of its drive (`returning` or `returned`): the stored phase
// follows. A timer's step, not an action: the document is not written. Nothing changes without
// a trip or for the idle phase.
void truckReached(TruckPhase phase);

struct TruckCollected {
  TruckLoad paid;
  ExperienceGain experience;
};

// Pays the trip's reward (money, coins and experience, with the level it may reach) and ends the
// trip, saved once at the end. Refused (no notice) without a trip.
Outcome<TruckCollected> collectTruck(PlayerInfo& p);

}  // namespace olv::model
