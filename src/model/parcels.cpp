/*
 * Sells land parcels from counters and prices kept in the store. parcelTerms reads them within
 * bounds, and buyParcel judges the purchase on that one reading, then writes the new count, the
 * payment and the next prices in a single transaction.
 */
#include "model/parcels.h"

#include <climits>

#include "model/growth.h"
#include "model/transaction.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace olv::model {
namespace {

int countKey(const char* key) {
  return static_cast<int>(keys::readGameIntKey(key, 0, keys::kMaxStoredCount));
}
int priceKey(const char* key) {
  // Half of INT_MAX leaves room to add the price step without overflow.
  return static_cast<int>(keys::readGameIntKey(key, 0, INT_MAX / 2));
}

}  // namespace

ParcelTerms parcelTerms() {
  ParcelTerms t;
  t.bought = countKey(keys::kMothemdat);
  t.allowed = countKey(keys::kMothemdatmax);
  t.unlockLevel = countKey(keys::kLevelmodat);
  t.usd = priceKey(keys::kGiamothemdatusd);
  t.coin = priceKey(keys::kGiamothemdatcoin);
  return t;
}

Outcome<ParcelBought> buyParcel(PlayerInfo& p, bool withUsd, bool purchasable) {
  // Read before the transaction: a value kept aside is its own write, not part of the purchase.
  const ParcelTerms terms = parcelTerms();
  if (!terms.open()) return Outcome<ParcelBought>::refused(kNoticeParcelLevel);
  const Items currency = withUsd ? Items::Usd : Items::Coin;
  const int price = withUsd ? terms.usd : terms.coin;
  if (!affords(p, currency, price))
    return Outcome<ParcelBought>::refused(withUsd ? kNoticeNotEnoughMoney : kNoticeNotEnoughCoin);
  // Tested last, so a player short of level or funds gets that notice first.
  if (!purchasable) return Outcome<ParcelBought>::refused("");

  Transaction t;
  keys::setIntKey(keys::kMothemdat, terms.bought + 1);
  p.mmmItemAdd(currency, -price);
  // Both prices rise from the values read earlier: at 300 money or 20 coins, paying 20 coins
  // leaves the next parcel at 450 or 30.
  keys::setIntKey(keys::kGiamothemdatusd, terms.usd + kParcelUsdStep);
  keys::setIntKey(keys::kGiamothemdatcoin, terms.coin + kParcelCoinStep);
  t.commit();
  return ParcelBought{withUsd, price, terms.bought + 1};
}

}  // namespace olv::model
