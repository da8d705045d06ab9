#pragma once
// Constructions as actions: a building bought and placed starts its construction (its price,
// the workers it takes or, for a house, brings, and the experience), which is finished early
// for coins or a watched video, and completed once its deadline has passed and the player taps
// the finished sign. A parcel's clearing is finished early the same way. Each is one
// transaction; the build missions count a start inside it, and a start's receipt is what the
// undo of the purchase takes back (placement_undo.h).
#include <functional>

#include "model/construction_rules.h"
#include "model/experience.h"
#include "model/outcome.h"
#include "model/placement_undo.h"

namespace olv {
struct BuildingID;
struct Catalog;
class PlayerInfo;
}  // namespace olv

namespace olv::model {

// What finishing a running construction, upgrade or clearing now costs.
inline constexpr int kFinishNowCoins = 5;

struct ConstructionStarted {
  ConstructionReceipt receipt;  // what the start changed
  ExperienceGain experience;    // and the level it may have reached
  double deadline = 0;          // game time the construction ends
};

// Starts the construction of `b`, a building of class `kind` the player has just placed (its
// checkXayDung), priced by catalog row `row`, paid in money (`paidInUsd`) or coins, at game
// time `now`: the price and the workers taken (a house brings its people instead), the
// experience gained, the deadline set by the row's time, the open build missions that name it
// counted, and `own` (the kind's own record fields) run; saved once at the end. Refused, changing
// nothing, when `b` waits for no start or nothing prices it (no notice), or the price or the
// workers are short.
Outcome<ConstructionStarted> startConstruction(PlayerInfo& p, const Catalog& c, BuildingID& b,
                                               BuildKind kind, int row, bool paidInUsd, double now,
                                               const std::function<void()>& own = nullptr);

struct FinishedNow {
  int coin = 0;  // what it cost: kFinishNowCoins, or 0 for a video or a timer already due
};

// Finishes the construction or upgrade of `b` now at game time `now`, for kFinishNowCoins coins
// (`withCoins`) or a watched video: `finish` is the building's own step (its view, or its
// completion), run inside the action first; then the deadline is at `now` at the latest and the
// coins are taken, saved once. A deadline already passed costs nothing. Refused, changing
// nothing, when `b` has no construction (no notice), the coins are short, or the building took
// no step (no notice).
Outcome<FinishedNow> finishConstructionNow(PlayerInfo& p, BuildingID& b, double now, bool withCoins,
                                           const std::function<bool()>& finish);

// The same for a timer the model does not hold (a parcel's clearing): `running` says whether it
// still runs (one already due is free), `finish` is its own step, which ends it and stores that.
Outcome<FinishedNow> finishTimerNow(PlayerInfo& p, bool running, bool withCoins,
                                    const std::function<bool()>& finish);

struct ConstructionCompleted {
  int level = 0;  // the record's level (above 1: an upgrade was completed)
};

// Completes the construction or upgrade of `b` whose deadline has passed by game time `now`
// (the player tapped its finished sign): the record is built, saved once. Refused (no notice)
// while it runs or when there is none.
Outcome<ConstructionCompleted> completeConstruction(BuildingID& b, double now);

}  // namespace olv::model
