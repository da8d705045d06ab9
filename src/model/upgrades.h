#pragma once
// Upgrades paid with coins or money: a building raised a level (crop plot, orchard, pen,
// factory, small house, barn) for its price, a free worker and a little experience, and the
// farm's fence, once, from level 10.
#include <functional>

#include "model/experience.h"
#include "model/outcome.h"
#include "model/upgrade_rules.h"

namespace olv {
struct BuildingID;
struct Catalog;
class PlayerInfo;
}  // namespace olv

namespace olv::model {

struct BuildingUpgraded {
  int level = 0;          // the record's new level
  int coin = 0, usd = 0;  // what was paid (one of them)
  ExperienceGain experience;
};

// Raises `record` a level for the price the catalog row (loai, id) asks from its level, in coins
// (`withCoin`) or money, with one free worker and kUpgradeExp experience, saved once at the end.
// `raise` is the building's own step to its next level (its record and its view), run inside the
// action; it returns whether the building took it. The open upgrade missions that name the
// building (by `loai` and `id`) count it inside the action. Refused, changing nothing, when the
// record is at the top level, the player's level is below the record's requirement, nothing prices
// it or the building took no step (no notice), or a worker or the price is short.
Outcome<BuildingUpgraded> upgradeBuilding(PlayerInfo& p, BuildingID& record, const Catalog& c,
                                          int loai, int id, bool withCoin,
                                          const std::function<bool()>& raise);

// Whether the fence has been upgraded ("hangrao" is 1).
bool fenceUpgraded();

struct FenceUpgraded {
  int coin = 0, usd = 0;  // what was paid (one of them)
};
// Upgrades the fence for kFenceCoin coins (`withCoin`) or kFenceUsd money, saved once. Refused,
// changing nothing, when it is upgraded already or the player is below kFenceLevel (no notice),
// or the price is short.
Outcome<FenceUpgraded> upgradeFence(PlayerInfo& p, bool withCoin);

}  // namespace olv::model
