/*
 * Counts player actions toward the catalog's missions and pays their rewards. Progress and claimed
 * marks live in store keys numbered by a mission's position in listNV, so reordering that list
 * would attach stored counts to other missions. count raises progress for open missions that match
 * an action, takeBack lowers it for the numbers it is given, and claim marks and pays.
 */
#include "model/missions.h"

#include <algorithm>

#include "content/catalog.h"
#include "model/statistics.h"
#include "model/transaction.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace olv::model::missions {

namespace {

std::string progressKey(int n) { return keys::withIndex(keys::kNhiemvuPrefix, n); }
std::string claimedKey(int n) { return keys::withIndex(keys::kHoanthanhnhiemvuPrefix, n); }

const cat::mangNhiemVu* missionOf(const Catalog& c, int n) {
  if (n < 0 || static_cast<size_t>(n) >= c.missions.listNV.size()) return nullptr;
  return &c.missions.listNV[static_cast<size_t>(n)];
}

bool names(const cat::mangNhiemVu& m, Goal goal, std::string_view kind, int id) {
  switch (goal) {
    case Goal::OpenLand:
      return true;
    case Goal::Produce:
      // The kind passed in is ignored; the good's id alone decides.
      return m.id == id;
    default:
      return m.loai == kind && m.id == id;
  }
}

}  // namespace

std::optional<Goal> goalOf(std::string_view loainv) {
  if (loainv == "nvxaydung") return Goal::Build;
  if (loainv == "nvthuhoach") return Goal::Harvest;
  if (loainv == "nvmorongdat") return Goal::OpenLand;
  if (loainv == "nvnangcap") return Goal::Upgrade;
  if (loainv == "nvsanxuat") return Goal::Produce;
  return std::nullopt;
}

int progress(int n) { return static_cast<int>(keys::readIntKey(progressKey(n))); }

bool claimed(int n) { return keys::isMarked(claimedKey(n)); }

bool isOpen(const PlayerInfo& p, const Catalog& c, int n) {
  const cat::mangNhiemVu* m = missionOf(c, n);
  return m && m->capmo <= p.mmmItemGetAmount(Items::Level) && !claimed(n);
}

bool reached(const PlayerInfo& p, const Catalog& c, int n) {
  const cat::mangNhiemVu* m = missionOf(c, n);
  return m && isOpen(p, c, n) && progress(n) >= m->soluong;
}

std::function<void(int)>& onProgress() {
  // One listener for the whole program, handed out by reference so it can be assigned; it is empty
  // until then, which is why it is tested before each use.
  static std::function<void(int)> f;
  return f;
}

std::vector<int> count(const PlayerInfo& p, const Catalog& c, Goal goal, std::string_view kind,
                       int id, int amount) {
  std::vector<int> changed;
  if (amount <= 0) return changed;
  for (size_t i = 0; i < c.missions.listNV.size(); ++i) {
    const int n = static_cast<int>(i);
    const cat::mangNhiemVu& m = c.missions.listNV[i];
    // A loainv that goalOf does not know yields nullopt, which differs from every goal, so the
    // mission is passed over.
    if (goalOf(m.loainv) != goal || !names(m, goal, kind, id) || !isOpen(p, c, n)) continue;
    // Reaching soluong does not stop the count: 8 of 10 plus 5 is stored as 13, up to the cap. The
    // sum is 64-bit so it cannot overflow first.
    const int64_t next =
        std::min<int64_t>(int64_t{progress(n)} + amount, keys::kMaxMissionProgress);
    keys::setIntKey(progressKey(n), next);
    changed.push_back(n);
  }
  // Told only after all the keys are written, so a listener that reads another mission sees its
  // new count.
  if (onProgress())
    for (int n : changed) onProgress()(n);
  return changed;
}

void takeBack(const std::vector<int>& counted, int amount) {
  if (amount <= 0) return;
  for (int n : counted) {
    // A claimed mission has already paid, so its count is left alone.
    if (claimed(n)) continue;
    keys::setIntKey(progressKey(n), std::max(0, progress(n) - amount));
    if (onProgress()) onProgress()(n);
  }
}

void openUnlocked(const PlayerInfo& p, const Catalog& c) {
  for (size_t i = 0; i < c.missions.listNV.size(); ++i) {
    const int n = static_cast<int>(i);
    // The mark test is there so that a repeated call does not put stored progress back to 0.
    if (isOpen(p, c, n) && !keys::isMarked(progressKey(n))) keys::setIntKey(progressKey(n), 0);
  }
}

Outcome<MissionClaimed> claim(PlayerInfo& p, const Catalog& c, int n) {
  const cat::mangNhiemVu* m = missionOf(c, n);
  if (!m || !isOpen(p, c, n)) return Outcome<MissionClaimed>::refused("");
  // Tested here rather than through reached, so a short count gets a notice while a closed or
  // claimed mission is refused without one.
  if (progress(n) < m->soluong) return Outcome<MissionClaimed>::refused(kNoticeNotReached);

  // The mark and the reward are one change: a mission pays once, whatever happens next.
  Transaction t;
  MissionClaimed out;
  out.mission = n;
  // A negative reward in the catalog counts as 0, so a claim does not take anything away.
  out.exp = std::max(0, m->exp);
  out.coin = std::max(0, m->coin);
  out.usd = std::max(0, m->usd);
  keys::markKey(claimedKey(n));
  if (out.exp > 0) out.experience = gainExperience(p, out.exp);
  stats::changeLedger(p, Items::Coin, out.coin);
  stats::changeLedger(p, Items::Usd, out.usd);
  t.commit();
  return out;
}

}  // namespace olv::model::missions
