#pragma once
// Land parcels: how many the player's level allows, what the next one costs in money or coins,
// and buying one (the price, the next prices and the count in one action). The clearing
// countdown that follows is the parcel's own (farm/mo_them_o_dat.h); a caller that starts it in
// the same transaction keeps the purchase and its countdown together.
#include "model/outcome.h"

namespace olv {
class PlayerInfo;
}

namespace olv::model {

// Rise of both prices after every purchase, whichever currency paid.
inline constexpr int kParcelUsdStep = 150;
inline constexpr int kParcelCoinStep = 10;

// The level does not allow another parcel yet.
inline constexpr const char* kNoticeParcelLevel = "notenoughlevel";

// The store's land counters and prices; a value no purchase wrote (text, below 0, past what a
// count or a price reaches) is kept aside and reads 0, so it neither blocks the land for good
// nor makes a later sum overflow.
struct ParcelTerms {
  int bought = 0;       // "mothemdat"
  int allowed = 0;      // "mothemdatmax"
  int unlockLevel = 0;  // "levelmodat"
  int usd = 0, coin = 0;
  bool open() const { return bought < allowed; }
};
ParcelTerms parcelTerms();

struct ParcelBought {
  bool withUsd = false;
  int price = 0;   // in money or coins
  int number = 0;  // parcels bought so far, this one included
};

// Buys a parcel with money (withUsd) or coins, saved once. `purchasable`: the parcel chosen can
// start clearing. Refused, changing nothing: the level notice when no more are allowed, the
// currency's notice when it is short, "" when the parcel is not purchasable.
Outcome<ParcelBought> buyParcel(PlayerInfo& p, bool withUsd, bool purchasable);

}  // namespace olv::model
