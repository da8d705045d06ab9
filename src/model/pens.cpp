/*
 * Runs an animal pen's cycle of feeding and collecting, with timeTrong as its state: 0 while the
 * pen is unfed, otherwise the game time at which its goods are ready. Feeding sets it and
 * collecting puts it back to 0, which is what lets the pen be fed again. Feed, product and manure
 * are booked both in an inventory and in the warehouse's used space.
 */
#include "model/pens.h"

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
Outcome<PenFed> feedPen(PlayerInfo& p, BuildingID& pen, const Catalog& c, double now) {
  // A pen whose goods are ready but not yet collected is refused too, since its timeTrong is still
  // above 0.
  const cat::VatNuoi* row = rowAt(c.vn.data, pen.mID);
  // A fed or rebuilding pen takes nothing: the feed would be lost.
  if (!row || pen.timeTrong > 0 || !standsComplete(pen)) return Outcome<PenFed>::refused("");
  const int feed = feedOf(pen.mID);
  if (unitsHeld(p.mBaseItemNhamay, feed) < kFeedPerMeal)
    return Outcome<PenFed>::refused(kNoticeNotEnoughFeed);

  p.mBaseItemNhamay.mmmItemNodeAdd(feed, -kFeedPerMeal);
  addToWarehouse(p, -kFeedPerMeal);
  pen.timeTrong = now + row->time;
  return PenFed{feed, kFeedPerMeal, pen.timeTrong, row->time};
}

Outcome<PenCollected> collectPen(PlayerInfo& p, BuildingID& pen, const Catalog& c, double now) {
  const cat::VatNuoi* row = rowAt(c.vn.data, pen.mID);
  if (!row || !cycleDone(pen, now) || !standsComplete(pen))
    return Outcome<PenCollected>::refused("");
  const PenCollection got = penCollection(row->sanluong, row->sanluongphan, pen.mLv);
  // The room required comes from its own calculation, not from the amount stored below.
  if (warehouseFree(p) < got.room(row->sanluongphan))
    return Outcome<PenCollected>::refused(kNoticeWarehouseFull);

  Transaction t;
  PenCollected out;
  out.animal = pen.mID;
  out.product = got.product;
  out.manure = got.manure;
  pen.timeTrong = 0;
  addToWarehouse(p, got.amount());
  p.mBaseItemVatNuoi.mmmItemNodeAdd(pen.mID, got.product);
  p.mBaseItemNhamay.mmmItemNodeAdd(cat::kManure, got.manure);
  stats::countHarvested(got.amount());
  out.experience = gainExperience(p, row->exp);
  // Manure is left out of the mission count, though the harvest statistics include it.
  missions::count(p, c, missions::Goal::Harvest, kLoaiVatNuoi, pen.mID, got.product);
  t.commit();
  return out;
}

}  // namespace olv::model
