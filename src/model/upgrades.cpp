/*
 * Charges for two upgrades, a building's next level and the farm's fence. Each checks its
 * conditions first, then opens a Transaction, makes its changes and commits, so a refusal for
 * level, worker or price comes before anything is touched. A building's own step is the caller's
 * `raise`, and payment follows once the record shows a new level.
 */
#include "model/upgrades.h"

#include "content/catalog.h"
#include "model/missions.h"
#include "model/statistics.h"
#include "model/transaction.h"
#include "state/building_records.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace olv::model {
namespace {

// The price in the chosen currency, or the refusal's notice when it is short.
const char* shortOf(const PlayerInfo& p, bool withCoin, int price) {
  // A balance equal to the price is enough: 300 coins buy the 300-coin fence, 299 get the notice.
  if (p.mmmItemGetAmount(withCoin ? Items::Coin : Items::Usd) >= price) return nullptr;
  return withCoin ? kNoticeNotEnoughCoin : kNoticeNotEnoughMoney;
}

// The kind the upgrade missions name a building of this upgrade table by.
const char* missionKindOf(UpgradeLoai loai) {
  switch (loai) {
    case UpgradeLoai::vuonanqua:
      return "cayanqua";
    case UpgradeLoai::chuongvatnuoi:
      return "vatnuoi";
    case UpgradeLoai::kho:
      return "kho";
    default:
      return "congtrinh";
  }
}

void pay(PlayerInfo& p, bool withCoin, int price) {
  stats::changeLedger(p, withCoin ? Items::Coin : Items::Usd, -price);
}

}  // namespace

Outcome<BuildingUpgraded> upgradeBuilding(PlayerInfo& p, BuildingID& record, const Catalog& c,
                                          int loai, int id, bool withCoin,
                                          const std::function<bool()>& raise) {
  using Refused = Outcome<BuildingUpgraded>;
  // Read before `raise` runs, because the offer depends on the record's level and `raise` changes
  // it.
  const UpgradeOffer o = upgradeOffer(c, loai, id, record.mLv);
  if (!o.found || record.mLv >= kMaxUpgradeLevel ||
      p.mmmItemGetAmount(Items::Level) < record.mLvupgrade)
    return Refused::refused("");
  if (p.mmmItemGetAmount(Items::Congnhan) < 1) return Refused::refused(kNoticeNotEnoughWorker);
  const int price = withCoin ? o.coin : o.usd;
  if (const char* notice = shortOf(p, withCoin, price)) return Refused::refused(notice);

  Transaction t;
  // Kept to compare with the level after `raise`: a callback that returns true without moving the
  // level is still refused.
  const int before = record.mLv;
  // Paid only when the building took the step (a kind without an upgrade ignores it).
  if (!raise || !raise() || record.mLv == before) return Refused::refused("");
  BuildingUpgraded u;
  u.level = record.mLv;
  (withCoin ? u.coin : u.usd) = price;
  pay(p, withCoin, price);
  // The worker stays taken when the function returns.
  p.mmmItemAdd(Items::Congnhan, -1);
  u.experience = gainExperience(p, kUpgradeExp);
  missions::count(p, c, missions::Goal::Upgrade, missionKindOf(static_cast<UpgradeLoai>(loai)), id,
                  1);
  t.commit();
  return u;
}

bool fenceUpgraded() { return keys::readIntKey(keys::kHangrao) == 1; }

Outcome<FenceUpgraded> upgradeFence(PlayerInfo& p, bool withCoin) {
  if (fenceUpgraded() || p.mmmItemGetAmount(Items::Level) < kFenceLevel)
    return Outcome<FenceUpgraded>::refused("");
  const int price = withCoin ? kFenceCoin : kFenceUsd;
  if (const char* notice = shortOf(p, withCoin, price))
    return Outcome<FenceUpgraded>::refused(notice);
  Transaction t;
  pay(p, withCoin, price);
  // This is the key fenceUpgraded reads, so a second call is refused before any price check.
  keys::setIntKey(keys::kHangrao, 1);
  t.commit();
  return FenceUpgraded{withCoin ? price : 0, withCoin ? 0 : price};
}

}  // namespace olv::model
