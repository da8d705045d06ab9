/*
 * Runs a fruit tree's cycle on its building record: a harvest stores the yield and starts the next
 * cycle in the same transaction, while fertiliser alters the cycle under way. timeTrong holds the
 * moment of ripeness, and isPhanbon carries the fertiliser forward to the harvest that reads it.
 * Goods are booked twice, in an item inventory and in the warehouse's used space, and both must
 * move by the same amount.
 */
#include "model/orchards.h"

#include "content/catalog.h"
#include "model/growth.h"
#include "model/harvest.h"
#include "model/missions.h"
#include "model/statistics.h"
#include "model/transaction.h"
#include "model/warehouse_rules.h"
#include "model/yield_rules.h"
#include "state/building_records.h"
#include "state/player_info.h"

namespace olv::model {
OrchardCycleStarted startOrchardCycle(BuildingID& orchard, const Catalog& c, double now) {
  const cat::CayLauNam* row = rowAt(c.cln.data, orchard.mID);
  // Cleared with each new cycle, so one fertiliser raises one harvest only.
  orchard.isPhanbon = false;
  if (row) orchard.timeTrongXong = row->time;
  orchard.timeTrong = now + orchard.timeTrongXong;
  return {orchard.timeTrong};
}

Outcome<OrchardHarvested> harvestOrchard(PlayerInfo& p, BuildingID& orchard, const Catalog& c,
                                         double now) {
  const cat::CayLauNam* row = rowAt(c.cln.data, orchard.mID);
  if (!row || !cycleDone(orchard, now) || !standsComplete(orchard))
    return Outcome<OrchardHarvested>::refused("");
  const OrchardHarvest h =
      orchardHarvest(row->sanluong, row->slLaKho, orchard.mLv, orchard.isPhanbon);
  if (!warehouseFits(p, h.amount()))
    return Outcome<OrchardHarvested>::refused(kNoticeWarehouseFull);

  Transaction t;
  OrchardHarvested out;
  out.tree = orchard.mID;
  out.fruit = h.fruit;
  out.leaves = h.leaves;
  // Read before startOrchardCycle clears the flag, or the result would report every harvest as
  // unfertilised.
  out.fertilised = orchard.isPhanbon;
  addToWarehouse(p, h.amount());
  p.mBaseItemQua.mmmItemNodeAdd(orchard.mID, h.fruit);
  p.mBaseItemNhamay.mmmItemNodeAdd(cat::kOrchardLeaves, h.leaves);
  out.nextRipeAt = startOrchardCycle(orchard, c, now).ripeAt;
  stats::countHarvested(h.amount());
  out.experience = gainExperience(p, row->exp);
  // Only the fruit counts toward missions, while the statistics above take the leaves too.
  missions::count(p, c, missions::Goal::Harvest, "spcayanqua", orchard.mID, h.fruit);
  t.commit();
  return out;
}

Outcome<OrchardFertilised> fertiliseOrchard(PlayerInfo& p, BuildingID& orchard, double now) {
  if (unitsHeld(p.mBaseItemNhamay, cat::kOrchardFertiliser) <= 0)
    return Outcome<OrchardFertilised>::refused(kNoticeNoOrchardFertiliser);
  if (!cycleRunning(orchard, now) || !standsComplete(orchard))
    return Outcome<OrchardFertilised>::refused("");
  if (orchard.isPhanbon)
    return Outcome<OrchardFertilised>::refused(kNoticeOrchardFertilisedAlready);

  p.mBaseItemNhamay.mmmItemNodeAdd(cat::kOrchardFertiliser, -1);
  addToWarehouse(p, -1);
  orchard.isPhanbon = true;
  // timeTrongXong keeps the full duration, so only the present cycle is shortened.
  orchard.timeTrong -= kFertiliserSeconds;
  return OrchardFertilised{orchard.timeTrong};
}

}  // namespace olv::model
