#include "model/factories.h"

#include <algorithm>

#include "content/catalog.h"
#include "model/factory_rules.h"
#include "model/statistics.h"
#include "model/transaction.h"
#include "model/warehouse_rules.h"
#include "state/building_records.h"
#include "state/player_info.h"

namespace olv::model {

Outcome<FactoryEntryAdded> addFactoryEntry(PlayerInfo& p, BuildingID& factory, const Catalog& c,
                                           int factoryRow, int product, double now) {
  auto& queue = factory.arrNhamaySX;
  const int open = openSlots(factory);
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
  a.first = queue.empty();
  a.endsAt = queueEntryEnd(queue, now, productSeconds(v->timesanxuat, factory.mLv));
  queue.push_back({product, v->sanluong, a.endsAt});
  for (const cat::NguyenLieu& n : v->nl) {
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
  const NhamaySX done = queue.front();
  queue.erase(queue.begin());
  FactoryEntryFinished f;
  if (const cat::VatPham* vp = factoryProduct(c, factory.mID, done.idVp)) {
    f.made = true;
    f.good = vp->idvatpham;
    f.units = std::max(0, done.mAmount);
    factory.mNhamayHT.mmmItemNodeAdd(ItemNode(f.good, f.units));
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
    out.batches.emplace_back(batch.id, units);
    stats::countMade(units);
  }
  tray.clear();
  out.experience = gainExperience(p, kFactoryCollectExp);
  t.commit();
  return out;
}

}  // namespace olv::model
