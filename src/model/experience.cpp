#include "model/experience.h"

#include "content/game_content.h"
#include "model/missions.h"
#include "model/statistics.h"
#include "model/transaction.h"
#include "model/warehouse_rules.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace olv::model {

int levelGift(int level) {
  switch (level) {
    case 2:
      return 12;
    case 3:
      return 18;
    case 6:
      return 13;
    case 8:
      return 14;
    case 15:
      return 15;
    case 17:
      return 16;
    case 25:
      return 17;
    default:
      return -1;
  }
}

int requirementStep(int completedLevel) {
  if (completedLevel <= 4) return 15;
  if (completedLevel <= 9) return 100;
  if (completedLevel <= 14) return 200;
  if (completedLevel <= 19) return 300;
  return 500;
}

std::function<void(const LevelReached&)>& onLevelReached() {
  static std::function<void(const LevelReached&)> f;
  return f;
}

ExperienceGain gainExperience(PlayerInfo& p, int amount) {
  Transaction t;
  ExperienceGain out;
  out.amount = amount;
  p.mmmItemAdd(Items::KinhNghiem, amount);
  const int exp = p.mmmItemGetAmount(Items::KinhNghiem);
  const int expMax = p.mmmItemGetAmount(Items::KinhNghiemMax);
  if (exp >= expMax) {
    const int level = p.mmmItemGetAmount(Items::Level);
    p.mmmItemSet(Items::KinhNghiem, exp - expMax);
    p.mmmItemSet(Items::KinhNghiemMax, expMax + requirementStep(level));
    p.mmmItemSet(Items::Level, level + 1);
    out.levelUp = reachLevel(p);
  }
  return out;
}

LevelReached reachLevel(PlayerInfo& p) {
  // The level's store counters, its missions and the document that holds the new level are one
  // transaction: a kill in between must not leave the unlocks applied for a level the saved
  // farm has not reached (they would be applied again).
  Transaction t;
  LevelReached r;
  r.level = p.mmmItemGetAmount(Items::Level);
  r.giftGood = levelGift(r.level);
  if (r.giftGood >= 0) {
    r.giftAmount = kLevelGiftAmount;
    p.mBaseItemNhamay.mmmItemNodeAdd(r.giftGood, r.giftAmount);
    addToWarehouse(p, r.giftAmount);
  }
  keys::addToIntKey(keys::kMothemdatmax, 1);
  keys::addToIntKey(keys::kLevelmodat, 1);
  stats::changeLedger(p, Items::Coin, r.coins);
  stats::changeLedger(p, Items::Usd, r.usd);
  // The missions of the new level start, before the views show them.
  if (const Catalog* c = content()) missions::openUnlocked(p, *c);
  if (onLevelReached()) onLevelReached()(r);
  t.commit();
  return r;
}

}  // namespace olv::model
