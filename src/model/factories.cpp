#include "model/factories.h"

#include "content/catalog.h"
#include "model/factory_rules.h"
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
      p.mmmItemAdd(Items::Usd, -n.sl);
    }
  }
  t.commit();
  return a;
}

}  // namespace olv::model
