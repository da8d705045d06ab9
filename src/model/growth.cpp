/*
 * Tells from the BuildingID record whether a producer is built and where its cycle stands, and
 * lets a player end a running cycle for coins.
 */
#include "model/growth.h"

#include "core/formats.h"
#include "model/crop_rules.h"
#include "model/statistics.h"
#include "state/building_records.h"
#include "state/player_info.h"

namespace olv::model {

bool affords(const PlayerInfo& p, Items kind, int need) {
  return need <= 0 || p.mmmItemGetAmount(kind) >= need;
}

bool standsComplete(const BuildingID& b) { return !b.checkXayDung && b.mTimeXayDung <= 0; }

bool cycleRunning(const BuildingID& b, double now) { return b.timeTrong > now; }

// The end moment itself counts as done: a timeTrong of 100 is over at now 100 and still running at
// 99.9.
bool cycleDone(const BuildingID& b, double now) { return b.timeTrong > 0 && b.timeTrong <= now; }

int skipPrice(double secondsLeft) { return cropSkipPrice(saturatedInt(secondsLeft)); }

Outcome<CycleSkipped> skipCycle(PlayerInfo& p, BuildingID& b, double now) {
  if (!cycleRunning(b, now)) return Outcome<CycleSkipped>::refused("");
  const int coins = skipPrice(b.timeTrong - now);
  if (!affords(p, Items::Coin, coins)) return Outcome<CycleSkipped>::refused(kNoticeNotEnoughCoin);
  stats::changeLedger(p, Items::Coin, -coins);
  // Set to now rather than 0, because 0 would mean no cycle and lose the crop.
  b.timeTrong = now;
  return CycleSkipped{coins};
}

}  // namespace olv::model
