/*
 * Sells land parcels one at a time, with the counts and both prices kept in store keys. landOffer
 * reads them into one snapshot, and buyParcel checks and charges against it, so the price compared
 * is the price paid. The refusals for level and money come before startClearing runs, and nothing
 * is charged until it succeeds.
 */
#include "model/land.h"

#include <climits>
#include <string_view>

#include "content/game_content.h"
#include "model/missions.h"
#include "model/statistics.h"
#include "model/transaction.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace olv::model {
namespace {

int countKey(const char* key) { return static_cast<int>(keys::readIntKey(key)); }
int priceKey(const char* key) { return static_cast<int>(keys::readIntKey(key)); }

}  // namespace

LandOffer landOffer() {
  LandOffer o;
  o.bought = countKey(keys::kMothemdat);
  o.allowed = countKey(keys::kMothemdatmax);
  o.levelForMore = countKey(keys::kLevelmodat);
  o.usd = priceKey(keys::kGiamothemdatusd);
  o.coin = priceKey(keys::kGiamothemdatcoin);
  return o;
}

Outcome<ParcelBought> buyParcel(PlayerInfo& p, bool withUsd,
                                const std::function<bool()>& startClearing) {
  // Read before the transaction: a value kept aside is its own write, not part of the purchase.
  const LandOffer o = landOffer();
  if (!o.open()) return Outcome<ParcelBought>::refused(kNoticeLandLocked);
  if (withUsd ? p.mmmItemGetAmount(Items::Usd) < o.usd : p.mmmItemGetAmount(Items::Coin) < o.coin)
    return Outcome<ParcelBought>::refused(withUsd ? kNoticeNotEnoughMoney : kNoticeNotEnoughCoin);

  // Opened before startClearing so that the parcel's own step and the payment belong to the same
  // action.
  Transaction t;
  // Nothing is paid for a parcel that cannot start clearing.
  if (!startClearing || !startClearing()) return Outcome<ParcelBought>::refused("");
  ParcelBought b;
  b.bought = o.bought + 1;
  (withUsd ? b.usd : b.coin) = withUsd ? o.usd : o.coin;
  keys::setIntKey(keys::kMothemdat, b.bought);
  stats::changeLedger(p, withUsd ? Items::Usd : Items::Coin, -(withUsd ? o.usd : o.coin));
  // From 300 money and 20 coins, the next offer asks 450 and 30.
  keys::setIntKey(keys::kGiamothemdatusd, o.usd + kParcelUsdStep);
  keys::setIntKey(keys::kGiamothemdatcoin, o.coin + kParcelCoinStep);
  // The empty kind and id 0 have no effect here: names accepts an OpenLand mission on its goal
  // alone.
  if (const Catalog* c = content()) missions::count(p, *c, missions::Goal::OpenLand, "", 0, 1);
  t.commit();
  return b;
}

}  // namespace olv::model
