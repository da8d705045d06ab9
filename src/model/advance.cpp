#include "model/advance.h"

#include "model/factory_rules.h"
#include "model/orders.h"
#include "state/building_records.h"
#include "state/player_info.h"

namespace olv::model {
namespace {

// The board's slots: at most eight open, whatever the store says.
constexpr int kOrderSlots = 8;

// A factory works its queue only while it stands: not before its confirmation, nor while built
// or rebuilt (until the player taps the finished building).
bool factoryWorks(const BuildingID& b) { return !b.checkXayDung && b.mTimeXayDung <= 0; }

void finishDueEntries(BuildingID& b, const Catalog& c, double now, FarmAdvanced& out) {
  if (b.arrNhamaySX.empty() || !factoryWorks(b)) return;
  repairQueue(b, now);
  // Every due entry at once, front first: a long absence leaves none for later.
  while (auto done = finishFactoryEntry(b, c, now)) out.finished.push_back(*done);
}

void countDownWait(const Catalog& c, int level, int slot, int64_t localMs, base::Random& r,
                   FarmAdvanced& out) {
  if (!slotWaiting(slot) || countOrderWait(slot, localMs) > 0) return;
  endOrderWait(c, level, slot, r);
  out.waitsEnded.push_back(slot);
}

}  // namespace

FarmAdvanced advance(PlayerInfo& p, const Catalog& c, double now, int64_t localMs,
                     base::Random& r) {
  FarmAdvanced out;
  // A copy of the list: a mission's save may run inside, and records stay shared.
  const auto records = p.mBuildingData.arrBuildingID;
  for (const auto& b : records)
    if (b) finishDueEntries(*b, c, now, out);
  const int level = p.mmmItemGetAmount(Items::Level);
  for (int slot = 0; slot < kOrderSlots; ++slot) countDownWait(c, level, slot, localMs, r, out);
  return out;
}

}  // namespace olv::model
