#pragma once
// Undoing a building just bought: the building leaves the farm and what its construction start
// changed comes back exactly (money or coins, workers, the build missions' counts; the
// experience unless it already made a level, which stays reached).
#include <vector>

#include "model/outcome.h"
#include "state/building_records.h"

namespace olv {
class PlayerInfo;
}

namespace olv::model {

// What a construction start changed, as signed amounts (a price is negative, a house's workers
// positive): the receipt an undo reverses.
struct ConstructionReceipt {
  int usd = 0, coin = 0, workers = 0, exp = 0;
  bool levelReached = false;  // the experience made a level
  std::vector<int> missions;  // the missions the start counted toward, one each
};

struct PurchaseUndone {
  ConstructionReceipt refunded;  // what came back (the negative of the receipt)
  bool experienceKept = false;
};

// Removes the just-bought `b` from the player's buildings and reverses `receipt`, saved as one.
// Refused (no notice) when `b` is not one of the player's buildings or a mission the purchase
// counted toward has been claimed since (its reward was paid for this building); refused with
// the workers notice when a house's workers are no longer free to leave with it.
Outcome<PurchaseUndone> undoPurchase(PlayerInfo& p, const BuildingID& b,
                                     const ConstructionReceipt& receipt);

}  // namespace olv::model
