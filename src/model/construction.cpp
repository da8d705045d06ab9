/*
 * Carries a building record from placement to completion. A start clears checkXayDung and sets the
 * deadline in mTimeXayDung, finishing early pulls that deadline to the present, and completion
 * sets it to 0. A start and a completion test these fields before opening their transaction, so
 * repeating either on the same record is refused. Both ways of finishing early go through
 * payFinish, which takes the coins only after the caller's step has succeeded.
 */
#include "model/construction.h"

#include <algorithm>

#include "model/missions.h"
#include "model/statistics.h"
#include "model/transaction.h"
#include "state/building_records.h"
#include "state/player_info.h"

namespace olv::model {
namespace {

// Whether the player holds what a start takes (a negative change of the counter).
bool covers(const PlayerInfo& p, Items kind, int change) {
  // A gain or a zero change passes without reading the counter; a change of -8 needs at least 8
  // held.
  return change >= 0 || p.mmmItemGetAmount(kind) >= -change;
}

// Pays for a finish now inside its transaction: the step first, then the coins.
Outcome<FinishedNow> payFinish(PlayerInfo& p, int price, const std::function<bool()>& finish,
                               const std::function<void()>& apply) {
  if (p.mmmItemGetAmount(Items::Coin) < price)
    return Outcome<FinishedNow>::refused(kNoticeNotEnoughCoin);
  Transaction t;
  // A missing step counts as a declined one. The step runs before the charge, so declining costs
  // no coins, but it must leave the farm unchanged whenever it returns false.
  if (!finish || !finish()) return Outcome<FinishedNow>::refused("");
  if (apply) apply();
  stats::changeLedger(p, Items::Coin, -price);
  t.commit();
  return FinishedNow{price};
}

}  // namespace

Outcome<ConstructionStarted> startConstruction(PlayerInfo& p, const Catalog& c, BuildingID& b,
                                               BuildKind kind, int row, bool paidInUsd, double now,
                                               const std::function<void()>& own) {
  using Refused = Outcome<ConstructionStarted>;
  const BuildCosts k = costsOf(c, kind, row);
  if (!b.checkXayDung || !boughtKind(kind) || !k.found) return Refused::refused("");
  const StartEffect e = constructionStart(kind, k, paidInUsd);
  if (!covers(p, Items::Usd, e.usd)) return Refused::refused(kNoticeNotEnoughMoney);
  if (!covers(p, Items::Coin, e.coin)) return Refused::refused(kNoticeNotEnoughCoin);
  if (!covers(p, Items::Congnhan, e.workers)) return Refused::refused(kNoticeNotEnoughWorker);

  Transaction t;
  ConstructionStarted out;
  b.checkXayDung = false;
  b.usd = paidInUsd;
  // With now at 1000 and a timexay of 60 the deadline is 1060, and buildState reports
  // UnderConstruction until then.
  out.deadline = b.mTimeXayDung = now + k.timexay;
  stats::changeLedger(p, Items::Usd, e.usd);
  stats::changeLedger(p, Items::Coin, e.coin);
  p.mmmItemAdd(Items::Congnhan, e.workers);
  // A house has no experience to give, so its gain stays at the default, without a level-up.
  if (e.exp > 0) out.experience = gainExperience(p, e.exp);
  // After the experience: a mission the start's level-up opens counts the building too.
  out.receipt = {e.usd, e.coin, e.workers, e.exp, out.experience.levelUp.has_value(), {}};
  out.receipt.missions =
      missions::count(p, c, missions::Goal::Build, missionKindOf(kind), k.missionId, 1);
  if (own) own();
  t.commit();
  return out;
}

Outcome<FinishedNow> finishConstructionNow(PlayerInfo& p, BuildingID& b, double now, bool withCoins,
                                           const std::function<bool()>& finish) {
  if (b.checkXayDung || b.mTimeXayDung <= 0) return Outcome<FinishedNow>::refused("");
  // A deadline of 1060 costs 5 coins at 1000 and nothing from 1060 on.
  const int price = withCoins && b.mTimeXayDung > now ? kFinishNowCoins : 0;
  // Pulling the deadline back to now leaves the building Finished, not Complete, so
  // completeConstruction still has to run. A 0 left by the step is not ahead of now and stays 0.
  return payFinish(p, price, finish, [&b, now] {
    // The building's step may have completed it already (a crop plot's does).
    if (b.mTimeXayDung > now) b.mTimeXayDung = now;
  });
}

Outcome<FinishedNow> finishTimerNow(PlayerInfo& p, bool running, bool withCoins,
                                    const std::function<bool()>& finish) {
  return payFinish(p, withCoins && running ? kFinishNowCoins : 0, finish, nullptr);
}

Outcome<ConstructionCompleted> completeConstruction(BuildingID& b, double now) {
  // A deadline equal to now is already due, the same boundary buildState uses for Finished.
  if (b.mTimeXayDung <= 0 || b.mTimeXayDung > now)
    return Outcome<ConstructionCompleted>::refused("");
  Transaction t;
  b.mTimeXayDung = 0;
  t.commit();
  return ConstructionCompleted{b.mLv};
}

}  // namespace olv::model
