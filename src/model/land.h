#pragma once
// Buying land: the next parcel's prices in money and coins, which rise with every purchase,
// and how many parcels the player's level allows (one more with each level reached). The
// counters and prices live in the store (mothemdat, mothemdatmax, levelmodat, giamothemdatusd,
// giamothemdatcoin).
#include <functional>

#include "model/outcome.h"

namespace olv {
class PlayerInfo;

// Rise of both prices after every purchase, whichever currency paid.
inline constexpr int kParcelUsdStep = 150;
inline constexpr int kParcelCoinStep = 10;
}  // namespace olv

namespace olv::model {

// Every parcel the level allows is bought.
inline constexpr const char* kNoticeLandLocked = "notenoughlevel";

// The counters and prices as stored: a value no purchase wrote (a string, below 0, past what a
// price or a count reaches) is kept aside and reads 0, so it neither blocks the land for good
// nor makes a later sum overflow.
struct LandOffer {
  int bought = 0, allowed = 0;
  int levelForMore = 0;  // the level the next parcel opens at (levelmodat)
  int usd = 0, coin = 0;
  bool open() const { return bought < allowed; }
};
LandOffer landOffer();

struct ParcelBought {
  int usd = 0, coin = 0;  // what was paid (one of them)
  int bought = 0;         // parcels bought, this one included
};

// Buys the next parcel with money (`withUsd`) or coins: the price is taken, both prices rise and
// the count grows, and the open-land missions count it, saved once at the end with the store
// keys. `startClearing` is the parcel's own step (its countdown and its view), run inside the
// action; it returns false when the parcel cannot start clearing. Refused, changing nothing, when
// the level allows no more parcels, the price is short, or the parcel cannot start (no notice).
Outcome<ParcelBought> buyParcel(PlayerInfo& p, bool withUsd,
                                const std::function<bool()>& startClearing);

}  // namespace olv::model
