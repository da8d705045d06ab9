/*
 * A purchase is first trimmed to the free room, then priced at the trimmed quantity, and only then
 * are money, used space and stock changed together.
 */
#include "model/produce_shop.h"

#include <algorithm>
#include <cstdint>

#include "content/catalog.h"
#include "model/growth.h"
#include "model/statistics.h"
#include "model/warehouse_rules.h"
#include "state/player_info.h"

namespace olv::model {

// A warehouse holding more than its capacity counts as having no room, not a negative amount.
int produceShopLimit(const PlayerInfo& p) { return std::max(0, warehouseFree(p)); }

int produceUnitPrice(const Catalog& c, bool crops, int id) {
  if (crops) {
    const cat::NongSan* r = rowAt(c.ns.data, id);
    return r ? r->giaban : 0;
  }
  const cat::CayLauNam* r = rowAt(c.cln.data, id);
  return r ? r->giaban : 0;
}

Outcome<ProduceBought> buyProduce(PlayerInfo& p, const Catalog& c, bool crops, int id, int wanted) {
  // The row is looked up apart from its price, because a price of 0 cannot tell a missing good
  // from a free one.
  const bool known = crops ? rowAt(c.ns.data, id) != nullptr : rowAt(c.cln.data, id) != nullptr;
  // The room may have shrunk since the quantity was chosen (a harvest meanwhile): never store
  // more than fits.
  const int units = std::min(wanted, produceShopLimit(p));
  if (!known || units <= 0) return Outcome<ProduceBought>::refused("");
  // Multiplied in 64 bits so a large order cannot wrap: 50000 units at 50000 make 2500000000,
  // above INT32_MAX, and are refused as unaffordable.
  const int64_t price = int64_t{units} * produceUnitPrice(c, crops, id);
  if (price > INT32_MAX || !affords(p, Items::Usd, static_cast<int>(price)))
    return Outcome<ProduceBought>::refused(kNoticeNotEnoughMoney);

  stats::changeLedger(p, Items::Usd, -static_cast<int>(price));
  addToWarehouse(p, units);
  (crops ? p.mBaseItemNongSan : p.mBaseItemQua).mmmItemNodeAdd(id, units);
  return ProduceBought{id, units, static_cast<int>(price)};
}

}  // namespace olv::model
