/*
 * A trip lives in four store keys: starting writes them, the drive updates the phase, and
 * collecting pays the load and deletes them. A stored phase above 0 is what marks a trip as under
 * way.
 */
#include "model/truck.h"

#include "model/statistics.h"
#include "model/transaction.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace olv::model {
namespace {

void storeTrip(TruckPhase phase, const TruckLoad& load) {
  keys::setIntKey(keys::kXechuyen, static_cast<int>(phase));
  keys::setIntKey(keys::kXeusd, load.usd);
  keys::setIntKey(keys::kXecoin, load.coin);
  keys::setIntKey(keys::kXeexp, load.exp);
}

int loadKey(const char* key) { return static_cast<int>(keys::readIntKey(key)); }

}  // namespace

TruckTrip truckTrip() {
  TruckTrip t;
  const int64_t phase = keys::readIntKey(keys::kXechuyen);
  if (phase <= 0) return t;
  // Compared before the cast, since a stored 7 matches no enumerator: it reads as returned, so the
  // load can still be collected.
  t.phase = phase >= static_cast<int64_t>(TruckPhase::returned) ? TruckPhase::returned
                                                                : static_cast<TruckPhase>(phase);
  t.load = {loadKey(keys::kXeusd), loadKey(keys::kXecoin), loadKey(keys::kXeexp)};
  return t;
}

Outcome<TruckTrip> startTruckTrip(const TruckLoad& load) {
  // These keys hold the reward, so a second trip would overwrite pay not yet collected.
  if (keys::readIntKey(keys::kXechuyen) > 0)
    return Outcome<TruckTrip>::refused(kNoticeTruckNotBack);
  Transaction t;
  storeTrip(TruckPhase::outbound, load);
  t.commit();
  return TruckTrip{TruckPhase::outbound, load};
}

void truckReached(TruckPhase phase) {
  // Writing idle would drop a trip with its pay still aboard, and a late timer after the
  // collection would otherwise revive a trip without a load.
  if (phase == TruckPhase::idle || keys::readIntKey(keys::kXechuyen) <= 0) return;
  keys::setIntKey(keys::kXechuyen, static_cast<int>(phase));
}

Outcome<TruckCollected> collectTruck(PlayerInfo& p) {
  const TruckTrip trip = truckTrip();
  if (!trip.underWay()) return Outcome<TruckCollected>::refused("");
  Transaction t;
  TruckCollected out;
  out.paid = trip.load;
  out.experience = gainExperience(p, trip.load.exp);
  stats::changeLedger(p, Items::Usd, trip.load.usd);
  // An order that shows coins beside its money pays both.
  stats::changeLedger(p, Items::Coin, trip.load.coin);
  // Deleted in the same transaction that pays, so an interrupted collection can neither lose the
  // reward nor pay it twice.
  for (const char* k : {keys::kXechuyen, keys::kXeusd, keys::kXecoin, keys::kXeexp})
    keys::deleteKey(k);
  t.commit();
  return out;
}

}  // namespace olv::model
