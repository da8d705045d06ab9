/*
 * Selling and unlocking share mTimeKho, the game time at which selling opens again: a sale pushes
 * it ahead, an unlock pulls it back to now. Both finish their checks before opening a Transaction,
 * so a refusal triggers no save.
 */
#include "model/sales.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/statistics.h"
#include "model/transaction.h"
#include "model/warehouse_rules.h"
#include "state/player_info.h"

namespace olv::model {

// The comparison is strict: a sale at 1000 locks until 1600, and at 1600 selling is open. That is
// why setting mTimeKho to now is enough to unlock.
bool saleLocked(const PlayerInfo& p, double now) { return now < p.mTimeKho; }

Outcome<GoodsSold> sellGoods(PlayerInfo& p, const Catalog& c, const std::string& loai, int id,
                             int units, double now) {
  BaseItem* inv = inventoryOf(p, loai);
  const GoodInfo g = goodInfo(c, loai, id);
  const int sold = inv && g.found ? std::min(units, unitsHeld(*inv, id)) : 0;
  if (sold <= 0) return Outcome<GoodsSold>::refused(kNoticeNothingToSell);
  if (saleLocked(p, now)) return Outcome<GoodsSold>::refused("");

  Transaction t;
  GoodsSold s;
  s.units = sold;
  // Widened before multiplying, then held to the int range, so an enormous sale pays INT32_MAX
  // rather than wrapping.
  s.pay = static_cast<int>(std::clamp<int64_t>(int64_t{sold} * g.giaban, 0, INT32_MAX));
  stats::changeLedger(p, Items::Usd, s.pay);
  inv->mmmItemNodeAdd(id, -sold);
  addToWarehouse(p, -sold);
  s.left = unitsHeld(*inv, id);
  s.lockedUntil = p.mTimeKho = now + kSaleCooldownSeconds;
  t.commit();
  return s;
}

Outcome<SaleUnlocked> unlockSale(PlayerInfo& p, double now, bool withVideo) {
  if (!saleLocked(p, now)) return Outcome<SaleUnlocked>::refused("");
  const int coins = withVideo ? 0 : kSaleSpeedupCoins;
  if (p.mmmItemGetAmount(Items::Coin) < coins)
    return Outcome<SaleUnlocked>::refused(kNoticeNotEnoughCoin);
  Transaction t;
  stats::changeLedger(p, Items::Coin, -coins);
  p.mTimeKho = now;
  t.commit();
  return SaleUnlocked{coins};
}

}  // namespace olv::model
