/*
 * Runs a factory's production line: queued entries move one at a time from arrNhamaySX to the
 * mNhamayHT tray, and collecting empties the tray into the warehouse. Each function makes its
 * checks first and refuses before it changes anything, so later steps need no undo. Queue, tray
 * and slot count live in the BuildingID record. Adding and collecting commit a Transaction of
 * their own, while buying a slot or speeding up does not.
 */
#include "model/factories.h"

#include <algorithm>

#include "content/catalog.h"
#include "content/game_content.h"
#include "model/factory_rules.h"
#include "model/growth.h"
#include "model/missions.h"
#include "model/statistics.h"
#include "model/transaction.h"
#include "model/warehouse_rules.h"
#include "state/building_records.h"
#include "state/game_data.h"
#include "state/player_info.h"

namespace olv::model {

Outcome<FactoryEntryAdded> addFactoryEntry(PlayerInfo& p, BuildingID& factory, const Catalog& c,
                                           int factoryRow, int product, double now) {
  auto& queue = factory.arrNhamaySX;
  const int open = openSlots(factory);
  // Only queued entries fill slots; batches waiting in the tray do not. With 2 slots open and 2
  // entries queued the busy-buy notice comes back, with 3 of 3 the plain one.
  if (static_cast<int>(queue.size()) >= open)
    return Outcome<FactoryEntryAdded>::refused(open < kFactorySlotsMax ? kNoticeSlotsBusyBuy
                                                                       : kNoticeSlotsBusy);
  const cat::VatPham* v = factoryProduct(c, factoryRow, product);
  if (!v) return Outcome<FactoryEntryAdded>::refused(kNoticeNoProduct);
  // Held now, not when chosen: nothing is taken unless every ingredient is there.
  if (!ingredientsAtHand(p, *v))
    return Outcome<FactoryEntryAdded>::refused(kNoticeNotEnoughMaterial);

  Transaction t;
  FactoryEntryAdded a;
  a.product = product;
  a.units = v->sanluong;
  // Read before push_back, as is the end time below: both depend on the queue without the new
  // entry.
  a.first = queue.empty();
  a.endsAt = queueEntryEnd(queue, now, productSeconds(v->timesanxuat, factory.mLv));
  queue.push_back({product, v->sanluong, a.endsAt});
  for (const cat::NguyenLieu& n : v->nl) {
    // goodsOf gives no inventory for money, so that ingredient is charged to the ledger and frees
    // no warehouse space.
    if (BaseItem* inv = goodsOf(p, n.loai)) {
      inv->mmmItemNodeAdd(n.id, -n.sl);
      addToWarehouse(p, -n.sl);
    } else {
      stats::changeLedger(p, Items::Usd, -n.sl);
    }
  }
  t.commit();
  return a;
}

Outcome<FactoryEntryFinished> finishFactoryEntry(BuildingID& factory, const Catalog& c,
                                                 double now) {
  auto& queue = factory.arrNhamaySX;
  if (queue.empty() || queue.front().mTimeEnd > now)
    return Outcome<FactoryEntryFinished>::refused("");
  // Written only when a production mission counts the batch: the counter and the entry now in
  // the tray reach the disk together, so a restart neither finishes nor counts it twice.
  Transaction t;
  // A copy, since erase would leave a reference to the front entry dangling.
  const NhamaySX done = queue.front();
  queue.erase(queue.begin());
  FactoryEntryFinished f;
  // The row is the building's own mID, so the factoryRow given to addFactoryEntry has to match it.
  // A product not found there still leaves the queue, with made false and nothing added to the
  // tray.
  if (const cat::VatPham* vp = factoryProduct(c, factory.mID, done.idVp)) {
    f.made = true;
    f.good = vp->idvatpham;
    f.units = std::max(0, done.mAmount);
    factory.mNhamayHT.mmmItemNodeAdd(ItemNode(f.good, f.units));
    if (const PlayerInfo* p = GameData::mPlayer();
        p && !missions::count(*p, c, missions::Goal::Produce, kLoaiNhaMay, f.good, f.units).empty())
      t.commit();
  }
  return f;
}

Outcome<TrayCollected> collectFactoryTray(PlayerInfo& p, BuildingID& factory) {
  auto& tray = factory.mNhamayHT.arrItemNode;
  if (tray.empty()) return Outcome<TrayCollected>::refused("");
  if (!warehouseFits(p, finishedUnits(factory.mNhamayHT)))
    return Outcome<TrayCollected>::refused(kNoticeTrayWarehouseFull);

  Transaction t;
  TrayCollected out;
  for (const ItemNode& batch : tray) {
    const int units = batchUnits(batch);
    p.mBaseItemNhamay.mmmItemNodeAdd(batch.id, units);
    addToWarehouse(p, units);
    // Kept because the tray is cleared before the missions are counted.
    out.batches.emplace_back(batch.id, units);
    stats::countMade(units);
  }
  tray.clear();
  out.experience = gainExperience(p, kFactoryCollectExp);
  if (const Catalog* c = content())
    for (const ItemNode& batch : out.batches)
      missions::count(p, *c, missions::Goal::Harvest, kLoaiNhaMay, batch.id, batch.mAmount);
  t.commit();
  return out;
}

Outcome<FactorySlotBought> buyFactorySlot(PlayerInfo& p, BuildingID& factory) {
  const int open = openSlots(factory);
  if (open >= kFactorySlotsMax) return Outcome<FactorySlotBought>::refused("");
  // With one slot open the second costs 10 coins; with two open the third costs 20.
  const int coins = open == 1 ? kSlotCoins2 : kSlotCoins3;
  if (!affords(p, Items::Coin, coins))
    return Outcome<FactorySlotBought>::refused(kNoticeNotEnoughCoin);
  stats::changeLedger(p, Items::Coin, -coins);
  factory.slosanxuat = open + 1;
  return FactorySlotBought{open + 1, coins};
}

Outcome<FactorySpedUp> speedUpFactory(PlayerInfo& p, BuildingID& factory, double now, bool paid) {
  auto& queue = factory.arrNhamaySX;
  if (queue.empty()) return Outcome<FactorySpedUp>::refused("");
  if (paid && !affords(p, Items::Coin, kFactorySpeedupCoins))
    return Outcome<FactorySpedUp>::refused(kNoticeNotEnoughCoin);
  if (paid) stats::changeLedger(p, Items::Coin, -kFactorySpeedupCoins);
  const double shift = speedupShift(queue.front().mTimeEnd, now);
  // One shift for the whole queue keeps the entries back to back: ends at 130 and 170 with now 100
  // move by 32, to 98 and 138.
  for (NhamaySX& e : queue) e.mTimeEnd -= shift;
  return FactorySpedUp{shift};
}

}  // namespace olv::model
