#include "model/placement_undo.h"

#include <algorithm>

#include "model/missions.h"
#include "model/statistics.h"
#include "model/transaction.h"
#include "state/player_info.h"

namespace olv::model {

Outcome<PurchaseUndone> undoPurchase(PlayerInfo& p, const BuildingID& b,
                                     const ConstructionReceipt& receipt) {
  bool found = false;
  for (const auto& r : p.mBuildingData.arrBuildingID)
    if (r && r->emBuildType == b.emBuildType && r->mID == b.mID && r->mIndex == b.mIndex)
      found = true;
  if (!found) return Outcome<PurchaseUndone>::refused("");
  // A reward claimed for this building stays paid: the building stays with it.
  for (int n : receipt.missions)
    if (missions::claimed(n)) return Outcome<PurchaseUndone>::refused("");
  // A house's people leave with it: they must not be at work elsewhere by now.
  if (receipt.workers > 0 && p.mmmItemGetAmount(Items::Congnhan) < receipt.workers)
    return Outcome<PurchaseUndone>::refused("Notenoughworker");

  Transaction t;
  PurchaseUndone out;
  out.refunded.usd = -receipt.usd;
  out.refunded.coin = -receipt.coin;
  out.refunded.workers = -receipt.workers;
  stats::changeLedger(p, Items::Usd, out.refunded.usd);
  stats::changeLedger(p, Items::Coin, out.refunded.coin);
  p.mmmItemAdd(Items::Congnhan, out.refunded.workers);
  // A level reached stays reached (its gifts were given): the experience that made it stays too.
  out.experienceKept = receipt.levelReached;
  if (!receipt.levelReached && receipt.exp > 0) {
    const int held = p.mmmItemGetAmount(Items::KinhNghiem);
    out.refunded.exp = -std::min(held, receipt.exp);
    p.mmmItemAdd(Items::KinhNghiem, out.refunded.exp);
  }
  missions::takeBack(receipt.missions, 1);
  p.mBuildingData.mmmBaseRemove(b.emBuildType, b.mID, b.mIndex);
  t.commit();
  return out;
}

}  // namespace olv::model
